/*
 * Deactivates the listed objects at each enable; nothing here switches them back on.
 */
#include "game/util/OffObjects.h"

#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(OffObjects, [](auto& t) { t.field("objects", &OffObjects::objects); });

void OffObjects::OnEnable() { setAllActive(objects, false); }

}  // namespace game
