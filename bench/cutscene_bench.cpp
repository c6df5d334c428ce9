// A frame of the play scene while a City opening scene plays, headless:
// City level 1's crash (its cars on their paths, the crash trigger, smoke)
// and City level 6's (the helicopter, the police cars, the fire). Each
// iteration runs one frame of 1/60 s at the scenes' double speed; the scene
// restarts when its call button shows. The goal is well under a frame
// budget of 16 ms, so that the opening does not cost more than play.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scenes/SceneManager.h"
#include "game/rescue/GameManager.h"

using namespace engine;

namespace {

void openingFrame(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    auto prefs = PrefsStore::inMemory();
    PlayerPrefs::use(prefs.get());
    PlayerPrefs::SetInt("Mode", 1);
    PlayerPrefs::SetInt("CurrentLevel", level);
    PlayerPrefs::SetInt("LevelLock", level);
    auto world = std::make_unique<World>();
    auto start = [&] {
        if (!SceneManager::loadNow(4).ok) state.SkipWithError("the play scene does not load");
        world->step(1.0 / 60.0);
    };
    start();
    for (auto _ : state) {
        world->step(1.0 / 60.0);
        game::GameManager* gm = game::GameManager::instance.get();
        game::AmbulanceLevels* entry = gm ? gm->level() : nullptr;
        if (entry && entry->CallButton && entry->CallButton->activeInHierarchy()) {
            state.PauseTiming();
            start();
            state.ResumeTiming();
        }
        Log::clear();
    }
    world.reset();
    PlayerPrefs::use(nullptr);
}
BENCHMARK(openingFrame)->Arg(0)->Arg(5)->Unit(benchmark::kMicrosecond);

}  // namespace
