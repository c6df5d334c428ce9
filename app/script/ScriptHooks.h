#pragma once
// What a scripted session needs from the game around the world: scenes,
// ads, analytics, the game's clock, screenshots. The session code fills
// these in from the live services; tests can fill them with fakes. (Presses
// go through the world's own UI input, as a player's do.)
#include <functional>
#include <string>

namespace engine {
class GameObject;
}  // namespace engine

namespace app {

struct ScriptHooks {
    // Scene loading (deferred to the end of the frame) and the loaded scene.
    std::function<bool(const std::string& sceneNameOrIndex, std::string& error)> loadScene;
    std::function<std::string()> sceneName;
    std::function<int()> sceneIndex;
    std::function<bool(const std::string& sceneNameOrIndex, std::string& canonicalName)> sceneKnown;
    // The content of a text element, false when the object holds none.
    std::function<bool(engine::GameObject&, std::string& text)> readText;
    // Analytics events since the session started.
    std::function<int(const std::string& name)> eventCount;
    std::function<void(bool online)> setNetwork;
    std::function<void(bool fill)> setAdsFill;
    std::function<bool(bool earned, std::string& error)> adClose;
    // Moves the game's clock (the one ad expiry reads) on by seconds.
    std::function<void(double seconds)> advanceClock;
    // Null when headless: the line notes it was skipped.
    std::function<bool(const std::string& file, std::string& error)> screenshot;
};

}  // namespace app
