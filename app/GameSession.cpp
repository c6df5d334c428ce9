#include "app/GameSession.h"

#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scenes/SceneManager.h"

#include <cmath>
#include <iostream>

namespace app {

namespace {
constexpr double kDefaultHeadlessSeconds = 10.0;
}

int runGame(const Options& options) {
    engine::Log::setVerbose(options.verbose);
    const std::filesystem::path dataDir = options.dataDir.empty() ? engine::defaultDataDir() : std::filesystem::path(options.dataDir);
    std::string error;
    if (!engine::ensureDataDir(dataDir, error)) {
        std::cerr << "herorescue: " << error << '\n';
        return 2;
    }
    engine::Log::attachFile((dataDir / "log.txt").string());
    engine::Log::infof("herorescue {} starting; data folder {}", HR_VERSION, dataDir.string());

    auto prefs = engine::PrefsStore::open(dataDir);
    engine::PlayerPrefs::use(prefs.get());

    if (!options.headless)
        std::cout << "herorescue: the window is not built yet; running the headless loop instead\n";

    engine::World world;
    const engine::LoadReport first = engine::SceneManager::loadNow(0);
    if (!first.ok) {
        std::cerr << "herorescue: the first scene cannot start:\n" << first.text();
        engine::PlayerPrefs::use(nullptr);
        return 1;
    }
    long long frames = 0;
    if (options.frames)
        frames = *options.frames;
    else
        frames = std::llround((options.seconds ? *options.seconds : kDefaultHeadlessSeconds) / options.dt);
    for (long long i = 0; i < frames && !engine::Application::quitRequested(); ++i) world.step(options.dt);

    std::cout << "herorescue: ran " << world.time().frameCount << " frames (" << world.time().unscaledTime
              << " s of game time)\n";
    engine::PlayerPrefs::use(nullptr);
    return 0;
}

}  // namespace app
