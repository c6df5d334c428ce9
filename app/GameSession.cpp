#include "app/GameSession.h"

#include "app/GameServices.h"
#include "app/autoplay/AutoplaySession.h"
#include "app/autoplay/LevelMoments.h"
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
#include "engine/platform/SystemInfo.h"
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
#include <optional>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace app {

namespace {

constexpr double kDefaultHeadlessSeconds = 10.0;
// A scripted session that never ends is stopped after this much game time.
constexpr double kScriptLimitSeconds = 3600.0;
// Seconds the autoplay's completion panel stays up in the window.
constexpr double kWindowLinger = 2.0;
// The longest frame time of the window's clock (after a stall).
constexpr double kLongestFrame = 0.25;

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

// Frames per second from 1 s after the first frame to 4 s after it: past
// start-up, before the quality adjuster acts (read by bench/perf-report.sh).
struct FrameRate {
    std::chrono::steady_clock::time_point first{};
    std::chrono::steady_clock::time_point from{}, to{};
    long long frames = 0;
    bool any = false;
    void swapped(std::chrono::steady_clock::time_point now) {
        if (!any) {
            any = true;
            first = now;
            return;
        }
        const double since = std::chrono::duration<double>(now - first).count();
        if (since < 1.0 || since > 4.0) return;
        if (frames == 0) from = now;
        to = now;
        ++frames;
    }
    void report() const {
        const double span = std::chrono::duration<double>(to - from).count();
        if (frames < 2 || span <= 0) return;
        engine::Log::infof("frames per second from 1 s after the first frame: {:.1f} ({} frames in {:.2f} s)",
                           static_cast<double>(frames - 1) / span, frames - 1, span);
    }
};

// One run of the game, in the steps runGame takes them. The window
// outlives the world, so the renderer is gone before its GL context.
class GameRun {
public:
    explicit GameRun(const Options& options) : options_(options), started_(std::chrono::steady_clock::now()) {}

    // Each step returns an exit code to stop with, or nothing to go on.
    std::optional<int> startServices();
    std::optional<int> readStartSceneAndScript();
    void openWindow();
    std::optional<int> startAutoplay();
    std::optional<int> loadFirstScene();
    void startScript();
    void loop();
    int report();

private:
    bool stopBeforeFrame(long long frame);
    void drawFrame(long long frame);

    const Options& options_;
    std::chrono::steady_clock::time_point started_;
    std::string error_;
    ScratchDataDir scratchDir_;
    GameServices services_;
    int scene_ = 0;
    ScriptParse script_;
    std::unique_ptr<Window> window_;
    engine::World world_;
    std::shared_ptr<SdlAudioOutput> sound_;
    std::unique_ptr<AutoplaySession> autoplay_;
    std::unique_ptr<ScriptRunner> runner_;
    // Screenshots are read from the back buffer once a frame is drawn.
    std::vector<std::string> pendingShots_;
    long long frameLimit_ = -1;
    double secondsLimit_ = -1;
    bool screenshotStops_ = false;
    bool screenshotTaken_ = true;
    bool shotDone_ = false;  // the --screenshot that ends the run is written
    FrameRate frameRate_;
};

std::optional<int> GameRun::startServices() {
    // The autoplay keeps its log and analytics out of the player's data folder.
    Options startOptions = options_;
    if (!options_.autoplay.empty() && options_.dataDir.empty()) {
        if (!scratchDir_.create(error_)) {
            std::cerr << "herorescue: " << error_ << '\n';
            return 2;
        }
        startOptions.dataDir = scratchDir_.path().string();
    }
    if (!services_.start(startOptions, error_)) {
        std::cerr << "herorescue: " << error_ << '\n';
        return 2;
    }
    return std::nullopt;
}

std::optional<int> GameRun::readStartSceneAndScript() {
    if (!startScene(options_.scene, scene_, error_)) {
        std::cerr << "herorescue: " << error_ << '\n';
        return 2;
    }
    if (options_.script.empty()) return std::nullopt;
    if (!readScript(options_.script, script_, error_)) {
        std::cerr << "herorescue: " << error_ << '\n';
        return 2;
    }
    if (!script_.error.empty()) {
        std::cerr << script_.error << '\n';
        return 1;
    }
    return std::nullopt;
}

void GameRun::openWindow() {
    if (!options_.headless) {
        WindowConfig config;
        config.width = options_.width;
        config.height = options_.height;
        config.fullscreen = options_.fullscreen;
        config.vsync = !options_.noVsync;
        window_ = Window::open(config, error_);
        if (!window_) std::cout << "herorescue: " << error_ << "; running headless instead\n";
    }
    if (!window_) {
        // No one hears a headless run: sounds only move on.
        world_.system<engine::AudioMixer>().setOutput(std::make_shared<engine::NoAudioOutput>());
        // Headless, only a scripted session looks at what would be drawn.
        if (!options_.script.empty())
            world_.system<engine::RenderSystem>().setRenderer(std::make_unique<engine::NullRenderer>());
        engine::Random::seed(1);  // headless runs repeat exactly
        return;
    }
    // The autoplay in the window repeats the headless run.
    if (!options_.autoplay.empty()) engine::Random::seed(1);
    engine::Screen::setNative(window_->width(), window_->height());
    auto renderer = std::make_unique<GlRenderer>();
    renderer->setOverlays(std::make_shared<GameOverlays>());
    world_.system<engine::RenderSystem>().setRenderer(std::move(renderer));
    sound_ = SdlAudioOutput::open(error_);
    if (sound_) {
        world_.system<engine::AudioMixer>().setOutput(sound_);
    } else {
        engine::Log::warning(error_);
        world_.system<engine::AudioMixer>().setOutput(std::make_shared<engine::NoAudioOutput>());
    }
}

std::optional<int> GameRun::startAutoplay() {
    if (options_.autoplay.empty()) return std::nullopt;
    AutoplaySession::Config config;
    if (!parseAutoplayTarget(options_.autoplay, config.levels, error_)) {
        std::cerr << "herorescue: --autoplay: " << error_ << '\n';
        return 2;
    }
    config.linger = window_ ? kWindowLinger : 0.0;
    if (!options_.autoplayShots.empty()) {
        if (!window_) {
            std::cerr << "herorescue: --autoplay-shots: no window to take pictures of (the window did not open)\n";
            return 2;
        }
        std::error_code ec;
        std::filesystem::create_directories(options_.autoplayShots, ec);
        if (ec) {
            std::cerr << "herorescue: --autoplay-shots: cannot make the folder " << options_.autoplayShots << ": "
                      << ec.message() << '\n';
            return 2;
        }
        config.onMoment = [this](const LevelPick& level, const std::string& moment) {
            engine::Log::infof("autoplay: {}: {}", level.label(), moment);
            pendingShots_.push_back(momentShotFile(options_.autoplayShots, level, moment));
        };
    }
    autoplay_ = std::make_unique<AutoplaySession>(world_, std::move(config));
    // Headless, nothing looks at the pictures: the autoplay skips drawing them.
    if (!window_) world_.system<engine::RenderSystem>().setRenderer(nullptr);
    return std::nullopt;
}

std::optional<int> GameRun::loadFirstScene() {
    const engine::LoadReport first = engine::SceneManager::loadNow(scene_);
    if (first.ok) return std::nullopt;
    std::cerr << "herorescue: scene " << scene_ << " cannot start:\n" << first.text();
    return 1;
}

void GameRun::startScript() {
    if (options_.script.empty()) return;
    std::function<bool(const std::string&, std::string&)> shot;
    if (window_)
        shot = [this](const std::string& file, std::string&) {
            pendingShots_.push_back(file);
            return true;
        };
    runner_ = std::make_unique<ScriptRunner>(script_.commands, options_.script, world_, makeLiveHooks(world_, shot));
}

bool GameRun::stopBeforeFrame(long long frame) {
    if (engine::Application::quitRequested() || shotDone_) return true;
    if (runner_ && runner_->beforeFrame() != ScriptRunner::State::Running) return true;
    if (autoplay_ && autoplay_->beforeFrame() != AutoplaySession::State::Running) return true;
    if (frameLimit_ >= 0 && frame >= frameLimit_) return true;
    if (secondsLimit_ >= 0 && world_.time().unscaledTime + 1e-9 >= secondsLimit_) return true;
    return runner_ && world_.time().unscaledTime >= kScriptLimitSeconds;
}

void GameRun::drawFrame(long long frame) {
    if (!screenshotTaken_ && world_.time().unscaledTime >= options_.screenshotAt) {
        pendingShots_.push_back(options_.screenshot);
        screenshotTaken_ = true;
    }
    std::string shotError;
    for (const std::string& file : pendingShots_) {
        if (saveScreenshot(file, window_->width(), window_->height(), shotError))
            engine::Log::infof("screenshot {}", file);
        else
            std::cerr << "herorescue: " << shotError << '\n';
    }
    const bool shotNow = !pendingShots_.empty();
    pendingShots_.clear();
    window_->swap();
    frameRate_.swapped(std::chrono::steady_clock::now());
    if (frame == 0)
        engine::Log::infof(
            "first frame drawn {} ms after start",
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_).count());
    if (screenshotStops_ && screenshotTaken_ && shotNow) shotDone_ = true;
}

void GameRun::loop() {
    if (options_.frames) frameLimit_ = *options_.frames;
    if (options_.seconds) secondsLimit_ = *options_.seconds;
    screenshotStops_ =
        !options_.screenshot.empty() && !options_.frames && !options_.seconds && !runner_ && !autoplay_;
    if (!window_ && !runner_ && !autoplay_ && frameLimit_ < 0 && secondsLimit_ < 0)
        secondsLimit_ = kDefaultHeadlessSeconds;
    screenshotTaken_ = options_.screenshot.empty();

    InputRouter input(world_);
    input.setOverlayPress([this](glm::vec2 p) {
        const glm::vec2 screen(engine::Screen::width(), engine::Screen::height());
        const OverlayHit hit = GameOverlays::overlayHit(world_, p, screen);
        return hit && GameOverlays::press(world_, hit);
    });
    Uint64 last = window_ ? SDL_GetPerformanceCounter() : 0;
    for (long long frame = 0; !stopBeforeFrame(frame); ++frame) {
        if (!window_) {
            world_.step(options_.dt);
            continue;
        }
        if (!window_->pump([&](const SDL_Event& e) { input.handle(e, window_->sdl()); })) break;
        if (sound_) sound_->setPaused(!window_->focused());
        engine::Screen::setNative(window_->width(), window_->height());
        const Uint64 now = SDL_GetPerformanceCounter();
        // A scripted session and the autoplay step the fixed frame time in
        // the window too, so what they check happens at the same game time
        // however busy the machine is (the autoplay repeats its headless
        // run); a player's game follows the clock.
        const double dt = runner_ || autoplay_ ? options_.dt
                                  : std::min(kLongestFrame, static_cast<double>(now - last) /
                                                                static_cast<double>(SDL_GetPerformanceFrequency()));
        last = now;
        world_.step(dt);
        drawFrame(frame);
    }
    if (!options_.screenshot.empty() && !window_) std::cout << "herorescue: --screenshot skipped (headless)\n";
    // GL objects go while their context is still current.
    world_.system<engine::RenderSystem>().setRenderer(nullptr);
    frameRate_.report();
    if (auto mb = engine::SystemInfo::peakResidentMB()) engine::Log::infof("peak resident memory {:.1f} MB", *mb);
}

int GameRun::report() {
    if (runner_) {
        for (const auto& note : runner_->notes()) std::cout << note << '\n';
        switch (runner_->state()) {
            case ScriptRunner::State::Failed: std::cerr << runner_->failure() << '\n'; return 1;
            case ScriptRunner::State::Running:
                std::cerr << options_.script << ": stopped before its end (" << runner_->passed() << " lines passed)\n";
                return 1;
            case ScriptRunner::State::Passed: std::cout << runner_->passed() << " passed, 0 failed\n"; return 0;
        }
    }
    if (autoplay_) {
        std::cout << autoplay_->report();
        if (autoplay_->state() == AutoplaySession::State::Running) {
            std::cout << "herorescue: the autoplay was stopped before its last level\n";
            return 1;
        }
        return autoplay_->allPassed() ? 0 : 1;
    }
    std::cout << "herorescue: ran " << world_.time().frameCount << " frames (" << world_.time().unscaledTime
              << " s of game time)\n";
    return 0;
}

}  // namespace

int runGame(const Options& options) {
    GameRun run(options);
    if (auto stop = run.startServices()) return *stop;
    if (auto stop = run.readStartSceneAndScript()) return *stop;
    run.openWindow();
    if (auto stop = run.startAutoplay()) return *stop;
    if (auto stop = run.loadFirstScene()) return *stop;
    run.startScript();
    run.loop();
    return run.report();
}

}  // namespace app
