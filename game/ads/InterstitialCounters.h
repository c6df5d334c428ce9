#pragma once
// The interstitial counters kept in the preferences: each count reads its
// key, adds 1, stores it, reads it back and logs the analytics event named
// prefix + the new value. They never reset.
//
//   "LoadInter"   "LoadInter_" + n    every interstitial load call, refused or not
//   "LoadedInter" "LoadedInter_" + n  every interstitial that finishes loading
//   "showinter"   "ShowInter_" + n    every interstitial shown
#include <string>

#include "game/Layer.h"

namespace game {

// Returns the new value. A stored value at the top of the integer range
// stays there instead of wrapping round.
int countInterstitialEvent(const std::string& key, const std::string& eventPrefix);

inline int countInterstitialLoadCall() { return countInterstitialEvent("LoadInter", "LoadInter_"); }
inline int countInterstitialLoaded() { return countInterstitialEvent("LoadedInter", "LoadedInter_"); }
inline int countInterstitialShown() { return countInterstitialEvent("showinter", "ShowInter_"); }

}  // namespace game
