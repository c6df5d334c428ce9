/*
 * Moves, steers and animates scene objects through small helpers that tolerate null. Lookups such
 * as element, clipPlayerOf and moverOf may give null, and the actions that take their results then
 * do nothing, so callers can chain them without checks. element and need also report the gap,
 * sharing one record of what was already logged.
 */
#include "game/scenes/SceneMotion.h"

#include <set>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "packages/nav/NavAgent.h"
#include "packages/waypoints/WaypointMover.h"

#include "game/Layer.h"

namespace game::scenemotion {

namespace {
// One line per (scene behaviour, its object, missing thing) for the whole run.
bool firstTime(const Component& script, std::string_view what) {
    // Lives as long as the program, so a gap met every frame logs once, and loading the scene
    // again does not repeat it.
    static std::set<std::string> told;
    // second is true only when the key is new; the key joins type, object path and the missing
    // item's name.
    return told.insert(script.typeName() + "|" + script.gameObject().path() + "|" + std::string(what)).second;
}
}  // namespace

void move(Transform& t, const glm::vec3& axis, float speed) { t.Translate(axis * (speed * Time::deltaTime())); }

void lookAt(Transform& t, const Transform* target) {
    if (!target) return;
    const glm::vec3 d = target->position() - t.position();
    // 1e-8 is 0.0001 squared: nearer than that there is no reliable direction to turn to, so the
    // rotation stays as it is.
    if (glm::dot(d, d) < 1e-8f) return;
    t.LookAt(target->position());
}

Transform* element(const Component& script, const std::vector<Handle<Transform>>& list, int index,
                   std::string_view listName) {
    Transform* found = index >= 0 && index < static_cast<int>(list.size()) ? list[index].get() : nullptr;
    // The index is part of the key, so destinationPoints1 and destinationPoints2 are each reported
    // once.
    if (!found && firstTime(script, std::string(listName) + std::to_string(index)))
        Log::warningf("{} on \"{}\": {}[{}] is not set (the list has {})", script.typeName(),
                      script.gameObject().name(), listName, index, list.size());
    return found;
}

void need(const Component& script, const void* field, std::string_view fieldName) {
    // The null test comes first, so a field that is set never enters the record.
    if (!field && firstTime(script, fieldName))
        Log::warningf("{} on \"{}\": {} is not set; the step goes on without it", script.typeName(),
                      script.gameObject().name(), fieldName);
}

Animation* clipPlayerOf(GameObject& object) {
    if (auto* a = object.GetComponent<Animation>()) return a;
    return object.GetComponentInChildren<Animation>(true);
}
void playClip(Animation* anim, std::string_view clip) {
    if (anim) anim->Play(std::string(clip));
}
void clipSpeed(Animation* anim, std::string_view clip, float speed) {
    if (anim) anim->setSpeed(clip, speed);
}

WaypointMover* moverOf(GameObject& object) { return object.GetComponent<WaypointMover>(); }
void pauseMover(WaypointMover* mover) {
    if (mover) mover->Pause();
}
void resumeMover(WaypointMover* mover) {
    if (mover) mover->Resume();
}
void stopMover(WaypointMover* mover) {
    if (mover) mover->Stop();
}

void follow(NavAgent* agent, const Transform* target) {
    if (agent && target && agent->enabled()) agent->SetDestination(target->position());
}

void stopAll(Component& script) {
    // Both calls are needed, as coroutines and delayed calls are stopped separately.
    script.StopAllCoroutines();
    script.CancelInvoke();
}

}  // namespace game::scenemotion
