#pragma once
// A world for the front-end screens: the ad network and a ready ad manager
// with its rewarded loading panel (as the shipped template has it), small
// helpers to build a screen's objects, and the way a player earns a
// rewarded test ad (the panel fills, the ad shows, it runs to the end).
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/GDPRS.h"
#include "game/ads/LoadingDelay.h"
#include "game/ads/StartImagecontroller.h"
#include "game/ui/Ui_Handler.h"

#include "game/ads/ads_manager_fixture.h"

#include <string>
#include <vector>

struct FrontEndFixture : AdsManagerFixture {
    std::vector<std::string> opened;  // web addresses the game opened

    void SetUp() override {
        AdsManagerFixture::SetUp();
        engine::Application::clearOpenedUrls();
        engine::Application::setUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        game::Ui_Handler::ModecheckPanal = game::Ui_Handler::LevelSelectioncheckPanal = 0;
        game::GDPRS::instance.reset();
        game::StartImagecontroller::firstcount = false;
    }
    void TearDown() override {
        engine::Application::setUrlOpener(nullptr);
        engine::Application::clearOpenedUrls();
        AdsManagerFixture::TearDown();
    }

    engine::GameObject& make(const std::string& name, engine::GameObject* parent = nullptr, bool active = true) {
        engine::GameObject& go = world->createObject(name, parent ? &parent->transform() : nullptr);
        go.SetActive(active);
        return go;
    }
    engine::Text& textOn(const std::string& name) { return *make(name).AddComponent<engine::Text>(); }
    static bool on(const engine::GameObject& go) { return go.activeSelf(); }
    static bool on(const engine::Handle<engine::GameObject>& go) { return go && go->activeSelf(); }

    // A ready manager whose rewarded loading panel (inactive) is a child.
    game::AdmobAdsManager& managerWithPanel() {
        game::AdmobAdsManager& m = addManager();
        engine::GameObject& panel = make("RewardLoading", &m.gameObject(), false);
        loadingPanel(panel).IsRewardVideo = true;
        m.LoadingForRewardPanal = &panel;
        settle();
        return m;
    }
    // A loading panel's behaviour with its bar and read-out.
    game::LoadingDelay& loadingPanel(engine::GameObject& panel) {
        auto* delay = panel.AddComponent<game::LoadingDelay>();
        engine::GameObject& bar = make("Bar", &panel);
        delay->SliderBar = bar.AddComponent<engine::Image>();
        delay->SliderBar->setFillAmount(0.0f);  // as the panels are authored
        delay->loadingText = make("Percent", &panel).AddComponent<engine::Text>();
        return *delay;
    }
    float fill(const game::LoadingDelay& panel) const { return panel.SliderBar->fillAmount(); }

    // A rewarded ad loaded and ready before the request (the panel then runs fast).
    void rewardedReady() {
        game::AdmobAdsManager::Instance->LoadRewardedVideo();
        settle();
        ASSERT_TRUE(game::AdmobAdsManager::Instance->IsRewardedAdReady());
    }
    // Runs until a full-screen ad shows (up to `seconds`), then watches it
    // to the end; false when none showed.
    bool watchRewardedAd(double seconds = 25.0) {
        for (double t = 0; t < seconds; t += kFrame) {
            frames(1);
            if (net().showing()) {
                net().closeShowing(true);  // closes once its countdown has run
                for (double w = 0; w < 10.0 && net().showing(); w += kFrame) frames(1);
                frames(2);
                return true;
            }
        }
        return false;
    }
};
