/*
 * Gives the trigger behaviours lookups and switches that put up with missing objects. The lookups
 * return null instead of failing, so they can be chained: the joystick binding goes through
 * canvasJoystick, which goes through childObject. Reaching a checkpoint also relies on its owner
 * to finish the job by a delayed call.
 */
#include "game/rescue/RescueTriggerHelpers.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "game/rescue/AmbulanceArrow.h"
#include "packages/minimap/Minimap.h"
#include "packages/touch/VirtualJoystick.h"

#include "game/Layer.h"

namespace game {

void setActiveIfAny(const Handle<GameObject>& object, bool active) {
    if (GameObject* go = object.get()) go->SetActive(active);
}

GameObject* childObject(GameObject* object, int index) {
    if (!object) return nullptr;
    Transform* child = object->transform().GetChild(index);
    return child ? &child->gameObject() : nullptr;
}

VirtualJoystick* canvasJoystick(GameObject* playerCanvas) {
    GameObject* holder = childObject(playerCanvas, 0);
    return holder ? holder->GetComponent<VirtualJoystick>() : nullptr;
}

bool setCanvasJoystickBinding(GameObject* playerCanvas, bool on) {
    VirtualJoystick* stick = canvasJoystick(playerCanvas);
    if (!stick) return false;
    stick->setInputEnabled(on);
    return true;
}

void pointGuideArrow(GameObject* arrow, GameObject* target) {
    // With no target, an arrow keeps the one it had.
    if (!arrow || !target) return;
    if (auto* guide = arrow->GetComponent<AmbulanceArrow>()) guide->target = &target->transform();
}

Minimap* minimapOn(GameObject* object) {
    if (!object) return nullptr;
    if (auto* map = object->GetComponent<Minimap>()) return map;
    return object->GetComponentInChildren<Minimap>(true);
}

void reachCheckpoint(Behaviour& owner, Collider& checkpoint, GameObject* particles) {
    GameObject& point = checkpoint.gameObject();
    // Switched off first, so that this checkpoint isn't reached again by another touch.
    checkpoint.setEnabled(false);
    if (GameObject* before = childObject(&point, 0)) before->SetActive(false);
    if (GameObject* after = childObject(&point, 1)) after->SetActive(true);
    if (particles) particles->SetActive(true);
    // Called by name, so the owner needs an operation spelled exactly like this, as
    // RobotController registers. It is scheduled even when there are no particles to show.
    owner.Invoke("WaitParticlesOff", 2.0f);
}

void logMissing(std::string_view who, std::string_view what) { Log::warningf("{}: {}", who, what); }

}  // namespace game
