/*
 * Fills ad identifiers from the settings through one table that ties a role's key to its AdmobId
 * member and its simulator identifier. Both functions that fill identifiers loop over that table,
 * so a new role needs just a row there.
 */
#include "game/ads/AdUnitSettings.h"

#include "packages/settings/Settings.h"

#include <array>
#include <string>
#include <utility>

#include "game/Layer.h"

namespace game {
namespace {

struct Role {
    const char* key;
    std::string AdmobId::*field;
    const char* testId;
};

const std::array<Role, 7> kRoles{{
    {"app", &AdmobId::ADMOB_APP_ID, "sim-test-app"},
    {"banner", &AdmobId::ADMOB_BANNER_AD_ID, "sim-test-banner"},
    {"custom_banner", &AdmobId::ADMOB_CUSTOM_BANNER_AD_ID, "sim-test-custom-banner"},
    {"medium_banner", &AdmobId::ADMOB_MEDIUMBANNER_AD_ID, "sim-test-medium-banner"},
    {"interstitial", &AdmobId::ADMOB_INTERTITIAL_AD_ID, "sim-test-interstitial"},
    {"rewarded", &AdmobId::ADMOB_REWARDED_AD_ID, "sim-test-rewarded"},
    {"app_open", &AdmobId::ADMOB_AppOpen_AD_ID, "sim-test-app-open"},
}};

}  // namespace

AdmobId simulatorTestIds() {
    AdmobId ids;
    for (const Role& r : kRoles) ids.*r.field = r.testId;
    return ids;
}

void applyAdUnitSettings(AdmobId& ids, AdUnitSet set, const Settings& settings) {
    // The test set and role "banner" give the key "ads.ids.test.banner".
    const std::string prefix = std::string("ads.ids.") + (set == AdUnitSet::Test ? "test." : "real.");
    for (const Role& r : kRoles) {
        std::string& id = ids.*r.field;
        const std::string key = prefix + r.key;
        if (settings.has(key))
            id = settings.getString(key, id);
        else if (id.empty())
            id = r.testId;
    }
}

bool useTestAdUnits(bool sceneValue, const Settings& settings) { return settings.getBool("ads.test_ids", sceneValue); }

}  // namespace game
