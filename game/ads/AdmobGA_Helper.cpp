/*
 * Writes a debug line for the interstitial's offline event and drops all other events and texts.
 */
#include "game/ads/AdmobGA_Helper.h"

#include "game/ads/Logging.h"

#include "game/Layer.h"

namespace game {

void AdmobGA_Helper::GA_Log(AdmobGAEvents log) {
    if (log == AdmobGAEvents::InterstialOffline) Logging::Log("GG >> Admob_iad_ShowCall_Offline");
}

void AdmobGA_Helper::LogGAEvent(std::string_view) {}

}  // namespace game
