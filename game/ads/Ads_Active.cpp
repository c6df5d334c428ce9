/*
 * Polls from Update until the network is reachable, then does the whole switch in one pass and
 * disables itself, so the polling ends there.
 */
#include "game/ads/Ads_Active.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/GDPRS.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(Ads_Active, [](auto& t) { t.field("Active", &Ads_Active::Active); });

void Ads_Active::Update() {
    if (Active || !AdmobAdsManager::networkReachable()) return;
    AdmobAdsManager* manager = gameObject().GetComponent<AdmobAdsManager>();
    // An object without a manager passes this check, and its consent flow is still enabled.
    if (manager && AdmobAdsManager::Instance.get() != manager) {
        setEnabled(false);  // a copy that removed itself
        return;
    }
    Active = true;
    if (GDPRS* consent = gameObject().GetComponent<GDPRS>()) consent->setEnabled(true);
    if (manager) manager->setEnabled(true);
    setEnabled(false);
}

}  // namespace game
