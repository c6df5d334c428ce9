/*
 * Looks up the child, then an audio source on it, and creates just what is missing; the clip and
 * volume arguments count only when a source is added.
 */
#include "engine/audio/SoundChild.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

AudioSource& loopingSoundChild(Transform& parent, const char* childName, const std::string& clip, float volume) {
    GameObject* child = nullptr;
    if (Transform* t = parent.Find(childName)) child = &t->gameObject();
    if (!child) child = &parent.gameObject().world().createObject(childName, &parent);
    AudioSource* source = child->GetComponentInChildren<AudioSource>(true);
    if (!source) {
        // Loop, volume and clip are set before Play, so playback starts with them.
        source = child->AddComponent<AudioSource>();
        source->loop = true;
        source->volume = volume;
        source->setClip(clip);
        source->Play();
    }
    return *source;
}

}  // namespace engine
