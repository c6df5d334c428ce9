/*
 * Picks a clear spot on the ground near a zone and puts a car or a robot down on it. The rays all
 * go through firstHit, which skips hits on the object tree of `self`, so a mover passed in does
 * not count as its own ground or obstacle. The spot from spotBefore and the angle from yawToward
 * have the form that placeVehicle and placeRobot take; nothing is kept between calls.
 */
#include "app/autoplay/ZoneApproach.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "packages/character/ThirdPersonController.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app {

using engine::GameObject;

namespace {
constexpr float kDegrees = 57.2957795f;

bool partOf(const GameObject* inner, const GameObject* outer) {
    // With no outer object nothing counts as a part, so firstHit keeps every hit.
    if (!outer) return false;
    // Climbs the parents, so a collider on a child object matches its root. A null `inner` skips
    // the loop and gives false.
    for (const engine::Transform* t = inner ? &inner->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == outer) return true;
    return false;
}

// The nearest solid hit along a ray that is not part of `self`.
std::optional<engine::RaycastHit> firstHit(const glm::vec3& origin, const glm::vec3& direction, float length,
                                           const GameObject* self) {
    std::optional<engine::RaycastHit> best;
    // All hits are needed: the nearest may belong to `self` and lie in front of the one wanted.
    // Their order doesn't matter, as hits at 4, 2 and 3 leave 2.
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(origin, direction, length)) {
        if (partOf(hit.gameObject(), self)) continue;
        if (!best || hit.distance < best->distance) best = hit;
    }
    return best;
}
}  // namespace

std::optional<float> groundBelow(const glm::vec3& point, const GameObject* self) {
    // Starting 2.5 up also finds ground a little higher than the point; the ray of 12 then ends
    // 9.5 below it.
    const glm::vec3 origin = point + glm::vec3(0.0f, 2.5f, 0.0f);
    if (auto hit = firstHit(origin, {0.0f, -1.0f, 0.0f}, 12.0f, self)) return hit->point.y;
    return std::nullopt;
}

glm::vec3 spotBefore(const glm::vec3& zone, const glm::vec3& from, float distance, float height,
                     const GameObject* self) {
    glm::vec2 away(from.x - zone.x, from.z - zone.z);
    // A zero vector can't be normalized, so a start right over the zone falls back to the -z side.
    away = glm::length(away) > 1e-3f ? glm::normalize(away) : glm::vec2(0.0f, -1.0f);
    const float ground = groundBelow(zone, self).value_or(zone.y);
    // The side the thing comes from first, then round the zone in eighths.
    for (int k = 0; k < 8; ++k) {
        // Integer division gives turns of 0, 45, -45, 90, -90, 135, -135 and 180 degrees: k = 3
        // makes 4 / 2 = 2 steps, positive because k is odd.
        const float turn = static_cast<float>((k + 1) / 2) * (k % 2 ? 1.0f : -1.0f) * 45.0f / kDegrees;
        const glm::vec2 dir(away.x * std::cos(turn) - away.y * std::sin(turn),
                            away.x * std::sin(turn) + away.y * std::cos(turn));
        const glm::vec3 eye(zone.x, ground + height, zone.z);
        const glm::vec3 ray(dir.x, 0.0f, dir.y);
        // Looks outward from over the zone and 1.5 past the spot, so there is room behind it too.
        if (firstHit(eye, ray, distance + 1.5f, self)) continue;
        const glm::vec3 spot = eye + ray * distance;
        const auto below = groundBelow(spot, self);
        // Refuses ledges and drops: with the zone's ground at 2, heights from 0.5 to 3.5 pass.
        if (!below || std::abs(*below - ground) > 1.5f) continue;
        return {spot.x, *below, spot.z};
    }
    // All eight directions failed: the result is the zone's own centre, at ground height.
    return {zone.x, ground, zone.z};
}

float zoneRadius(const GameObject& zone) {
    const auto* box = zone.GetComponent<engine::BoxCollider>();
    if (!box) return 1.0f;
    // The absolute value keeps a mirrored zone's size positive. A box of 4 by 2 scaled by 1 and 3
    // gives max(4, 6) / 2 = 3.
    const glm::vec3 scale = glm::abs(zone.transform().lossyScale());
    return std::max(box->size.x * scale.x, box->size.z * scale.z) / 2.0f;
}

float freeDistance(const glm::vec3& from, const glm::vec2& direction, float length, float width,
                   const GameObject* self) {
    if (glm::length(direction) < 1e-5f) return length;
    const glm::vec2 d = glm::normalize(direction);
    const glm::vec3 ray(d.x, 0.0f, d.y);
    // At right angles to the ray on the ground plane: direction (0, 1) gives side (1, 0, 0).
    const glm::vec3 side(d.y, 0.0f, -d.x);
    float free = length;
    for (float offset : {0.0f, -width / 2.0f, width / 2.0f})
        if (auto hit = firstHit(from + side * offset, ray, length, self)) free = std::min(free, hit->distance);
    return free;
}

float yawToward(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 d = to - from;
    if (std::abs(d.x) + std::abs(d.z) < 1e-5f) return 0.0f;
    // x comes before z so that 0 faces +z and 90 faces +x.
    return std::atan2(d.x, d.z) * kDegrees;
}

void placeVehicle(GameObject& car, const glm::vec3& spot, float yaw) {
    // Keep the car's own clearance over the ground where it stood.
    float clearance = 0.6f;
    const glm::vec3 at = car.transform().position();
    // Must be measured before the move. A car at 1.0 over ground at 0.4 keeps 0.6; the clamp stops
    // an odd starting pose from burying or dropping it.
    if (auto ground = groundBelow(at, &car)) clearance = std::clamp(at.y - *ground, 0.2f, 2.0f);
    car.transform().setPositionAndRotation({spot.x, spot.y + clearance + 0.05f, spot.z},
                                           engine::quatFromEuler({0.0f, yaw, 0.0f}));
    // Speed from before the move would otherwise carry on at the new spot.
    if (auto* body = car.GetComponent<engine::Rigidbody>(); body && !body->isKinematic()) {
        body->setVelocity(glm::vec3(0.0f));
        body->setAngularVelocity(glm::vec3(0.0f));
    }
}

void placeRobot(GameObject& robot, const glm::vec3& spot, float yaw) {
    robot.transform().setRotation(engine::quatFromEuler({0.0f, yaw, 0.0f}));
    // A robot with a controller is moved through it, not by writing the transform behind its back.
    if (auto* walker = robot.GetComponent<packages::ThirdPersonController>())
        walker->Teleport(spot + glm::vec3(0.0f, 0.02f, 0.0f));
    else
        robot.transform().setPosition(spot);
}

}  // namespace app
