#pragma once
// A simple driver for a car along a list of waypoints on the ground plane:
// steers toward the next waypoint, keeps a cruising speed on the straights,
// slows for corners and for the last waypoint, steers round what stands in
// the way (when it is given a way to see ahead), and backs out with the
// wheels turned the other way when the car is stuck against something. It
// gives up after a few tries that bring it no further.
#include <glm/glm.hpp>

#include <cstddef>
#include <functional>
#include <vector>

#include "packages/vehicle/VehicleInput.h"

namespace app {

struct CarState {
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    float speed = 0.0f;  // metres per second along forward, negative reversing
};

class RouteDriver {
public:
    float cruiseSpeed = 11.0f;   // m/s, about 40 km/h
    float cornerSpeed = 4.5f;    // m/s through a turn
    float arriveSpeed = 3.0f;    // m/s onto the last waypoint
    float reachRadius = 4.5f;    // a waypoint counts as passed this close
    float stuckAfter = 1.5f;     // seconds without moving while driving
    float backOutFor = 1.4f;     // seconds of reversing
    int triesBeforeGivingUp = 4; // back-outs without reaching a waypoint
    float lookAhead = 12.0f;     // metres it looks ahead for things in the way

    // Free distance from the car along a direction on the ground plane, up
    // to the length asked; unset, the way is always free.
    std::function<float(const glm::vec3& from, const glm::vec2& direction, float length)> clearance;

    void setRoute(std::vector<glm::vec2> waypoints);
    const std::vector<glm::vec2>& route() const { return route_; }
    std::size_t nextWaypoint() const { return next_; }
    // Past the last waypoint (or no route).
    bool arrived() const { return next_ >= route_.size(); }
    bool gaveUp() const { return gaveUp_; }

    // The controls for the next `dt` seconds.
    packages::VehicleInput drive(const CarState& car, float dt);

private:
    float targetSpeed(const glm::vec2& at, const glm::vec2& heading) const;
    void passWaypoints(const glm::vec2& at);
    // Moves `to` (the way to the next waypoint) aside round what stands in
    // the way; true when no side is clear.
    bool steerRound(const CarState& car, glm::vec2& to, float dt);
    // The controls while it backs out.
    packages::VehicleInput backOut(float dt);
    // Whether the car, given `in`, has stood still long enough to count as stuck.
    bool stuck(const CarState& car, const packages::VehicleInput& in, float dt);

    std::vector<glm::vec2> route_;
    bool started_ = false;
    glm::vec2 origin_{0.0f};  // where the car was when it set off on the route
    std::size_t next_ = 0;
    float stillFor_ = 0.0f;
    float backingOut_ = 0.0f;
    float backOutSteer_ = 0.0f;
    int tries_ = 0;
    float offset_ = 0.0f;     // metres to the right of the route it keeps to, round something in the way
    float offsetFor_ = 0.0f;  // metres it keeps that offset yet
    bool gaveUp_ = false;
};

// `v` turned by `degrees` to the right on the ground plane.
glm::vec2 turnedRight(const glm::vec2& v, float degrees);

// Signed angle in degrees from `forward` to `to` on the ground plane,
// positive to the right (+X of a car facing +Z).
float headingError(const glm::vec3& forward, const glm::vec2& to);

}  // namespace app
