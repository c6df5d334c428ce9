/*
 * Sums the drag of one pointer until takeDelta hands the sum over, scaled by the sensitivity, and
 * starts again from zero.
 */
#include "packages/touch/LookArea.h"

#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"

#include "packages/Layer.h"

namespace packages {

glm::vec2 LookArea::takeDelta() {
    const glm::vec2 d = delta_ * sensitivity;
    delta_ = glm::vec2(0.0f);
    // The sum is already cleared here, so drag gathered while input is off is dropped and doesn't
    // turn the camera later.
    return inputEnabled ? d : glm::vec2(0.0f);
}

LookArea* LookArea::active() {
    for (LookArea* a : World::current().findObjectsOfType<LookArea>())
        if (a->isActiveAndEnabled()) return a;
    return nullptr;
}

void LookArea::OnPointerDown(const PointerEvent& e) {
    // A second finger is ignored until the first one lifts.
    if (pointer_ < 0) pointer_ = e.pointerId;
}

void LookArea::OnDrag(const PointerEvent& e) {
    if (e.pointerId == pointer_) delta_ += e.delta;
}

void LookArea::OnPointerUp(const PointerEvent& e) {
    if (e.pointerId == pointer_) pointer_ = -1;
}

void LookArea::OnDisable() {
    pointer_ = -1;
    delta_ = glm::vec2(0.0f);
}

HR_REGISTER_TYPE(LookArea, [](auto& t) {
    t.field("sensitivity", &LookArea::sensitivity);
    t.field("inputEnabled", &LookArea::inputEnabled);
});

}  // namespace packages
