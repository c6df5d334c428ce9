#pragma once
// A rescue level built in code for the action-button tests: the level
// controller (enabled, so its own frame runs the gauges; with no mode stored
// its first frame starts no level), the robot with an animator, four
// instruments (each with its water jet as child 0) and a carried patient per
// level, a parked ambulance (kinematic body, player input off) with its
// stretcher, doors, arrow, patients and stored instruments, the on-foot
// controls, the working panel, the gauge, the sounds, the minimap and 20 level
// entries whose props are fires (a particle system and flames as child 0).
//
// Counter values: the tests start the step counter at kNoRow, a value no
// level's script has a row for, so NextWorking only counts and the tests see
// the actions' own effects.
#include "rescue_scene_builder.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Image.h"
#include "game/rescue/AmbulanceArrow.h"
#include "game/rescue/AmbulanceController.h"
#include "game/rescue/GameManager.h"
#include "game/rescue/RobotController.h"
#include "packages/minimap/Minimap.h"
#include "packages/vehicle/VehicleController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace actionstest {

using namespace engine;
using namespace packages;
using namespace game;
using rescuescene::kDt;
using rescuescene::sameRotation;
using rescuescene::wrap360;

constexpr int kNoRow = 40;
constexpr int kInstruments = 4;
constexpr float kFireLifetime = 5.0f;
constexpr int kFireMaxParticles = 1000;

struct ActionsWorld : rescuescene::OwnWorld {
    GameManager* game = nullptr;
    GameObject* player = nullptr;
    Animator* robotAnim = nullptr;
    RobotController* robot = nullptr;
    GameObject* van = nullptr;
    AmbulanceController* ambulance = nullptr;
    Animator* stretcher = nullptr;
    Animator* vanDoor = nullptr;
    Rigidbody* body = nullptr;
    VehicleController* car = nullptr;
    AmbulanceArrow* vanArrow = nullptr;
    Image* gauge = nullptr;
    AudioSource* lockSound = nullptr;
    AudioSource* greatJob = nullptr;
    Minimap* minimap = nullptr;

    void build() {
        openWorld();
        auto s = scene();

        game = &s.rescueController(rescuescene::ControllerStart::Running);
        buildRobot(s);
        buildAmbulance(s);

        s.onFootControls(*game, true, false);
        game->PlayerCamera = &obj("PlayerCamera");
        game->TouchPad = &obj("TouchPad");
        game->VehicleCamera = &obj("VehicleCamera", nullptr, false);
        game->VehicleCanvas = &obj("VehicleCanvas", nullptr, false);
        GameObject& map = obj("VehicleMinimap", nullptr, false);
        minimap = map.AddComponent<Minimap>();
        game->VehicleMinimap = &map;
        game->Workingpannel = &obj("WorkingPanel", nullptr, false);
        game->fadingPanel = &obj("FadingPanel", nullptr, false);
        s.actionButtons(*game,
                        std::initializer_list<rescuescene::ObjectField>{
                            &GameManager::Pullbutton, &GameManager::OpenVanDoor, &GameManager::PickInstrument,
                            &GameManager::CuttingButton, &GameManager::pickpatient, &GameManager::StraitcherButton,
                            &GameManager::DoorButton, &GameManager::StandtoSitButton, &GameManager::PumpHeartButton,
                            &GameManager::StandUpButton, &GameManager::ActiveSprayButton,
                            &GameManager::SprayingButton, &GameManager::VlcButton},
                        [](std::size_t) { return std::string("Button"); });
        buildGaugeAndSounds();

        s.hospitalZone(*game);
        s.levelEntries(*game, GameManager::kLevelEntries, [this](int level) { return entry(level); });

        world->step(kDt);  // first frames: the controller and the robot publish themselves
    }

    // The robot with an animator, four instruments (each with its water jet
    // as child 0) and a carried patient per level.
    void buildRobot(rescuescene::SceneBuilder& s) {
        auto r = s.robot(*game, true, [this](GameObject& go) {
            go.transform().setEulerAngles({0.0f, 30.0f, 0.0f});
            robotAnim = go.AddComponent<Animator>();
        });
        player = r.object;
        robot = r.controller;
        s.instruments(r, kInstruments, "Jet");
        s.carriedPatients(r, "Carried", false);
        RobotController::instance = robot;
    }

    // The parked ambulance: kinematic body, player input off, its stretcher,
    // doors, arrow (off), a lying patient per level and stored instruments.
    void buildAmbulance(rescuescene::SceneBuilder& s) {
        ambulance = &s.ambulance(game, "Ambulance", "Vehicle", [this](GameObject& go) {
            go.transform().setEulerAngles({0.0f, 10.0f, 0.0f});
            body = go.AddComponent<Rigidbody>();
            body->setIsKinematic(true);
            car = go.AddComponent<VehicleController>();
            car->setCanControl(false);
        });
        van = &ambulance->gameObject();
        GameObject& bed = obj("Stretcher", van);
        stretcher = bed.AddComponent<Animator>();
        ambulance->Straitcher = &bed;
        vanDoor = obj("Door", van).AddComponent<Animator>();
        ambulance->doors.emplace_back(vanDoor);
        vanArrow = &s.ambulanceArrow(*ambulance, "AmbulanceArrow", false);
        for (int level = 0; level < GameManager::kLevelEntries; ++level)
            ambulance->Patients.emplace_back(&obj("Lying" + std::to_string(level), van, false));
        for (int i = 0; i < kInstruments; ++i)
            ambulance->AmbulanceObjects.emplace_back(&obj("Stored" + std::to_string(i), van));
    }

    void buildGaugeAndSounds() {
        GameObject& gaugeObject = obj("ActionGauge", nullptr, false);
        gauge = gaugeObject.AddComponent<Image>();
        gauge->type = ImageType::Filled;
        gauge->setFillAmount(0.0f);
        game->ParkingImage = gauge;

        auto clip = std::make_shared<AudioClip>();
        clip->name = "Amazing";
        clip->samples.assign(44100, 0.1f);
        game->amazingClip = clip;
        greatJob = obj("GreatJob").AddComponent<AudioSource>();
        greatJob->playOnAwake = false;
        game->GreatJobaudio = greatJob;
        lockSound = obj("OpenLockSound").AddComponent<AudioSource>();
        lockSound->playOnAwake = false;
        lockSound->clip = clip;
    }

    void destroy() { closeWorld(); }

    // Level L: a lying patient, four props that are fires (particles, flames
    // as child 0, an animator for the prop that is cut open), the hospital
    // point, three placing spots and the route to the hospital.
    AmbulanceLevels entry(int level) {
        const std::string tag = "L" + std::to_string(level);
        AmbulanceLevels e;
        e.Patient = &obj(tag + "Patient");
        for (int i = 0; i < 4; ++i) {
            GameObject& prop = obj(tag + "Prop" + std::to_string(i));
            auto* fire = prop.AddComponent<ParticleSystem>();
            fire->startLifetime = kFireLifetime;
            fire->maxParticles = kFireMaxParticles;
            fire->emissionRate = 0.0f;
            prop.AddComponent<Animator>();
            obj(tag + "Flames" + std::to_string(i), &prop);
            e.Objects.emplace_back(&prop);
        }
        scene().hospitalAndPlacingSpots(e, tag, level, 20.0f);
        e.WaytoDrop = &obj(tag + "WaytoDrop", nullptr, false);
        return e;
    }

    AmbulanceLevels& entryOf(int level) { return game->_ambulanceLevels[static_cast<std::size_t>(level)]; }
    GameObject& prop(int i) { return *entryOf(game->LevelCount).Objects[static_cast<std::size_t>(i)]; }
    ParticleSystem& fire(int i) { return *prop(i).GetComponent<ParticleSystem>(); }
    GameObject& flames(int i) { return prop(i).transform().GetChild(0)->gameObject(); }
    GameObject& instrument(int i) { return *robot->Instruments[static_cast<std::size_t>(i)]; }
    GameObject& jet(int i) { return instrument(i).transform().GetChild(0)->gameObject(); }

    void atLevel(int level, int instrumentCount = 0) {
        game->LevelCount = level;
        game->WorkingCount = kNoRow;
        game->InstrumentCount = instrumentCount;
    }
    // NextWorking calls since atLevel (each adds 1 to the counter).
    int steps() const { return game->WorkingCount - kNoRow; }
    bool panelOpen() const { return game->Workingpannel->activeSelf(); }
    bool canvasOn() const { return game->PlayerCanvas->activeSelf(); }
    void run(double seconds) { world->runSeconds(seconds, kDt); }
};

// The world as a gtest fixture, plain or with parameters.
template <typename Base>
struct WithActionsWorld : Base, ActionsWorld {
    void SetUp() override { build(); }
    void TearDown() override { destroy(); }
};
using ActionsFixture = WithActionsWorld<::testing::Test>;

}  // namespace actionstest
