/*
 * Re-aims from the target's current position on each update, so a moving target is followed; an
 * empty handle leaves the rotation unchanged.
 */
#include "game/rescue/AmbulanceArrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(AmbulanceArrow, [](auto& t) { t.field("target", &AmbulanceArrow::target); });

void AmbulanceArrow::Update() {
    if (Transform* t = target.get()) transform().LookAt(t->position());
}

}  // namespace game
