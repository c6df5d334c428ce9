/*
 * Moves the camera in ThisCamera to this object's position and rotation and then attaches it, or
 * logs a warning and changes nothing if the handle is empty.
 */
#include "game/scenes/CameraAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(CameraAnimation, [](auto& t) {
    t.field("ThisCamera", &CameraAnimation::ThisCamera);
    t.op("CameraAnim", &CameraAnimation::CameraAnim);
});

void CameraAnimation::CameraAnim() {
    GameObject* cam = ThisCamera.get();
    if (!cam) {
        Log::warningf("CameraAnimation on \"{}\": ThisCamera is not set", gameObject().name());
        return;
    }
    Transform& t = cam->transform();
    t.setPositionAndRotation(transform().position(), transform().rotation());
    // Done after the pose is set, so the camera joins with no offset from this object.
    t.SetParent(&transform(), true);
}

}  // namespace game
