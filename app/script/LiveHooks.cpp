#include "app/script/LiveHooks.h"

#include "app/render/Overlays.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/ads/AdClock.h"
#include "engine/platform/Network.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Text.h"
#include "packages/adsdk/AdNetwork.h"
#include "packages/analytics/AnalyticsService.h"
#include "packages/settings/Settings.h"

#include <charconv>

namespace app {

namespace {

// A build index or a name, as the build list knows it.
std::optional<engine::SceneEntry> sceneEntry(const std::string& text) {
    const engine::BuildList list = engine::SceneManager::buildList();
    int index = -1;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
    if (ec == std::errc() && p == text.data() + text.size()) {
        if (const engine::SceneEntry* e = list.byIndex(index)) return *e;
        return std::nullopt;
    }
    if (const engine::SceneEntry* e = list.byName(text)) return *e;
    return std::nullopt;
}

}  // namespace

ScriptHooks makeLiveHooks(engine::World& world, std::function<bool(const std::string&, std::string&)> screenshot) {
    ScriptHooks h;
    const std::map<std::string, int, std::less<>> eventBaseline = packages::AnalyticsService::current().counts();
    h.sceneKnown = [](const std::string& s, std::string& canonical) {
        auto e = sceneEntry(s);
        if (e) canonical = e->name;
        return e.has_value();
    };
    h.loadScene = [](const std::string& s, std::string& error) {
        auto e = sceneEntry(s);
        if (!e) {
            error = "\"" + s + "\", which is not in the build list";
            return false;
        }
        engine::SceneManager::LoadScene(e->index);
        return true;
    };
    h.sceneName = [] { return engine::SceneManager::activeScene().name; };
    h.sceneIndex = [] { return engine::SceneManager::activeScene().buildIndex; };
    h.readText = [](engine::GameObject& go, std::string& text) {
        auto* t = go.GetComponent<engine::Text>();
        if (!t) return false;
        text = t->plainText();
        return true;
    };
    h.eventCount = [eventBaseline](const std::string& name) {
        const int now = packages::AnalyticsService::current().count(name);
        auto it = eventBaseline.find(name);
        return now - (it == eventBaseline.end() ? 0 : it->second);
    };
    h.setNetwork = [](bool online) {
        engine::Network::setInternetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                        : engine::NetworkReachability::NotReachable);
    };
    h.setAdsFill = [](bool fill) { packages::Settings::current().override("ads.fill", fill ? "always" : "never"); };
    h.adClose = [&world](bool earned, std::string& error) {
        auto& network = world.system<packages::AdNetwork>();
        if (!network.showing()) {
            error = "no ad showing";
            return false;
        }
        // Waiting out a rewarded ad's countdown, then its close.
        if (earned) {
            network.closeShowing(true);
            return true;
        }
        // The ad's close button, pressed where the ad draws it.
        const glm::vec2 screen = engine::currentScreenSize();
        const OverlayLayout layout = GameOverlays::layout(world, screen);
        if (!layout.fullScreenAd || !layout.fullScreenAd->close || !layout.fullScreenAd->close->enabled) {
            error = "an ad that shows no close button to press yet";
            return false;
        }
        const OverlayHit hit = GameOverlays::overlayHit(world, layout.fullScreenAd->close->rect.center(), screen);
        if (hit.button != OverlayButton::CloseAd || !GameOverlays::press(world, hit)) {
            error = "an ad whose close button does not take the press";
            return false;
        }
        return true;
    };
    h.advanceClock = [](double seconds) { game::AdClock::advance(seconds); };
    h.screenshot = std::move(screenshot);
    return h;
}

}  // namespace app
