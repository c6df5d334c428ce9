/*
 * Defines the shared ad flags; reset() repeats the initial values, so the two lists have to be
 * changed together.
 */
#include "game/ads/Constantss.h"

#include "game/Layer.h"

namespace game {

bool Constantss::isAdPlaying = false;
bool Constantss::isGamePaused = false;
bool Constantss::showInterstitial = true;
std::string Constantss::adsRemoteConfigStatus = "1";

void Constantss::reset() {
    isAdPlaying = false;
    isGamePaused = false;
    showInterstitial = true;
    adsRemoteConfigStatus = "1";
}

}  // namespace game
