/*
 * Turns the object each frame by speed times the frame's length, so the spin keeps its rate at any
 * frame rate.
 */
#include "game/util/Rotation1.h"

#include "engine/core/Engine.h"
#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(Rotation1, [](auto& t) {
    t.field("x", &Rotation1::x);
    t.field("y", &Rotation1::y);
    t.field("z", &Rotation1::z);
    t.field("speed", &Rotation1::speed);
});

void Rotation1::Update() {
    // At speed 90 a frame of 0.02 seconds gives 1.8 degrees.
    const float degrees = speed * Time::deltaTime();
    Transform& tr = transform();
    if (x) tr.Rotate(glm::vec3(1, 0, 0), degrees, Space::Self);
    if (y) tr.Rotate(glm::vec3(0, 1, 0), degrees, Space::Self);
    if (z) tr.Rotate(glm::vec3(0, 0, 1), degrees, Space::Self);
}

}  // namespace game
