/*
 * Copies the position and rotation of one transform onto a camera when enabled, or logs a warning
 * and changes nothing when either handle is empty.
 */
#include "game/rescue/VehicleCamPos.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(VehicleCamPos, [](auto& t) {
    t.field("cam", &VehicleCamPos::cam);
    t.field("camPos", &VehicleCamPos::camPos);
});

void VehicleCamPos::OnEnable() {
    Transform* camera = cam.get();
    Transform* pose = camPos.get();
    if (!camera || !pose) {
        Log::warningf("VehicleCamPos: {} needs both cam and camPos; the camera isn't moved", gameObject().path());
        return;
    }
    // Copied once, so later movement of camPos isn't followed until the next enabling.
    camera->setPositionAndRotation(pose->position(), pose->rotation());
}

}  // namespace game
