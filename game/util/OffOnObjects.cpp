/*
 * Enable and disable drive the same list in opposite directions, whatever state each object had
 * before.
 */
#include "game/util/OffOnObjects.h"

#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(OffOnObjects, [](auto& t) { t.field("objects", &OffOnObjects::objects); });

void OffOnObjects::OnEnable() { setAllActive(objects, false); }

void OffOnObjects::OnDisable() { setAllActive(objects, true); }

}  // namespace game
