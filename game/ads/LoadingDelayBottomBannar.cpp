/*
 * Replaces the base panel's medium banner step with one that places the banner at the top left.
 */
#include "game/ads/LoadingDelayBottomBannar.h"

#include "engine/reflect/Reflect.h"
#include "game/ads/AdmobAdsManager.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(LoadingDelayBottomBannar, [](auto& t) { t.template base<LoadingDelay>(); });

// The service found by the base is ignored; with no manager in Instance, no banner is shown.
void LoadingDelayBottomBannar::showMediumBanner(MediationHandler&) {
    if (AdmobAdsManager* manager = AdmobAdsManager::Instance.get()) manager->ShowMediumBanner(AdPosition::TopLeft);
}

}  // namespace game
