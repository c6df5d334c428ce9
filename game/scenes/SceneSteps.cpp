/*
 * Wraps engine calls for scene scripts so that an unset handle skips its action and the step goes
 * on. The switching, sound and animator helpers skip silently, while element, camera, startMover
 * and ringCallSound can log what was lacking. Nothing is remembered between calls, so a gap is
 * logged at each call that reports it. endScene is the counterpart to the rest: it clears the work
 * a script still has pending.
 */
#include "game/scenes/SceneSteps.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "packages/waypoints/WaypointMover.h"

#include "game/Layer.h"

namespace game::scenestep {

GameObject* element(const Component& script, const std::vector<Handle<GameObject>>& list, int index,
                    std::string_view listName) {
    // A negative index is refused before the list is read, and the size is cast so that the
    // comparison stays signed.
    GameObject* found = index >= 0 && index < static_cast<int>(list.size()) ? list[index].get() : nullptr;
    if (!found)
        Log::warningf("{} on \"{}\": {}[{}] is not set (the list has {}); the step goes on without it",
                      script.typeName(), script.gameObject().name(), listName, index, list.size());
    return found;
}

void on(const Handle<GameObject>& object) {
    if (GameObject* go = object.get()) go->SetActive(true);
}
void off(const Handle<GameObject>& object) {
    if (GameObject* go = object.get()) go->SetActive(false);
}

void camera(const Component& script, const std::vector<Handle<GameObject>>& cameras, int index, bool active,
            std::string_view listName) {
    if (GameObject* cam = element(script, cameras, index, listName)) cam->SetActive(active);
}

void play(const Handle<AudioSource>& source) {
    if (AudioSource* s = source.get()) s->Play();
}
void stop(const Handle<AudioSource>& source) {
    if (AudioSource* s = source.get()) s->Stop();
}
void playOnce(const Handle<AudioSource>& source, const AudioClipRef& clip) {
    // Needs both a source and a clip; with either missing, nothing is played.
    if (AudioSource* s = source.get(); s && clip) s->PlayOneShot(clip);
}
void volume(AudioSource* source, float value) {
    if (source) source->volume = value;
}

// Accepts null so that setInteger and setBool can pass their object on unchecked.
Animator* animatorOf(GameObject* object) {
    if (!object) return nullptr;
    if (Animator* a = object->GetComponent<Animator>()) return a;
    return object->GetComponentInChildren<Animator>(true);
}
void setInteger(GameObject* object, std::string_view name, int value) {
    if (Animator* a = animatorOf(object)) a->SetInteger(name, value);
}
void setBool(GameObject* object, std::string_view name, bool value) {
    if (Animator* a = animatorOf(object)) a->SetBool(name, value);
}

void startMover(GameObject* object) {
    // A null object returns silently, while an object without a mover is logged below.
    if (!object) return;
    if (auto* mover = object->GetComponent<WaypointMover>()) {
        mover->startOnAwake = true;
        mover->StartMove();
    } else {
        Log::warningf("Cut scene: \"{}\" has no waypoint mover to start", object->name());
    }
}

void ringCallSound(const Component& script) {
    // Looked up on each call, so the scene has no handle to wire, but the object must keep exactly
    // this name.
    GameObject* ring = Find("CallRingSound");
    AudioSource* source = ring ? ring->GetComponent<AudioSource>() : nullptr;
    if (source)
        source->Play();
    else
        Log::warningf("{} on \"{}\": no active \"CallRingSound\" object with a sound source; the phone does not ring",
                      script.typeName(), script.gameObject().name());
}

void endScene(Component& script, const Handle<GameObject>& callButton) {
    // Switches off the whole group around the button; an unset button, or one without a parent,
    // skips just this part.
    if (GameObject* button = callButton.get())
        if (Transform* group = button->transform().parent()) group->gameObject().SetActive(false);
    // Runs whatever became of the button, so no step queued earlier acts after the scene is
    // switched off.
    script.StopAllCoroutines();
    script.CancelInvoke();
}

}  // namespace game::scenestep
