/*
 * Writes one log line when the component starts and touches no ad.
 */
#include "game/ads/HideNative.h"

#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(HideNative, [](auto&) {});

void HideNative::Start() { Log::info("Hide All Ads"); }

}  // namespace game
