/*
 * Walks an agent in a straight line to its destination, one step per Update(). SetDestination()
 * stores the goal; each frame then measures the ground distance left, raises the speed, shortens
 * the step to end at the stopping distance, pushes the new point away from other registered
 * agents, takes the height from the ground and turns towards the movement really made. Arriving
 * does not drop the path, which reachedDestination() needs; ResetPath(), Warp() and disabling do.
 */
#include "packages/nav/NavAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "packages/nav/Facing.h"

#include <algorithm>
#include <cmath>

#include "packages/Layer.h"

namespace packages {

namespace {

glm::vec2 flat(const glm::vec3& v) { return {v.x, v.z}; }
// The right-hand side of a heading on the ground plane (+X right of +Z).
glm::vec2 rightOf(glm::vec2 heading) { return {heading.y, -heading.x}; }
bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void NavAgent::OnEnable() {
    // Stores the ground's height, not the origin's: an origin at 2.5 with a baseOffset of 0.5
    // gives 2, and Update() adds the offset back.
    flatGroundY_ = transform().position().y - baseOffset;
    world().system<NavAgentRegistry>().add(*this);
}

void NavAgent::OnDisable() {
    if (auto* registry = world().findSystem<NavAgentRegistry>()) registry->remove(*this);
    // Like a switched-off agent anywhere: it forgets where it was going.
    hasPath_ = false;
    velocity_ = glm::vec3(0.0f);
    currentSpeed_ = 0.0f;
}

bool NavAgent::SetDestination(const glm::vec3& target) {
    if (!finite(target)) {
        warnOnce(fmt::format("NavAgent on '{}': destination is not a finite position; ignored", gameObject().path()));
        return false;
    }
    destination_ = target;
    hasPath_ = true;
    return true;
}

float NavAgent::remainingDistance() const {
    if (!hasPath_) return 0.0f;
    return glm::length(flat(destination_) - flat(transform().position()));
}

bool NavAgent::reachedDestination() const {
    // The slack is wider than the 1e-5 at which Update() stops, so an agent that has stopped there
    // also counts as arrived.
    return hasPath_ && remainingDistance() <= std::max(stoppingDistance, 0.0f) + 1e-4f;
}

void NavAgent::ResetPath() {
    hasPath_ = false;
    velocity_ = glm::vec3(0.0f);
    currentSpeed_ = 0.0f;
}

void NavAgent::Warp(const glm::vec3& position) {
    if (!finite(position)) {
        warnOnce(fmt::format("NavAgent on '{}': warp position is not finite; ignored", gameObject().path()));
        return;
    }
    transform().setPosition(position);
    flatGroundY_ = position.y - baseOffset;
    ResetPath();
}

// The agent's own function comes first, then the registry's, then the flat height. The fallback is
// used only when a function exists but gives no finite height at this point.
float NavAgent::groundY(glm::vec2 xz, float fallback) const {
    const GroundHeightFn* fn = &ground_;
    if (!*fn)
        if (auto* registry = world().findSystem<NavAgentRegistry>()) fn = &registry->groundHeight();
    if (!*fn) return flatGroundY_;
    if (std::optional<float> h = (*fn)(xz); h && std::isfinite(*h)) return *h;
    return fallback;  // no ground here: keep the height it had
}

// Pushes add up in `wanted`, so each agent in the list is measured against the point as already
// moved by those before it.
glm::vec2 NavAgent::keepApart(glm::vec2 wanted, glm::vec2 heading) const {
    auto* registry = world().findSystem<NavAgentRegistry>();
    if (!registry) return wanted;
    for (NavAgent* other : registry->agents()) {
        if (other == this) continue;
        const float minGap = std::max(radius, 0.0f) + std::max(other->radius, 0.0f);
        const glm::vec2 offset = wanted - flat(other->transform().position());
        const float dist = glm::length(offset);
        if (dist >= minGap) continue;
        // Two agents on the same spot have no direction between them, so the heading's right side
        // is used and the division by zero is avoided.
        const glm::vec2 away = dist > 1e-6f ? offset / dist : rightOf(heading);
        // Two radii of 0.5 ask for a gap of 1; at a distance of 0.6 the point is pushed 0.4.
        const float overlap = minGap - dist;
        wanted += away * overlap;
        // The other one stands in the way: step aside to pass it rather than
        // push against it head-on; on the side it is already leaning to, to
        // the right when straight ahead.
        if (glm::dot(away, heading) < -0.5f) {
            // The limit of -0.5 is the cosine of 120 degrees, so this applies only when the other
            // agent is within 60 degrees of straight ahead.
            const glm::vec2 right = rightOf(heading);
            wanted += (glm::dot(away, right) >= 0.0f ? right : -right) * overlap;
        }
    }
    return wanted;
}

void NavAgent::Update() {
    const float dt = world().time().deltaTime;
    if (!hasPath_ || isStopped || !(dt > 0.0f)) {
        velocity_ = glm::vec3(0.0f);
        // A frame in which no time passes keeps the speed reached, so acceleration carries on
        // afterwards; a stop or a missing path starts it again from 0.
        if (isStopped || !hasPath_) currentSpeed_ = 0.0f;
        return;
    }
    if (!(speed >= 0.0f)) warnOnce(fmt::format("NavAgent on '{}': speed {} is negative; using 0", gameObject().path(), speed));

    Transform& t = transform();
    const glm::vec3 pos = t.position();
    const glm::vec2 toGoal = flat(destination_) - flat(pos);
    const float dist = glm::length(toGoal);
    const float stopAt = std::max(stoppingDistance, 0.0f);
    // Returning here also keeps the division by dist below away from zero.
    if (dist <= stopAt + 1e-5f) {
        velocity_ = glm::vec3(0.0f);
        currentSpeed_ = 0.0f;
        return;
    }

    const float topSpeed = std::max(speed, 0.0f);
    if (acceleration > 0.0f)
        currentSpeed_ = std::min(topSpeed, currentSpeed_ + acceleration * dt);
    else
        currentSpeed_ = topSpeed;
    const glm::vec2 heading = toGoal / dist;
    // At 3.5 units per second and a 0.02 s frame the step is 0.07, but with 0.05 left it is cut to
    // 0.05 and doesn't overshoot.
    const float step = std::min(currentSpeed_ * dt, dist - stopAt);
    glm::vec2 next = flat(pos) + heading * step;
    if (avoidOthers) next = keepApart(next, heading);

    const glm::vec3 newPos(next.x, groundY(next, pos.y - baseOffset) + baseOffset, next.y);
    // Taken from the real change of position, so it includes the push from other agents and any
    // change of height.
    velocity_ = (newPos - pos) / dt;
    t.setPosition(newPos);

    // Height is left out, so a purely vertical move doesn't turn the agent.
    const glm::vec3 moved(newPos.x - pos.x, 0.0f, newPos.z - pos.z);
    if (glm::length(moved) > 1e-6f) {
        const glm::quat want = yawFacing(moved, t.rotation());
        t.setRotation(angularSpeed > 0.0f ? turnTowards(t.rotation(), want, angularSpeed * dt) : want);
    }
}

void NavAgent::warnOnce(const std::string& message) {
    if (warned_.insert(message).second) Log::warning(message);
}

HR_REGISTER_TYPE(NavAgent, [](auto& t) {
    t.field("speed", &NavAgent::speed);
    t.field("angularSpeed", &NavAgent::angularSpeed);
    t.field("acceleration", &NavAgent::acceleration);
    t.field("stoppingDistance", &NavAgent::stoppingDistance);
    t.field("radius", &NavAgent::radius);
    t.field("avoidOthers", &NavAgent::avoidOthers);
    t.field("baseOffset", &NavAgent::baseOffset);
    t.field("isStopped", &NavAgent::isStopped);
    t.op("ResetPath", &NavAgent::ResetPath);
});

}  // namespace packages
