// Saving the preferences store: writing the file is linear in the number of
// keys, so a store far larger than the game writes still saves in time.
#include "engine/prefs/PrefsFile.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

engine::PrefsData storeOf(int keys) {
    engine::PrefsData d;
    for (int i = 0; i < keys; ++i) {
        const std::string k = "key" + std::to_string(i);
        d.ints[k] = i;
        if (i % 4 == 0) d.floats[k] = static_cast<float>(i) * 0.25f;
        if (i % 8 == 0) d.texts[k] = "value " + k;
    }
    return d;
}

void BM_EncodePrefs(benchmark::State& state) {
    const engine::PrefsData d = storeOf(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = engine::encodePrefs(d);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EncodePrefs)->Arg(1000)->Arg(20000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_DecodePrefs(benchmark::State& state) {
    const std::string text = engine::encodePrefs(storeOf(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        std::string problem;
        auto d = engine::decodePrefs(text, problem);
        benchmark::DoNotOptimize(d);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DecodePrefs)->Arg(1000)->Arg(20000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
