#pragma once
// What a scripted session needs from the game around the world: buttons,
// scenes, ads, analytics, screenshots. The session code fills these in from
// the live services; tests can fill them with fakes.
#include <functional>
#include <string>

namespace engine {
class GameObject;
}  // namespace engine

namespace app {

enum class ButtonAction { Press, Release, Click };

struct ScriptHooks {
    // Scene loading (deferred to the end of the frame) and the loaded scene.
    std::function<bool(const std::string& sceneNameOrIndex, std::string& error)> loadScene;
    std::function<std::string()> sceneName;
    std::function<int()> sceneIndex;
    std::function<bool(const std::string& sceneNameOrIndex, std::string& canonicalName)> sceneKnown;
    // Buttons: fails when the object carries no interactable button.
    std::function<bool(engine::GameObject&, ButtonAction, std::string& error)> button;
    std::function<engine::GameObject*(const std::string& type, const std::string& operation)> findBound;
    // A finger on an element's middle, through what covers it, slid by
    // (dx, dy) layout units; fails when the element cannot be touched there.
    std::function<bool(engine::GameObject&, float dx, float dy, std::string& error)> fingerDown;
    std::function<void()> fingerUp;
    // The content of a text element, false when the object holds none.
    std::function<bool(engine::GameObject&, std::string& text)> readText;
    // Analytics events since the session started.
    std::function<int(const std::string& name)> eventCount;
    std::function<void(bool online)> setNetwork;
    std::function<void(bool fill)> setAdsFill;
    std::function<bool(bool earned, std::string& error)> adClose;
    // Null when headless: the line notes it was skipped.
    std::function<bool(const std::string& file, std::string& error)> screenshot;
};

}  // namespace app
