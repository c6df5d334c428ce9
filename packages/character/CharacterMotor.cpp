#include "packages/character/CharacterMotor.h"

#include <algorithm>
#include <cmath>

#include "packages/Layer.h"

namespace packages {

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr int kSlideIterations = 4;
// The step-edge probe: how far past the touching point and from how high
// above it a short ray looks for the step's top.
constexpr float kProbeReach = 0.02f;
constexpr float kProbeLift = 0.05f;

}  // namespace

void CharacterMotor::configure(const MotorSettings& settings) {
    s_ = settings;
    sweep_.setShape(s_.radius, s_.height);
    minGroundY_ = std::cos(glm::radians(std::clamp(s_.slopeLimit, 0.0f, 89.9f)));
}

bool CharacterMotor::walkable(const glm::vec3& normal) const { return normal.y >= minGroundY_ - 1e-4f; }

float CharacterMotor::free(const glm::vec3& center, const glm::vec3& motion, SweepHit* hitOut) {
    const SweepHit h = sweep_.cast(*physics_, self_, s_.layerMask, center, motion);
    if (hitOut) *hitOut = h;
    if (!h.hit) return glm::length(motion);
    return std::max(0.0f, h.distance - s_.skinWidth);
}

bool CharacterMotor::standsOn(const SweepHit& hit, const glm::vec3& center, float highestEdge) {
    if (!hit.hit) return false;
    if (walkable(hit.normal)) return true;
    if (hit.normal.y <= 0.05f || hit.point.y > highestEdge) return false;  // a wall, something overhead, a high ledge
    // Resting on an edge: walkable when the surface just past the touching
    // point, seen from above, is.
    glm::vec3 out = hit.point - center;
    out.y = 0.0f;
    if (glm::length(out) < 1e-4f) return false;
    out = glm::normalize(out);
    const SweepHit top =
        sweep_.ray(*physics_, self_, s_.layerMask, hit.point + out * kProbeReach + kUp * kProbeLift, -kUp, 2 * kProbeLift);
    return top.hit && walkable(top.normal);
}

CharacterMotor::Slide CharacterMotor::slide(const glm::vec3& center, glm::vec3 motion, bool walking) {
    Slide out;
    out.center = center;
    for (int i = 0; i < kSlideIterations; ++i) {
        const float length = glm::length(motion);
        if (length < 1e-6f) break;
        const glm::vec3 dir = motion / length;
        SweepHit hit;
        const float go = free(out.center, motion, &hit);
        out.center += dir * go;
        if (!hit.hit) break;
        if (motion.y < 0.0f && standsOn(hit, out.center)) {
            out.landed = true;
            out.groundNormal = hit.normal;
        }
        if (motion.y > 0.0f && hit.normal.y < -0.3f) out.ceiling = true;
        glm::vec3 n = hit.normal;
        if (walking && !walkable(n)) {
            n.y = 0.0f;
            if (glm::length(n) < 1e-4f) break;
            n = glm::normalize(n);
        }
        motion = dir * (length - go);
        motion -= n * glm::dot(motion, n);
    }
    return out;
}

MotorResult CharacterMotor::move(PhysicsWorld& physics, const Rigidbody* self, const glm::vec3& position,
                                 const glm::vec3& horizontal, float vertical, bool grounded, bool flying) {
    physics_ = &physics;
    self_ = self;
    MotorResult r;
    const glm::vec3 center = position + s_.centerOffset;

    if (!grounded || flying || vertical > 0.0f) {
        const Slide moved = slide(center, horizontal + kUp * vertical, false);
        r.position = moved.center - s_.centerOffset;
        r.grounded = moved.landed;
        r.groundNormal = moved.groundNormal;
        r.hitCeiling = moved.ceiling;
        return r;
    }

    // Walking: up by the step height (as far as there is room), across, then
    // down onto the ground again.
    const float drop = s_.snapDistance + std::max(0.0f, -vertical);
    // Edges it may stand on: those it could step up on from where it is.
    const float highestEdge = position.y + s_.stepHeight + s_.skinWidth;
    const float up = s_.stepHeight > 0.0f ? free(center, kUp * s_.stepHeight) : 0.0f;
    const Slide across = slide(center + kUp * up, horizontal, true);
    SweepHit below;
    float down = free(across.center, -kUp * (up + drop), &below);
    if (below.hit && standsOn(below, across.center - kUp * down, highestEdge)) {
        r.position = across.center - kUp * down - s_.centerOffset;
        r.grounded = true;
        r.groundNormal = below.normal;
        return r;
    }
    if (!below.hit) {
        // Walked off an edge: back to the height it had, falling from here.
        r.position = across.center - kUp * up - s_.centerOffset;
        return r;
    }
    // Stepping up put it on ground too steep to stand on: walk at the height
    // it had instead, with steep ground as a wall.
    const Slide level = slide(center, horizontal, true);
    down = free(level.center, -kUp * drop, &below);
    r.grounded = below.hit && standsOn(below, level.center - kUp * down, highestEdge);
    r.position = level.center - (below.hit ? kUp * down : glm::vec3(0.0f)) - s_.centerOffset;
    if (r.grounded) r.groundNormal = below.normal;
    return r;
}

}  // namespace packages
