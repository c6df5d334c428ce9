#pragma once
// The play scene of a rescue level, made in code, for the level start, result
// flow and HUD tests: a ready ad manager on the simulated network, the result
// controller with its panels and level label, and the rescue level controller
// as the scene has it — created disabled (its creation has run; enabling it
// starts the level, as the mode set-up does). Around it: the robot with its
// guide arrow, the on-foot orbit camera, an ambulance standing in the scene
// (tagged "Vehicle", so a look-up by tag finds it before any copy), four
// ambulance templates with arrow and lights, the zone templates with their
// tags, one music object per level, a flying ambulance controller and the
// level entries. Entry i has its points at x = 100 i, so reading the wrong
// entry lands somewhere else.
#include "../ads/ads_manager_fixture.h"
#include "rescue_scene_builder.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/Progress.h"
#include "game/rescue/AmbulanceArrow.h"
#include "game/rescue/AmbulanceController.h"
#include "game/rescue/FlyingCarController.h"
#include "game/rescue/GameManager.h"
#include "game/rescue/RobotController.h"
#include "game/rescue/VehilcePlacedInCityScript.h"
#include "game/stunt/StuntGameManager.h"
#include "game/ui/Ui_Handler.h"
#include "packages/character/OrbitCamera.h"

#include <glm/gtc/epsilon.hpp>

#include <memory>
#include <string>
#include <vector>

namespace spinetest {

using namespace engine;
using namespace packages;
using namespace game;

using rescuescene::near;
using rescuescene::sameRotation;

// Where entry i puts things.
inline glm::vec3 startOf(int i) { return {100.0f * static_cast<float>(i), 0.0f, 0.0f}; }
inline glm::vec3 accidentOf(int i) { return {100.0f * static_cast<float>(i), 0.0f, 50.0f}; }
inline glm::vec3 hospitalOf(int i) { return {100.0f * static_cast<float>(i), 0.0f, -50.0f}; }
inline glm::vec3 firstWorkOf(int i) { return {100.0f * static_cast<float>(i) + 5.0f, 0.0f, 10.0f}; }
inline float yawOf(int i) { return 10.0f * static_cast<float>(i); }
inline std::string instructionOf(int i) { return "Instruction of level " + std::to_string(i); }
inline std::string driveLineOf(int i) { return "Drive to the accident " + std::to_string(i); }
inline std::string walkLineOf(int i) { return "Walk to the patient " + std::to_string(i); }

// What the ad manager has been asked for, read from its log lines and its
// interstitial load counter.
struct AdCalls {
    int interstitialShows = 0;
    int mediumShows = 0;
    int mediumHides = 0;
    int customSmallHides = 0;
    int smallShows = 0;
    int smallLoads = 0;
    int interstitialLoads = 0;

    static AdCalls now() {
        AdCalls c;
        c.interstitialShows = Log::count("GG >> Admob:iad:ShowCall");
        c.mediumShows = Log::count("GG >> Admob:MediumBanner:ShowCall");
        c.mediumHides = Log::count("GG >> Admob:mediumbanner:Hide");
        c.customSmallHides = Log::count("GG >> Admob:CustomSmallBanner:Hide");
        c.smallShows = Log::count("GG >> Admob:smallBanner:ShowCall");
        c.smallLoads = Log::count("GG >> Admob:smallBanner:LoadRequest");
        c.interstitialLoads = PlayerPrefs::GetInt("LoadInter");
        return c;
    }
    AdCalls since(const AdCalls& b) const {
        return {interstitialShows - b.interstitialShows, mediumShows - b.mediumShows, mediumHides - b.mediumHides,
                customSmallHides - b.customSmallHides,   smallShows - b.smallShows,   smallLoads - b.smallLoads,
                interstitialLoads - b.interstitialLoads};
    }
};

struct PlayWorld : AdsManagerFixture {
    AdmobAdsManager* ads = nullptr;
    Ui_Handler* ui = nullptr;
    Text* levelLabel = nullptr;
    GameManager* game = nullptr;
    GameObject* robot = nullptr;
    AmbulanceArrow* robotArrow = nullptr;
    OrbitCamera* orbit = nullptr;
    GameObject* sceneAmbulance = nullptr;
    GameObject* sceneLights = nullptr;
    FlyingCarController* fly = nullptr;
    GameObject* rewardPanel = nullptr;
    std::vector<GameObject*> vehicleTemplates;
    TexturePtr soundOn = texture("SoundOn");
    TexturePtr soundOff = texture("SoundOff");
    TexturePtr instrumentImg = texture("Instrument");

    void SetUp() override {
        AdsManagerFixture::SetUp();
        clearStatics();
    }
    void TearDown() override {
        world.reset();
        clearStatics();
        AdsManagerFixture::TearDown();
    }
    static void clearStatics() {
        GameManager::instance.reset();
        Ui_Handler::instance.reset();
        StuntGameManager::instance.reset();
        RobotController::instance.reset();
        Ui_Handler::ModecheckPanal = 0;
        Ui_Handler::LevelSelectioncheckPanal = 0;
        VehilcePlacedInCityScript::VehicleIndex = 0;
    }

    static TexturePtr texture(const std::string& name) {
        return std::make_shared<Texture>(name, 1, 1, std::vector<std::uint8_t>(4, 255));
    }

    rescuescene::SceneBuilder scene() { return rescuescene::SceneBuilder(*world); }

    GameObject& shown(const std::string& name, Transform* parent = nullptr) {
        return scene().object(name, parent ? &parent->gameObject() : nullptr);
    }
    GameObject& hidden(const std::string& name, Transform* parent = nullptr) {
        return scene().object(name, parent ? &parent->gameObject() : nullptr, false);
    }
    GameObject& pointAt(const std::string& name, const glm::vec3& position, float yaw) {
        return scene().pointAt(name, position, {0.0f, yaw, 0.0f});
    }
    GameObject& zoneTemplate(const std::string& name, const std::string& tag) {
        return scene().zoneTemplate(name, tag);
    }

    // The stored mode and its level key.
    static void store(int mode, int level) {
        PlayerPrefs::SetInt("Mode", mode);
        const auto m = static_cast<GameMode>(mode);
        PlayerPrefs::SetInt(Progress::levelKey(m), level);
    }

    // The whole play scene; the rescue controller is created but not enabled.
    void buildPlayScene(int entries = GameManager::kLevelEntries, int vehicles = 4) {
        ads = &readyManager();
        rewardPanel = &hidden("RewardedLoadingPanel");
        ads->LoadingForRewardPanal = rewardPanel;
        buildResultController();
        buildRescueController(entries, vehicles);
        ui->game = game;
    }

    void buildResultController() {
        ui = &scene().resultController("UiHandler", false);
        ui->Banner = &shown("BannerArea");
        levelLabel = shown("LevelNo").AddComponent<Text>();
        ui->levelNo = levelLabel;
    }

    void buildRescueController(int entries, int vehicles) {
        auto s = scene();
        game = &s.rescueController(rescuescene::ControllerStart::AsTheSceneHasIt);

        auto r = s.robot(*game, false);
        robot = r.object;
        robotArrow = &s.robotArrow(r);

        GameObject& camera = hidden("PlayerCamera");
        orbit = camera.AddComponent<OrbitCamera>();
        game->PlayerCamera = &camera;
        game->VehicleCamera = &hidden("VehicleCamera");
        game->VehicleCanvas = &hidden("VehicleCanvas");
        s.onFootControls(*game, false, false);
        game->TouchPad = &hidden("TouchPad");
        game->VehicleMinimap = &hidden("Minimap");
        buildPanelsAndButtons();

        auto& sceneController = s.ambulance(game, "SceneAmbulance");
        sceneAmbulance = &sceneController.gameObject();
        sceneLights = &hidden("Lights", &sceneAmbulance->transform());
        sceneController.lights = sceneLights;

        vehicleTemplates = s.ambulanceTemplates(*game, vehicles);
        game->AccidentCollider = &zoneTemplate("AccidentZone", "PickCollider");
        s.hospitalZone(*game);
        game->WorkingCollider = &zoneTemplate("WorkingZone", "WorkingCollider");
        game->VlcCollider = &zoneTemplate("PlacingZone", "VlcCollider");

        for (int i = 0; i < GameManager::kLevelEntries; ++i) game->Audios.push_back(&hidden("Music" + std::to_string(i)));

        fly = shown("FlyingCar").AddComponent<FlyingCarController>();
        fly->MianFlyingAmbulance = &hidden("FlyingAmbulance");
        game->flyController = fly;

        s.levelEntries(*game, entries, [this](int i) { return makeEntry(i); });

        game->gameObject().SetActive(true);  // creation: reads the chosen ambulance, finds the ad service
    }

    // The instruction and working panels, the texts, the instrument and
    // siren buttons with their images, and the siren.
    void buildPanelsAndButtons() {
        game->InstructionPannel = &hidden("InstructionPanel");
        game->Workingpannel = &hidden("WorkingPanel");
        game->fadingPanel = &hidden("FadingPanel");
        game->skipbutton = &shown("SkipButton");
        game->InstructionText = shown("InstructionText").AddComponent<Text>();
        game->WorkingText = shown("StepLine").AddComponent<Text>();
        game->instrumentBt = shown("InstrumentButton").AddComponent<Image>();
        game->instrumentImg = instrumentImg;
        game->ambulanceBt = shown("SirenButton").AddComponent<Image>();
        game->soundOn = soundOn;
        game->soundOff = soundOff;
        auto* siren = shown("Siren").AddComponent<AudioSource>();
        siren->playOnAwake = false;
        siren->loop = true;
        siren->clip = std::make_shared<AudioClip>(AudioClip{"siren", 8000, 1, std::vector<float>(8000, 0.0f)});
        game->ambulanceSoundClip = siren;
    }

    AmbulanceLevels makeEntry(int i) {
        const std::string n = std::to_string(i);
        AmbulanceLevels e;
        e.Name = "Level " + n;
        e.VehiclePoint = &pointAt("Start" + n, startOf(i), yawOf(i));
        e.PatientPoint = &pointAt("Accident" + n, accidentOf(i), 0.0f);
        e.HospitalPoint = &pointAt("Hospital" + n, hospitalOf(i), 90.0f);
        e.WorkingPoints = {&pointAt("Work" + n, firstWorkOf(i), 45.0f)};
        e.WorkingText = {driveLineOf(i), walkLineOf(i)};
        e.levelInstruction = instructionOf(i);
        e.levelinstructionsound = &hidden("Voice" + n);
        e.CutScene = &hidden("CutScene" + n);
        e.GamePlayObject = &hidden("Content" + n);
        e.WayToPick = &hidden("WayToPick" + n);
        e.WaytoDrop = &hidden("WayToDrop" + n);
        e.CallButton = &shown("CallButton" + n);
        e.Timer = 60.0f + static_cast<float>(i);
        return e;
    }

    AmbulanceLevels& entry(int levelCount) { return game->_ambulanceLevels.at(static_cast<std::size_t>(levelCount)); }
    GameObject& music(int i) { return *game->Audios.at(static_cast<std::size_t>(i)); }

    // The mode set-up's part: the controller is enabled and its first frame runs.
    void startLevel() {
        game->setEnabled(true);
        frames(1);
    }

    // The stunt level controller of Mega Ramp mode with its car (a rigid body).
    StuntGameManager* addStuntController(int currentLevel, std::vector<float> times = {}) {
        GameObject& go = shown("StuntGameManager");
        auto* stunt = go.AddComponent<StuntGameManager>();
        stunt->currentLevel = currentLevel;
        stunt->time = std::move(times);
        GameObject& car = shown("StuntCar");
        car.AddComponent<Rigidbody>();
        // The stored car (0 unless a test stores another) is cars[0].
        stunt->cars = {&car};
        stunt->mainCar = &car;
        return stunt;
    }

    int events(const std::string& name) const { return analytics.count(name); }
};

}  // namespace spinetest
