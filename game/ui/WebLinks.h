#pragma once
// The web addresses the game opens: the privacy policy, the game's store
// page, the maker's page of games and the rating page. Each is a setting
// (links.* in settings.json or --set); the address a screen was built with
// is used while the setting is empty. Every address goes through the
// platform's opener, which takes http(s) addresses only and starts the
// browser without a shell.
#include <string>
#include <string_view>

#include "game/Layer.h"

namespace game {

namespace links {
inline constexpr std::string_view kPrivacyPolicy = "links.privacy_policy";
inline constexpr std::string_view kStorePage = "links.store_page";
inline constexpr std::string_view kMoreGames = "links.more_games";
inline constexpr std::string_view kRateUs = "links.rate_us";

// The game's own addresses, used when neither the setting nor the screen names one.
inline constexpr std::string_view kDefaultPrivacyPolicy = "https://herorescue.example.org/privacy";
inline constexpr std::string_view kDefaultStorePage = "https://herorescue.example.org/store";
inline constexpr std::string_view kDefaultMoreGames = "https://herorescue.example.org/games";
}  // namespace links

// The game's own address for one of the keys above; empty for any other key.
std::string_view defaultLink(std::string_view key);

// The address to open: the setting `key` when set, else `authored`, else
// `fallback`.
std::string linkFor(std::string_view key, const std::string& authored, std::string_view fallback);

// Opens `url`; a refused or failed open is written to the log and the game
// goes on. Returns whether the browser was started.
bool openLink(const std::string& url);

}  // namespace game
