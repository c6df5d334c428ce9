#pragma once
// The ad unit identifiers and the choice between the real and the test set
// come from the game's settings:
//
//   ads.test_ids               use the test set (true/false); when absent the
//                              manager's enableTestAds decides
//   ads.ids.<set>.<role>       one identifier; <set> is "real" or "test",
//                              <role> one of app, banner, custom_banner,
//                              medium_banner, interstitial, rewarded, app_open
//
// An identifier the settings leave out keeps the value set on the manager in
// the scene, or, when that is empty too, the simulator's test identifier of
// its role, so a game shipped without settings shows test ads.
#include "game/ads/AdmobId.h"

#include <string_view>

namespace packages {
class Settings;
}  // namespace packages
#include "game/Layer.h"

namespace game {

enum class AdUnitSet { Real, Test };

// The simulator's test identifiers ("sim-test-banner", ...).
AdmobId simulatorTestIds();

// Fills `ids` for `set` as described above.
void applyAdUnitSettings(AdmobId& ids, AdUnitSet set, const Settings& settings);

// Whether the test set is used: the setting ads.test_ids when present, else
// `sceneValue`.
bool useTestAdUnits(bool sceneValue, const Settings& settings);

}  // namespace game
