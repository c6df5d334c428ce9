#include "app/autoplay/RouteDriver.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {
constexpr float kDegrees = 57.2957795f;

glm::vec2 planar(const glm::vec3& v) { return {v.x, v.z}; }
}  // namespace

float headingError(const glm::vec3& forward, const glm::vec2& to) {
    const glm::vec2 f = planar(forward);
    if (glm::length(f) < 1e-5f || glm::length(to) < 1e-5f) return 0.0f;
    // Facing +Z, a point at +X is to the right and gives a positive angle.
    const float cross = f.y * to.x - f.x * to.y;
    const float dot = f.x * to.x + f.y * to.y;
    return std::atan2(cross, dot) * kDegrees;
}

glm::vec2 turnedRight(const glm::vec2& v, float degrees) {
    const float a = degrees / kDegrees;
    return {v.x * std::cos(a) + v.y * std::sin(a), -v.x * std::sin(a) + v.y * std::cos(a)};
}

void RouteDriver::setRoute(std::vector<glm::vec2> waypoints) {
    route_ = std::move(waypoints);
    next_ = 0;
    stillFor_ = backingOut_ = 0.0f;
    tries_ = 0;
    offset_ = offsetFor_ = 0.0f;
    gaveUp_ = false;
    started_ = false;
}

float RouteDriver::targetSpeed(const glm::vec2& at, const glm::vec2& heading) const {
    const glm::vec2 target = route_[next_];
    const float distance = glm::length(target - at);
    const glm::vec2 in = target - at;
    const float off = std::abs(headingError(glm::vec3(heading.x, 0.0f, heading.y), in));
    // Far off the heading near the waypoint: at a crawl, so the turn is tight
    // enough not to circle round it.
    const float crawl = off > 60.0f && distance < 3.0f * reachRadius ? 1.5f : cruiseSpeed;
    if (next_ + 1 >= route_.size()) return std::min({cruiseSpeed, arriveSpeed + 0.35f * distance, crawl});
    const glm::vec2 out = route_[next_ + 1] - target;
    float turn = 0.0f;
    if (glm::length(in) > 1e-3f && glm::length(out) > 1e-3f)
        turn = std::acos(std::clamp(glm::dot(glm::normalize(in), glm::normalize(out)), -1.0f, 1.0f)) * kDegrees;
    float speed = cruiseSpeed;
    if (turn > 25.0f) speed = std::min(speed, cornerSpeed + 0.35f * std::max(0.0f, distance - reachRadius));
    // Far off the heading: turn first.
    if (off > 50.0f) speed = std::min(speed, cornerSpeed);
    speed = std::min(speed, crawl);
    return speed;
}

packages::VehicleInput RouteDriver::drive(const CarState& car, float dt) {
    const glm::vec2 at = planar(car.position);
    if (!started_) {
        started_ = true;
        origin_ = at;
    }
    passWaypoints(at);
    if (arrived() || gaveUp_) {
        packages::VehicleInput in;
        in.brake = std::abs(car.speed) > 0.3f ? 1.0f : 0.0f;
        in.handbrake = true;
        return in;
    }
    glm::vec2 to = route_[next_] - at;
    const bool blocked = steerRound(car, to, dt);
    const float error = headingError(car.forward, to);
    if (backingOut_ > 0.0f) return backOut(dt);

    packages::VehicleInput in;
    in.steer = std::clamp(error / 30.0f, -1.0f, 1.0f);
    const float want = blocked ? std::min(arriveSpeed, targetSpeed(at, planar(car.forward)))
                               : targetSpeed(at, planar(car.forward));
    const float gap = want - car.speed;
    if (gap > 0.0f) {
        in.throttle = std::clamp(0.3f + 0.25f * gap, 0.0f, 1.0f);
    } else if (car.speed > 1.5f && gap < -0.5f) {
        in.brake = std::clamp(-0.25f * gap, 0.1f, 1.0f);
    }
    if (!stuck(car, in, dt)) return in;
    if (++tries_ > triesBeforeGivingUp) {
        gaveUp_ = true;
        return drive(car, dt);
    }
    backingOut_ = backOutFor;
    // Backing with the wheels turned away from the target swings the nose toward it.
    backOutSteer_ = error >= 0.0f ? -1.0f : 1.0f;
    in = {};
    in.brake = 1.0f;
    in.steer = backOutSteer_;
    return in;
}

// A waypoint counts as passed when the car is near it, or, short of the
// last one, when the car is close and already beyond it, seen from the
// way it came (it went wide round it).
void RouteDriver::passWaypoints(const glm::vec2& at) {
    auto passed = [&](std::size_t i) {
        const float d = glm::length(route_[i] - at);
        if (i + 1 >= route_.size()) return d < 1.5f;
        if (d < reachRadius) return true;
        const glm::vec2 came = route_[i] - (i == 0 ? origin_ : route_[i - 1]);
        return d < 2.0f * reachRadius && glm::dot(at - route_[i], came) > 0.0f;
    };
    while (next_ < route_.size() && passed(next_)) {
        ++next_;
        tries_ = 0;
    }
}

// Something in the way: move over to the side of the road where the way
// is clear, and keep there for a stretch before coming back.
bool RouteDriver::steerRound(const CarState& car, glm::vec2& to, float dt) {
    if (!clearance || glm::length(to) <= 1e-3f) return false;
    bool blocked = false;
    const bool last = next_ + 1 >= route_.size();
    const glm::vec2 dir = glm::normalize(to);
    const glm::vec2 right(dir.y, -dir.x);
    const float look = std::min(lookAhead, glm::length(to));
    auto shifted = [&](float offset) { return car.position + glm::vec3(right.x, 0.0f, right.y) * offset; };
    if (offsetFor_ <= 0.0f) offset_ = 0.0f;
    if (clearance(shifted(offset_), dir, look) < look) {
        blocked = true;
        const float side = offset_ != 0.0f ? (offset_ > 0.0f ? 1.0f : -1.0f) : 1.0f;
        for (float candidate : {2.5f * side, -2.5f * side, 4.0f * side, -4.0f * side}) {
            // The way over there and on from there are both clear.
            const glm::vec2 across = right * candidate + dir * 6.0f;
            if (clearance(car.position, across, glm::length(across)) < glm::length(across)) continue;
            if (clearance(shifted(candidate), dir, look) < look) continue;
            offset_ = candidate;
            offsetFor_ = 25.0f;
            blocked = false;
            break;
        }
    }
    // Onto the last waypoint (the zone) straight when near it.
    if (offset_ != 0.0f && !(last && glm::length(to) < 8.0f)) to += right * offset_;
    offsetFor_ -= std::abs(car.speed) * dt;
    return blocked;
}

packages::VehicleInput RouteDriver::backOut(float dt) {
    packages::VehicleInput in;
    backingOut_ -= dt;
    in.brake = 1.0f;  // braking at a standstill reverses
    in.steer = backOutSteer_;
    if (backingOut_ <= 0.0f) stillFor_ = 0.0f;
    return in;
}

bool RouteDriver::stuck(const CarState& car, const packages::VehicleInput& in, float dt) {
    if (in.throttle > 0.0f && std::abs(car.speed) < 0.4f) {
        stillFor_ += dt;
        return stillFor_ >= stuckAfter;
    }
    stillFor_ = 0.0f;
    return false;
}

}  // namespace app
