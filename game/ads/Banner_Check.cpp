/*
 * Ties the active state of a list of objects to this component's own enable, disable and destroy
 * callbacks.
 */
#include "game/ads/Banner_Check.h"

#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/util/ObjectList.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(Banner_Check, [](auto& t) { t.field("banners", &Banner_Check::banners); });

void Banner_Check::OnEnable() { setAllActive(banners, false); }

void Banner_Check::OnDisable() { setAllActive(banners, true); }

void Banner_Check::OnDestroy() {
    // If OnDisable has just shown the objects, this hides them again, so destruction ends with
    // them hidden.
    setAllActive(banners, false);
    Log::info("checked destroy");
}

}  // namespace game
