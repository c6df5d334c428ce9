#pragma once
// Drives a car and walks the robot with the keys, as a player at the
// keyboard does: for the car W or S held for throttle and brake (reverse at a
// standstill), A or D for steering, Space for the handbrake; on foot WASD
// push the on-screen stick's way (the stick follows the keys while no finger
// is on it, so a stick under a banner can still be used). Finer wishes (half
// throttle, a little steering, a slant) are made by holding a key for that
// share of the frames, as a player taps a key through a gentle bend.
#include <array>

#include <glm/glm.hpp>

#include "packages/vehicle/VehicleInput.h"

namespace app {

class KeyPresser {
public:
    KeyPresser() = default;
    ~KeyPresser();
    KeyPresser(const KeyPresser&) = delete;
    KeyPresser& operator=(const KeyPresser&) = delete;

    // Sets the keys for the next frame.
    void drive(const packages::VehicleInput& wish);
    // The keys for a push of the stick (x right, y forward, each -1..1).
    void walk(const glm::vec2& push);
    // Lets go of every key it holds.
    void release();
    bool holdingAny() const { return holding_; }

private:
    // How much of each wish is owed to the frames to come (throttle, brake,
    // steering).
    std::array<float, 3> owed_{};
    bool holding_ = false;
};

}  // namespace app
