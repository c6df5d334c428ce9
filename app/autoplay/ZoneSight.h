#pragma once
// What the autoplay's pilot sees of the way to a zone: how wide the zone is
// and how far a body can go before it meets something solid (rays on the
// physics world, as a player judges the way ahead by eye).
#include <glm/glm.hpp>

namespace engine {
class GameObject;
}  // namespace engine

namespace app {

// Half the width of a zone's trigger box on the ground plane (its larger
// side), 1 when it has none.
float zoneRadius(const engine::GameObject& zone);

// How far a body as wide as `width` can go from `from` along `direction`
// (ground plane) before it meets something solid that is not part of
// `self`, up to `length`; rays at the height of `from`, from its middle and
// both sides.
float freeDistance(const glm::vec3& from, const glm::vec2& direction, float length, float width,
                   const engine::GameObject* self);

}  // namespace app
