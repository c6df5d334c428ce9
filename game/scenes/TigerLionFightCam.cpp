/*
 * Turns its own transform towards `camTarget` on each frame through the shared lookAt, keeping no
 * state between frames.
 */
#include "game/scenes/TigerLionFightCam.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/SceneMotion.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(TigerLionFightCam, [](auto& t) { t.field("camTarget", &TigerLionFightCam::camTarget); });

void TigerLionFightCam::Update() { scenemotion::lookAt(transform(), camTarget.get()); }

}  // namespace game
