/*
 * Raises the car's local y by kLift at each OnDisable; the lifts add up, since nothing here undoes
 * them.
 */
#include "game/stunt/ResetCarPos.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(ResetCarPos, [](auto&) {});

void ResetCarPos::OnDisable() {
    Transform& t = transform();
    glm::vec3 p = t.localPosition();
    p.y += kLift;
    t.setLocalPosition(p);
}

}  // namespace game
