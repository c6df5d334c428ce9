#pragma once
// One set of ad unit identifiers: the real set or the test set of the ad
// manager. The app identifier is kept with the set but not used by the game.
#include <string>

#include "game/Layer.h"

namespace game {

struct AdmobId {
    std::string ADMOB_APP_ID;
    std::string ADMOB_BANNER_AD_ID;         // small banner
    std::string ADMOB_CUSTOM_BANNER_AD_ID;  // custom small banner
    std::string ADMOB_MEDIUMBANNER_AD_ID;   // medium banner
    std::string ADMOB_INTERTITIAL_AD_ID;    // interstitial
    std::string ADMOB_REWARDED_AD_ID;       // rewarded
    std::string ADMOB_AppOpen_AD_ID;        // app-open

    bool operator==(const AdmobId&) const = default;
};

}  // namespace game
