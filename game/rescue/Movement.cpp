/*
 * Scales the vector by the frame's time, so 5 units per second over 0.02 seconds moves 0.1 units.
 */
#include "game/rescue/Movement.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(Movement, [](auto& t) { t.field("movementVector", &Movement::movementVector); });

void Movement::Update() { transform().Translate(movementVector * world().time().deltaTime); }

}  // namespace game
