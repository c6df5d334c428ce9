/*
 * Keeps event counts in the preferences and puts the new count into the analytics event name.
 */
#include "game/ads/InterstitialCounters.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/CustomAnalytics.h"

#include <cstdint>
#include <limits>

#include "game/Layer.h"

namespace game {

int countInterstitialEvent(const std::string& key, const std::string& eventPrefix) {
    // The sum is made in 64 bits so it cannot overflow: a stored 2147483647 gives 2147483648,
    // which is clamped back with a 32-bit int.
    const std::int64_t next = static_cast<std::int64_t>(PlayerPrefs::GetInt(key, 0)) + 1;
    const int stored = next > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(next);
    PlayerPrefs::SetInt(key, stored);
    const int n = PlayerPrefs::GetInt(key, 0);
    CustomAnalytics::LogEvent(eventPrefix + std::to_string(n));
    return n;
}

}  // namespace game
