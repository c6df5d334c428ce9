#include "app/GameSession.h"

#include "app/GameServices.h"
#include "app/script/LiveHooks.h"
#include "app/script/ScriptRunner.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scenes/SceneManager.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

namespace app {

namespace {

constexpr double kDefaultHeadlessSeconds = 10.0;
// A scripted session that never ends is stopped after this much game time.
constexpr double kScriptLimitSeconds = 3600.0;

// The start scene named on the command line: a build index or a name.
bool startScene(const std::string& text, int& index, std::string& error) {
    const engine::BuildList list = engine::SceneManager::buildList();
    if (text.empty()) {
        index = 0;
        return true;
    }
    int n = -1;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    const engine::SceneEntry* e = (ec == std::errc() && p == text.data() + text.size()) ? list.byIndex(n)
                                                                                         : list.byName(text);
    if (!e) {
        error = "--scene: \"" + text + "\" is not in the build list (0 to " +
                std::to_string(engine::SceneManager::sceneCountInBuildSettings() - 1) + " or a scene name)";
        return false;
    }
    index = e->index;
    return true;
}

bool readScript(const std::string& path, ScriptParse& parse, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "--script: cannot read " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    parse = parseScript(text.str(), path);
    return true;
}

}  // namespace

int runGame(const Options& options) {
    GameServices services;
    std::string error;
    if (!services.start(options, error)) {
        std::cerr << "herorescue: " << error << '\n';
        return 2;
    }
    int scene = 0;
    if (!startScene(options.scene, scene, error)) {
        std::cerr << "herorescue: " << error << '\n';
        return 2;
    }
    ScriptParse script;
    if (!options.script.empty()) {
        if (!readScript(options.script, script, error)) {
            std::cerr << "herorescue: " << error << '\n';
            return 2;
        }
        if (!script.error.empty()) {
            std::cerr << script.error << '\n';
            return 1;
        }
    }

    if (!options.headless)
        std::cout << "herorescue: the window is not built yet; running the headless loop instead\n";

    engine::World world;
    world.system<engine::RenderSystem>().setRenderer(std::make_unique<engine::NullRenderer>());
    const engine::LoadReport first = engine::SceneManager::loadNow(scene);
    if (!first.ok) {
        std::cerr << "herorescue: scene " << scene << " cannot start:\n" << first.text();
        return 1;
    }

    std::unique_ptr<ScriptRunner> runner;
    if (!options.script.empty())
        runner = std::make_unique<ScriptRunner>(script.commands, options.script, world, makeLiveHooks(world, nullptr));

    long long frameLimit = -1;
    if (options.frames)
        frameLimit = *options.frames;
    else if (options.seconds)
        frameLimit = std::llround(*options.seconds / options.dt);
    else if (!runner)
        frameLimit = std::llround(kDefaultHeadlessSeconds / options.dt);
    const long long scriptCap = std::llround(kScriptLimitSeconds / options.dt);

    for (long long frame = 0; !engine::Application::quitRequested(); ++frame) {
        if (runner && runner->beforeFrame() != ScriptRunner::State::Running) break;
        if (frameLimit >= 0 && frame >= frameLimit) break;
        if (runner && frame >= scriptCap) break;
        world.step(options.dt);
    }

    if (runner) {
        for (const auto& note : runner->notes()) std::cout << note << '\n';
        switch (runner->state()) {
            case ScriptRunner::State::Failed: std::cerr << runner->failure() << '\n'; return 1;
            case ScriptRunner::State::Running:
                std::cerr << options.script << ": stopped before its end (" << runner->passed()
                          << " lines passed)\n";
                return 1;
            case ScriptRunner::State::Passed: std::cout << runner->passed() << " passed, 0 failed\n"; return 0;
        }
    }
    std::cout << "herorescue: ran " << world.time().frameCount << " frames (" << world.time().unscaledTime
              << " s of game time)\n";
    return 0;
}

}  // namespace app
