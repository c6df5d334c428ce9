// The simulated ad network and the analytics service under load: a frame
// with banners up and loads under way, and logging events.
#include "packages/adsdk/AdNetwork.h"
#include "packages/adsdk/BannerView.h"
#include "packages/adsdk/InterstitialAd.h"
#include "packages/analytics/AnalyticsService.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

using namespace engine;
using namespace packages;

namespace {

// Every frame: one interstitial request, ten banners on screen being listed
// for drawing, and the deliveries of the loads made half a second earlier.
void FrameWithTenBannersAndALoadPerFrame(benchmark::State& state) {
    World world;
    AdNetwork& net = world.system<AdNetwork>();
    net.initialize([](const InitializationStatus&) {});
    world.runFrames(60, 1.0 / 60);
    std::vector<std::unique_ptr<BannerView>> banners;
    for (int i = 0; i < 10; ++i) {
        banners.push_back(std::make_unique<BannerView>("unit-banner", AdSize::Banner(), AdPosition::Bottom));
        banners.back()->LoadAd(AdRequest{});
    }
    std::shared_ptr<InterstitialAd> held;
    for (auto _ : state) {
        InterstitialAd::Load("unit-inter", AdRequest{},
                             [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError>) { held = std::move(ad); });
        world.step(1.0 / 60);
        benchmark::DoNotOptimize(net.banners().size());
    }
}
BENCHMARK(FrameWithTenBannersAndALoadPerFrame)->Unit(benchmark::kMicrosecond);

void LogEventInMemory(benchmark::State& state) {
    AnalyticsService service("bench");
    int i = 0;
    for (auto _ : state) service.LogEvent((++i & 1) ? "LoadInter_1" : "ShowInter_1");
}
BENCHMARK(LogEventInMemory);

void LogEventToFile(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("hr-analytics-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        AnalyticsService service("bench");
        service.attachDataDir(dir);
        for (auto _ : state) service.LogEvent("Success_Level_City_Level_3");
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(LogEventToFile);

}  // namespace
