#pragma once
// Process-wide ad flags. Only isAdPlaying moves: it is true from the moment
// an interstitial opens until it closes.
#include <string>

#include "game/Layer.h"

namespace game {

struct Constantss {
    static bool isAdPlaying;        // false at start
    static bool isGamePaused;       // false
    static bool showInterstitial;   // true
    static std::string adsRemoteConfigStatus;  // "1"

    // The values of a fresh start of the game.
    static void reset();
};

}  // namespace game
