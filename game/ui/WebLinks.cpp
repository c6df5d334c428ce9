/*
 * Picks the address for a link key and hands it to the platform's opener, turning failures into a
 * logged false.
 */
#include "game/ui/WebLinks.h"

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "packages/settings/Settings.h"

#include "game/Layer.h"

namespace game {

std::string_view defaultLink(std::string_view key) {
    if (key == links::kPrivacyPolicy) return links::kDefaultPrivacyPolicy;
    // Rating has no default address of its own and shares the store page's.
    if (key == links::kStorePage || key == links::kRateUs) return links::kDefaultStorePage;
    if (key == links::kMoreGames) return links::kDefaultMoreGames;
    return {};
}

std::string linkFor(std::string_view key, const std::string& authored, std::string_view fallback) {
    // An empty setting counts as unset, so it cannot be used to blank out a link.
    std::string set = Settings::current().getString(key);
    if (!set.empty()) return set;
    if (!authored.empty()) return authored;
    return std::string(fallback);
}

bool openLink(const std::string& url) {
    if (url.empty()) {
        Log::warning("No web address to open");
        return false;
    }
    // A standard exception from the opener ends here, so callers need only check the result.
    try {
        return Application::OpenURL(url);
    } catch (const std::exception& e) {
        Log::warningf("Opening {} failed: {}", url, e.what());
        return false;
    }
}

}  // namespace game
