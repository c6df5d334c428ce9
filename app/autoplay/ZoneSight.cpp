/*
 * Measures a zone's size and the free way ahead with physics rays, keeping no state between calls.
 * freeDistance takes the shortest of three parallel rays, each filtered by firstHit so that the
 * body's own colliders don't block it.
 */
#include "app/autoplay/ZoneSight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app {

using engine::GameObject;

namespace {
bool partOf(const GameObject* inner, const GameObject* outer) {
    if (!outer) return false;
    // Starts at `inner` itself and climbs, so both the object and its descendants match.
    for (const engine::Transform* t = inner ? &inner->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == outer) return true;
    return false;
}

// The nearest solid hit along a ray that is not part of `self`.
std::optional<engine::RaycastHit> firstHit(const glm::vec3& origin, const glm::vec3& direction, float length,
                                           const GameObject* self) {
    std::optional<engine::RaycastHit> best;
    // The nearest hit may be the body itself, so every hit is looked at and the closest foreign
    // one kept.
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(origin, direction, length)) {
        if (partOf(hit.gameObject(), self)) continue;
        if (!best || hit.distance < best->distance) best = hit;
    }
    return best;
}
}  // namespace

float zoneRadius(const GameObject& zone) {
    const auto* box = zone.GetComponent<engine::BoxCollider>();
    if (!box) return 1.0f;
    // A negative scale would turn the size negative and let the wrong side win the max.
    const glm::vec3 scale = glm::abs(zone.transform().lossyScale());
    return std::max(box->size.x * scale.x, box->size.z * scale.z) / 2.0f;
}

float freeDistance(const glm::vec3& from, const glm::vec2& direction, float length, float width,
                   const GameObject* self) {
    // Without a direction there is nothing to cast along, so the way counts as free.
    if (glm::length(direction) < 1e-5f) return length;
    const glm::vec2 d = glm::normalize(direction);
    const glm::vec3 ray(d.x, 0.0f, d.y);
    const glm::vec3 side(d.y, 0.0f, -d.x);
    float free = length;
    // A width of 2 casts at 0, -1 and 1; hits at 7 and 5 with one miss give 5.
    for (float offset : {0.0f, -width / 2.0f, width / 2.0f})
        if (auto hit = firstHit(from + side * offset, ray, length, self)) free = std::min(free, hit->distance);
    return free;
}

}  // namespace app
