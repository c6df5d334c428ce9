/*
 * Each frame turns to the target first and then steps sideways, so the step runs across the line
 * of sight; scaling by deltaTime keeps the pace independent of the frame rate.
 */
#include "game/ui/SelectionCam.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(SelectionCam, [](auto& t) {
    t.field("target", &SelectionCam::target);
    t.field("speed", &SelectionCam::speed);
});

void SelectionCam::Update() {
    Transform* aim = target.get();
    if (!aim) return;
    transform().LookAt(*aim);
    transform().Translate(glm::vec3(1, 0, 0) * (speed * Time::deltaTime()), Space::Self);
}

}  // namespace game
