/*
 * Registers ShowAds for reflection, with no fields or operations.
 */
#include "game/ads/ShowAds.h"

#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(ShowAds, [](auto&) {});

}  // namespace game
