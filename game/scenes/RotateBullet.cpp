/*
 * Spins its object by a fixed step per frame, so the rate follows the frame rate: 180 degrees a
 * second at 60 frames.
 */
#include "game/scenes/RotateBullet.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(RotateBullet, [](auto&) {});

void RotateBullet::Update() { transform().Rotate(glm::vec3(0.0f, 0.0f, 1.0f), 3.0f, Space::Self); }

}  // namespace game
