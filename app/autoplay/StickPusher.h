#pragma once
// Walks the robot as a thumb on the on-screen stick does: a pointer goes
// down at the stick's centre (through the UI's hit test, so a stick that is
// covered or off cannot be taken) and is dragged to where the push points,
// and comes up when the push ends.
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine
namespace packages {
class VirtualJoystick;
}  // namespace packages

namespace app {

// The push (x right, y ahead) that moves the robot toward `direction` as its
// controller reads the stick: relative to its camera's heading.
[[nodiscard]] glm::vec2 pushToward(engine::GameObject& robot, const glm::vec3& direction);


class StickPusher {
public:
    explicit StickPusher(engine::World& world, int pointerId = kPointer) : world_(world), pointer_(pointerId) {}
    ~StickPusher();
    StickPusher(const StickPusher&) = delete;
    StickPusher& operator=(const StickPusher&) = delete;

    static constexpr int kPointer = 98;

    // Pushes `stick` by `push` (x right, y forward, length up to 1). False,
    // with `why`, when the thumb cannot take the stick at its centre.
    [[nodiscard]] bool push(packages::VirtualJoystick& stick, const glm::vec2& push, std::string& why);
    // The thumb comes up (nothing when it is not down).
    void release();
    bool down() const { return down_; }

private:
    engine::World& world_;
    int pointer_;
    engine::Handle<packages::VirtualJoystick> stick_;
    glm::vec2 centre_{0.0f};
    glm::vec2 last_{0.0f};
    bool down_ = false;
};

}  // namespace app
