#include "app/GameSession.h"

#include "app/GameServices.h"
#include "app/autoplay/AutoplaySession.h"
#include "app/autoplay/ScratchDataDir.h"
#include "app/script/LiveHooks.h"
#include "app/script/ScriptRunner.h"
#include "app/render/GlRenderer.h"
#include "app/render/Overlays.h"
#include "app/render/Screenshot.h"
#include "app/window/InputRouter.h"
#include "app/window/SdlAudioOutput.h"
#include "app/window/Window.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/Screen.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scenes/SceneManager.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/TextFile.h"

#include <charconv>
#include <chrono>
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
    // Read here rather than through the scene manager, so that a damaged
    // list is said once, as what it is, and not blamed on --scene.
    std::vector<std::string> faults;
    const engine::BuildList list = engine::BuildList::read(engine::ContentPaths::root(), faults);
    if (!faults.empty()) {
        error = "the build list can't be used:";
        for (const auto& f : faults) {
            error += "\n  " + f;
            engine::Log::warning(f);  // on the log file too; stderr gets `error`
        }
        return false;
    }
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
                std::to_string(list.count() - 1) + " or a scene name)";
        return false;
    }
    index = e->index;
    return true;
}

bool readScript(const std::string& path, ScriptParse& parse, std::string& error) {
    const engine::FileRead read = engine::readTextFile(path);
    if (read.status != engine::FileReadStatus::Ok) {
        error = "--script: cannot read " + path + ": " + read.problem;
        return false;
    }
    parse = parseScript(read.text, path);
    return true;
}

}  // namespace

int runGame(const Options& options) {
    const auto started = std::chrono::steady_clock::now();
    std::string error;
    // The autoplay keeps its log and analytics out of the player's data folder.
    ScratchDataDir scratchDir;
    Options startOptions = options;
    if (!options.autoplay.empty() && options.dataDir.empty()) {
        if (!scratchDir.create(error)) {
            std::cerr << "herorescue: " << error << '\n';
            return 2;
        }
        startOptions.dataDir = scratchDir.path().string();
    }
    GameServices services;
    if (!services.start(startOptions, error)) {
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

    // The window outlives the world, so the renderer is gone before its GL context.
    std::unique_ptr<Window> window;
    engine::World world;
    if (!options.headless) {
        WindowConfig config;
        config.width = options.width;
        config.height = options.height;
        config.fullscreen = options.fullscreen;
        window = Window::open(config, error);
        if (!window) std::cout << "herorescue: " << error << "; running headless instead\n";
    }
    std::shared_ptr<SdlAudioOutput> sound;
    if (window) {
        engine::Screen::setNative(window->width(), window->height());
        auto renderer = std::make_unique<GlRenderer>();
        renderer->setOverlays(std::make_shared<GameOverlays>());
        world.system<engine::RenderSystem>().setRenderer(std::move(renderer));
        sound = SdlAudioOutput::open(error);
        if (sound)
            world.system<engine::AudioMixer>().setOutput(sound);
        else
            engine::Log::warning(error);
    } else {
        world.system<engine::RenderSystem>().setRenderer(std::make_unique<engine::NullRenderer>());
        engine::Random::seed(1);  // headless runs repeat exactly
    }
    std::unique_ptr<AutoplaySession> autoplay;
    if (!options.autoplay.empty()) {
        AutoplaySession::Config config;
        parseAutoplayTarget(options.autoplay, config.levels, error);
        config.headless = !window;
        config.steer = static_cast<bool>(window);
        config.linger = window ? 2.0 : 0.0;
        autoplay = std::make_unique<AutoplaySession>(world, std::move(config));
        // Headless, nothing looks at the pictures: the autoplay skips drawing them.
        if (!window) world.system<engine::RenderSystem>().setRenderer(nullptr);
    }
    const engine::LoadReport first = engine::SceneManager::loadNow(scene);
    if (!first.ok) {
        std::cerr << "herorescue: scene " << scene << " cannot start:\n" << first.text();
        return 1;
    }

    // Screenshots are read from the back buffer once a frame is drawn.
    std::vector<std::string> pendingShots;
    std::string shotError;
    auto requestShot = [&](const std::string& file, std::string&) {
        pendingShots.push_back(file);
        return true;
    };
    std::unique_ptr<ScriptRunner> runner;
    if (!options.script.empty())
        runner = std::make_unique<ScriptRunner>(script.commands, options.script, world,
                                                makeLiveHooks(world, window ? std::function<bool(const std::string&, std::string&)>(requestShot) : nullptr));

    const double dtHeadless = options.dt;
    long long frameLimit = -1;
    double secondsLimit = -1;
    if (options.frames) frameLimit = *options.frames;
    if (options.seconds) secondsLimit = *options.seconds;
    const bool screenshotStops =
        !options.screenshot.empty() && !options.frames && !options.seconds && !runner && !autoplay;
    if (!window && !runner && !autoplay && frameLimit < 0 && secondsLimit < 0) secondsLimit = kDefaultHeadlessSeconds;
    bool screenshotTaken = options.screenshot.empty();

    InputRouter input(world);
    input.setOverlayPress([&world](glm::vec2 p) {
        const glm::vec2 screen(engine::Screen::width(), engine::Screen::height());
        const OverlayHit hit = GameOverlays::overlayHit(world, p, screen);
        return hit && GameOverlays::press(world, hit);
    });

    Uint64 last = window ? SDL_GetPerformanceCounter() : 0;
    for (long long frame = 0; !engine::Application::quitRequested(); ++frame) {
        if (runner && runner->beforeFrame() != ScriptRunner::State::Running) break;
        if (autoplay && autoplay->beforeFrame() != AutoplaySession::State::Running) break;
        if (frameLimit >= 0 && frame >= frameLimit) break;
        if (secondsLimit >= 0 && world.time().unscaledTime + 1e-9 >= secondsLimit) break;
        if (runner && world.time().unscaledTime >= kScriptLimitSeconds) break;
        if (!window) {
            world.step(dtHeadless);
            continue;
        }
        bool open = window->pump([&](const SDL_Event& e) { input.handle(e, window->sdl()); });
        if (!open) break;
        if (sound) sound->setPaused(!window->focused());
        engine::Screen::setNative(window->width(), window->height());
        const Uint64 now = SDL_GetPerformanceCounter();
        const double dt = std::min(0.25, static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency()));
        last = now;
        world.step(dt);
        if (!screenshotTaken && world.time().unscaledTime >= options.screenshotAt) {
            pendingShots.push_back(options.screenshot);
            screenshotTaken = true;
        }
        for (const std::string& file : pendingShots) {
            if (saveScreenshot(file, window->width(), window->height(), shotError))
                engine::Log::infof("screenshot {}", file);
            else
                std::cerr << "herorescue: " << shotError << '\n';
        }
        const bool shotNow = !pendingShots.empty();
        pendingShots.clear();
        window->swap();
        if (frame == 0)
            engine::Log::infof("first frame drawn {} ms after start",
                               std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                                     started)
                                   .count());
        if (screenshotStops && screenshotTaken && shotNow) break;
    }
    if (!options.screenshot.empty() && !window)
        std::cout << "herorescue: --screenshot skipped (headless)\n";
    // GL objects go while their context is still current.
    world.system<engine::RenderSystem>().setRenderer(nullptr);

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
    if (autoplay) {
        std::cout << autoplay->report();
        if (autoplay->state() == AutoplaySession::State::Running) {
            std::cout << "herorescue: the autoplay was stopped before its last level\n";
            return 1;
        }
        return autoplay->allPassed() ? 0 : 1;
    }
    std::cout << "herorescue: ran " << world.time().frameCount << " frames (" << world.time().unscaledTime
              << " s of game time)\n";
    return 0;
}

}  // namespace app
