#pragma once
// Small pieces the rescue triggers share: switching a referenced object that
// may be missing, the joystick binding of the on-foot controls, guide arrows,
// the minimap and the checkpoint reached by the robot or a vehicle.
#include "engine/core/Handle.h"

#include <string_view>

namespace engine {
class Behaviour;
class Collider;
class GameObject;
}  // namespace engine
namespace packages {
class Minimap;
class VirtualJoystick;
}  // namespace packages
#include "game/Layer.h"

namespace game {

// Sets `object` active or inactive when it exists.
void setActiveIfAny(const Handle<GameObject>& object, bool active);

// Child `index` of `object`, or null when either is missing.
GameObject* childObject(GameObject* object, int index);

// The virtual joystick on child 0 of the on-foot controls
// (GameManager::PlayerCanvas), or null.
VirtualJoystick* canvasJoystick(GameObject* playerCanvas);

// The input binding of that joystick. Returns false when there is none.
bool setCanvasJoystickBinding(GameObject* playerCanvas, bool on);

// Turns the AmbulanceArrow on `arrow` to `target`; nothing when either is
// missing.
void pointGuideArrow(GameObject* arrow, GameObject* target);

// The minimap on `object` or below it (even inactive), or null.
Minimap* minimapOn(GameObject* object);

// A checkpoint reached: its collider goes off, its child 0 hides and child 1
// shows, the effect `particles` shows and `owner` hides it again 2 seconds
// later by its own "WaitParticlesOff".
void reachCheckpoint(Behaviour& owner, Collider& checkpoint, GameObject* particles);

// One warning line naming the behaviour and what is missing.
void logMissing(std::string_view who, std::string_view what);

}  // namespace game
