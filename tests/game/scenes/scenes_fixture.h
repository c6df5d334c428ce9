#pragma once
// A small play scene for the opening-scene tests: a ready ad manager on the
// simulated network and a rescue level controller that is live (its
// `instance` set, its own first frame never run) with an instruction panel,
// its text and three level entries, each with its instruction and its
// spoken instruction object. What the ad manager was asked for is read from
// its log lines.
#include "../ads/ads_manager_fixture.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/rescue/GameManager.h"

#include <memory>
#include <string>
#include <vector>

namespace scenestest {

using namespace engine;
using namespace packages;
using namespace game;

inline std::string instructionOf(int i) { return "Rescue instruction " + std::to_string(i); }

struct ScenesWorld : AdsManagerFixture {
    AdmobAdsManager* ads = nullptr;
    GameManager* game = nullptr;
    GameObject* panel = nullptr;
    Text* panelText = nullptr;
    std::vector<GameObject*> voices;  // levelinstructionsound of each entry

    void SetUp() override {
        AdsManagerFixture::SetUp();
        GameManager::instance.reset();
        Time::setTimeScale(1.0f);
    }
    void TearDown() override {
        world.reset();
        GameManager::instance.reset();
        Time::setTimeScale(1.0f);
        AdsManagerFixture::TearDown();
    }

    GameObject& shown(const std::string& name, Transform* parent = nullptr) {
        return world->createObject(name, parent);
    }
    GameObject& hidden(const std::string& name, Transform* parent = nullptr) {
        GameObject& go = world->createObject(name, parent);
        go.SetActive(false);
        return go;
    }

    // The ad manager and the live controller on level `levelCount`.
    void buildController(int levelCount = 1) {
        ads = &readyManager();
        GameObject& go = shown("GameManager");
        game = go.AddComponent<GameManager>();
        game->setEnabled(false);  // its level start is not under test
        panel = &hidden("InstructionPanel");
        game->InstructionPannel = panel;
        panelText = shown("InstructionText").AddComponent<Text>();
        game->InstructionText = panelText;
        for (int i = 0; i < 3; ++i) {
            AmbulanceLevels entry;
            entry.levelInstruction = instructionOf(i);
            voices.push_back(&hidden("Voice" + std::to_string(i)));
            entry.levelinstructionsound = voices.back();
            game->_ambulanceLevels.push_back(entry);
        }
        game->LevelCount = levelCount;
        GameManager::instance = game;
    }

    // Runs frames of 1/60 s for `seconds` of scaled game time.
    void runScaled(double seconds) {
        const int n = static_cast<int>(seconds * 60.0 / Time::timeScale() + 0.5);
        frames(n);
    }

    static int interstitials() { return engine::Log::count("GG >> Admob:iad:ShowCall"); }
    static int mediumBanners() { return engine::Log::count("GG >> Admob:MediumBanner:ShowCall"); }

    // A silent clip of `seconds`, for sources and dialogue fields.
    static AudioClipRef clip(const std::string& name, float seconds = 1.0f) {
        return std::make_shared<AudioClip>(
            AudioClip{name, 8000, 1, std::vector<float>(static_cast<std::size_t>(8000 * seconds), 0.0f)});
    }
    AudioSource& source(const std::string& name, float volume = 1.0f) {
        auto* s = shown(name).AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->clip = clip(name);
        s->volume = volume;
        return *s;
    }
    // A character with an animator, hidden or shown.
    GameObject& character(const std::string& name, bool active = true) {
        GameObject& go = active ? shown(name) : hidden(name);
        go.AddComponent<Animator>();
        return go;
    }
    static int callOf(GameObject* go) { return go->GetComponent<Animator>()->GetInteger("Call"); }
};

}  // namespace scenestest
