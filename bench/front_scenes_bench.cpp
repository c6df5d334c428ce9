// Loading each front-end scene headless, as a scene change does: the file
// read, its objects created and enabled, and the first frame (in which the
// vehicle screen builds its turntable models from the ambulance templates).
// The goal is under 20 ms a scene.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scenes/SceneManager.h"
#include "game/ads/AdmobAdsManager.h"

namespace {

void BM_LoadFrontScene(benchmark::State& state) {
    const int index = static_cast<int>(state.range(0));
    auto prefs = engine::PrefsStore::inMemory();
    engine::PlayerPrefs::use(prefs.get());
    engine::World world;
    engine::PlayerPrefs::SetInt("Mode", 1);
    for (auto _ : state) {
        const engine::LoadReport r = engine::SceneManager::loadNow(index);
        if (!r.ok) state.SkipWithError("the scene didn't load");
        world.step(1.0 / 60.0);
        engine::Log::clear();
    }
    game::AdmobAdsManager::resetStatics();
    engine::PlayerPrefs::use(nullptr);
}

}  // namespace

BENCHMARK(BM_LoadFrontScene)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
