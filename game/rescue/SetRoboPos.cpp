/*
 * Moves the component's object to the pose of a transform assigned through the reflected field.
 */
#include "game/rescue/SetRoboPos.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(SetRoboPos, [](auto& t) { t.field("roboPos", &SetRoboPos::roboPos); });

void SetRoboPos::OnEnable() {
    Transform* pose = roboPos.get();
    if (!pose) {
        Log::warningf("SetRoboPos: {} has no roboPos; it stays where it is", gameObject().path());
        return;
    }
    // The pose is read once per enable, so moving roboPos later has no effect until the next
    // enable.
    transform().setPositionAndRotation(pose->position(), pose->rotation());
}

}  // namespace game
