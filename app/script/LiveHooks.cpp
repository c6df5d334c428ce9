/*
 * Fills a ScriptHooks with lambdas that act on the running game, so a script can drive scenes,
 * buttons, analytics and ads through one struct. Some reach their target through a static accessor
 * when called; others hold the world by reference, so the world must outlive the hooks. Two pieces
 * of state live in the captures: the event counts taken at creation and the finger that the down
 * and up hooks share. Hooks with an error parameter fill it when they return false.
 */
#include "app/script/LiveHooks.h"

#include <memory>

#include "app/script/FingerHook.h"

#include "engine/core/World.h"
#include "engine/platform/Network.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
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
    // The whole text must be a number to count as an index: "12" looks up entry 12, while "12b"
    // stops at the b and is tried as a name. An index with no entry gives nullopt and is not
    // retried as a name.
    if (ec == std::errc() && p == text.data() + text.size()) {
        if (const engine::SceneEntry* e = list.byIndex(index)) return *e;
        return std::nullopt;
    }
    if (const engine::SceneEntry* e = list.byName(text)) return *e;
    return std::nullopt;
}

bool buttonBinds(const engine::Button& b, const std::string& type, const std::string& op) {
    for (const auto* list : {&b.onClick, &b.onPress, &b.onRelease})
        for (const auto& binding : *list)
            if (binding.component == type && binding.operation == op) return true;
    return false;
}

}  // namespace

ScriptHooks makeLiveHooks(engine::World& world, std::function<bool(const std::string&, std::string&)> screenshot) {
    ScriptHooks h;
    // eventCount subtracts these counts, so an event at 5 now and at 7 later is reported as 2.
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
    h.button = [](engine::GameObject& go, ButtonAction action, std::string& error) {
        auto* b = go.GetComponent<engine::Button>();
        if (!b || !b->enabled()) {
            error = "expected an interactable button, got none";
            return false;
        }
        if (!b->interactable) {
            error = "expected an interactable button, got one that is not interactable";
            return false;
        }
        // Press and click move the selection to this object first; release leaves it alone.
        if (action != ButtonAction::Release) engine::EventSystem::current().SetSelectedGameObject(&go);
        if (action == ButtonAction::Press) b->press();
        if (action == ButtonAction::Release) b->release();
        if (action == ButtonAction::Click) {
            // A binding run by press() or release() may destroy the button, so the handle is
            // tested before each further call on it.
            engine::Handle<engine::Button> keep(b);
            b->press();
            if (keep) keep->release();
            if (keep) keep->click();
        }
        return true;
    };
    // Shared so that both hooks work on the same press and fingerUp lifts what fingerDown put
    // down.
    auto finger = std::make_shared<ScriptFinger>(world);
    h.fingerDown = [finger](engine::GameObject& go, float dx, float dy, std::string& error) {
        return finger->down(go, {dx, dy}, error);
    };
    h.fingerUp = [finger] { finger->up(); };
    // Takes active, enabled buttons and looks at no TouchButton, unlike the bound: form of
    // resolvePath, which falls back to inactive controls.
    h.findBound = [&world](const std::string& type, const std::string& op) -> engine::GameObject* {
        for (engine::Button* b : world.findObjectsOfType<engine::Button>())
            if (b->isActiveAndEnabled() && buttonBinds(*b, type, op)) return &b->gameObject();
        return nullptr;
    };
    h.readText = [](engine::GameObject& go, std::string& text) {
        auto* t = go.GetComponent<engine::Text>();
        if (!t) return false;
        text = t->plainText();
        return true;
    };
    h.eventCount = [eventBaseline](const std::string& name) {
        const int now = packages::AnalyticsService::current().count(name);
        auto it = eventBaseline.find(name);
        // A name absent from the baseline started at 0, so its full count is returned.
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
        network.closeShowing(earned);
        return true;
    };
    h.screenshot = std::move(screenshot);
    return h;
}

}  // namespace app
