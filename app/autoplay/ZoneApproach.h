#pragma once
// Shortcuts of the autoplay for when the way to a zone is not the point:
// the vehicle or the robot is put down on the ground a few metres before the
// zone, facing it, on a spot with nothing in the way, and then drives or
// walks in by itself so the zone's trigger runs for real.
#include <glm/glm.hpp>

#include <optional>

namespace engine {
class GameObject;
}  // namespace engine

namespace app {

// Height of the ground (the first solid surface, not a trigger and not part
// of `self`) below `point`, searched from a little above it.
std::optional<float> groundBelow(const glm::vec3& point, const engine::GameObject* self);

// A spot `distance` metres from `zone` on the ground plane, preferring the
// side `from` lies on, with no solid collider between it and the zone at
// about `height` above the ground (the height of the thing that goes in).
glm::vec3 spotBefore(const glm::vec3& zone, const glm::vec3& from, float distance, float height,
                     const engine::GameObject* self);

// Half the width of a zone's trigger box on the ground plane (its larger
// side), 1 when it has none.
float zoneRadius(const engine::GameObject& zone);

// How far a body as wide as `width` can go from `from` along `direction`
// (ground plane) before it meets something solid, up to `length`; rays at
// the height of `from`, from its middle and both sides.
float freeDistance(const glm::vec3& from, const glm::vec2& direction, float length, float width,
                   const engine::GameObject* self);

// Yaw in degrees that faces from `from` toward `to`.
float yawToward(const glm::vec3& from, const glm::vec3& to);

// Puts a car down at `spot` (its wheels on the ground there), turned to
// `yaw`, at rest.
void placeVehicle(engine::GameObject& car, const glm::vec3& spot, float yaw);

// Puts the robot down at `spot`, turned to `yaw`.
void placeRobot(engine::GameObject& robot, const glm::vec3& spot, float yaw);

}  // namespace app
