#pragma once
// The small moves the animal, disaster and predator scenes are made of:
// a camera or an animal moving along one of its own axes at a speed in
// scaled units per second, turning to look at a target, the clip player of a
// character, its waypoint mover and its navigation agent. A reference the
// scene left unwired is written once to the log (with the scene and what was
// missing) and the move is left out.
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"

namespace engine {
class Animation;
class Component;
class GameObject;
class Transform;
}  // namespace engine
namespace packages {
class NavAgent;
class WaypointMover;
}  // namespace packages
#include "game/Layer.h"

namespace game::scenemotion {

inline constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr glm::vec3 kBack{0.0f, 0.0f, -1.0f};
inline constexpr glm::vec3 kLeft{-1.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};

// Moves `t` along its own `axis` by speed × this frame's scaled time.
void move(Transform& t, const glm::vec3& axis, float speed);
// Turns `t` so that its forward axis points at `target` (nothing when unset).
void lookAt(Transform& t, const Transform* target);
// Element `index` of `list`, or null (logged once per script and list).
Transform* element(const Component& script, const std::vector<Handle<Transform>>& list, int index,
                   std::string_view listName);
// A field the step needs: null is logged once per script and field.
void need(const Component& script, const void* field, std::string_view fieldName);

// The clip player on `object` or, failing that, below it.
Animation* clipPlayerOf(GameObject& object);
void playClip(Animation* anim, std::string_view clip);
void clipSpeed(Animation* anim, std::string_view clip, float speed);

WaypointMover* moverOf(GameObject& object);
void pauseMover(WaypointMover* mover);
void resumeMover(WaypointMover* mover);
void stopMover(WaypointMover* mover);

// While the agent is enabled, its destination follows `target`.
void follow(NavAgent* agent, const Transform* target);

// What a scene's behaviour does when it is switched off: its timed
// sequences stopped and its delayed calls cancelled.
void stopAll(Component& script);

}  // namespace game::scenemotion
