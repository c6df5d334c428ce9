#pragma once
// A world with the simulated ad network, a fresh start of the ad statics,
// its own analytics and a device with 2048 MB, for the ad manager tests.
#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "game/ads/AdClock.h"
#include "game/ads/AdmobAdsManager.h"
#include "packages/adsdk/AdNetwork.h"
#include "packages/adsdk/AppOpenAd.h"
#include "packages/adsdk/BannerView.h"
#include "packages/adsdk/InterstitialAd.h"
#include "packages/adsdk/RewardedAd.h"
#include "packages/analytics/AnalyticsService.h"

#include "packages/adsdk/ad_sim_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

struct AdsManagerFixture : AdSimFixture {
    packages::AnalyticsService analytics{"ads-test"};

    void SetUp() override {
        AdSimFixture::SetUp();
        game::AdmobAdsManager::resetStatics();
        game::AdClock::reset();
        engine::Screen::reset();
        engine::SystemInfo::setSystemMemoryOverride(2048);
        packages::AnalyticsService::setCurrent(&analytics);
        settings.set("ads.init_latency", 0.1);
        settings.set("ads.load_latency", 0.5);
    }
    void TearDown() override {
        AdSimFixture::TearDown();
        packages::AnalyticsService::setCurrent(nullptr);
        engine::SystemInfo::setSystemMemoryOverride(std::nullopt);
        game::AdClock::reset();
        engine::Screen::reset();
        game::AdmobAdsManager::resetStatics();
    }

    packages::AdNetwork& net() { return world->system<packages::AdNetwork>(); }
    int requests(packages::AdFormat f) { return net().requestCount(f); }

    // A manager on its own object; its creation has run, its first frame not yet.
    game::AdmobAdsManager& addManager(const std::string& name = "AdsManager") {
        engine::GameObject& go = world->createObject(name);
        return *go.AddComponent<game::AdmobAdsManager>();
    }
    // Long enough for initialization and every load it starts.
    void settle() { world->runSeconds(2.0, kFrame); }
    // A manager whose initialization and first loads have finished.
    game::AdmobAdsManager& readyManager() {
        auto& m = addManager();
        settle();
        return m;
    }
    // A game started again on the same preferences: a new world, a fresh
    // start of the statics and an empty log.
    void restartGame() {
        AdSimFixture::restartGame();
        game::AdmobAdsManager::resetStatics();
        engine::Log::clear();
    }

    static int linesEqualTo(const std::string& text) {
        const auto& lines = engine::Log::lines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), text));
    }
    static bool logged(const std::string& text) { return linesEqualTo(text) > 0; }
    // Index of the first line equal to `text` at or after `from`, or -1.
    static int lineIndex(const std::string& text, int from = 0) {
        const auto& lines = engine::Log::lines();
        for (int i = from; i < static_cast<int>(lines.size()); ++i)
            if (lines[i] == text) return i;
        return -1;
    }
    std::vector<std::string> eventNames() const {
        std::vector<std::string> out;
        for (const auto& e : analytics.events()) out.push_back(e.name);
        return out;
    }
};
