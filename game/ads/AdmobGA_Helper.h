#pragma once
// The ad manager's analytics hook for ad events. It sends nothing to the
// analytics service: only the interstitial's offline show leaves a line on
// the debug log.
#include "game/ads/AdmobGAEvents.h"

#include <string_view>

#include "game/Layer.h"

namespace game {

class AdmobGA_Helper {
public:
    // InterstialOffline writes "GG >> Admob_iad_ShowCall_Offline"; every other
    // value does nothing.
    static void GA_Log(AdmobGAEvents log);
    // Does nothing.
    static void LogGAEvent(std::string_view log);
};

}  // namespace game
