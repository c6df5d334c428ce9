#include "game/util/FanRotate.h"

#include "engine/core/Engine.h"
#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

const EnumTable& hrEnumTable(FanRotate::Axis*) {
    static const EnumTable t{{"X", 0}, {"Y", 1}, {"Z", 2}};
    return t;
}

HR_REGISTER_TYPE(FanRotate, [](auto& t) {
    t.field("RotateAxis", &FanRotate::RotateAxis);
    t.field("speed", &FanRotate::speed);
});

void FanRotate::Update() {
    glm::vec3 axis(0.0f);
    switch (RotateAxis) {
        case Axis::X: axis = {1, 0, 0}; break;
        case Axis::Y: axis = {0, 1, 0}; break;
        case Axis::Z: axis = {0, 0, 1}; break;
        default: return;  // a number outside the list from a scene file: no axis, no turn
    }
    transform().Rotate(axis, speed, Space::Self);
}

}  // namespace game
