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

constexpr double kDt = 1.0 / 60.0;
constexpr int kNoRow = 40;
constexpr int kInstruments = 4;
constexpr float kFireLifetime = 5.0f;
constexpr int kFireMaxParticles = 1000;

// An angle brought into 0..360.
inline float wrap360(float deg) {
    float w = std::fmod(deg, 360.0f);
    if (w < 0.0f) w += 360.0f;
    return w >= 360.0f - 1e-3f ? 0.0f : w;
}
// Two rotations that turn the same way.
inline bool sameRotation(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f;
}

struct ActionsWorld {
    std::unique_ptr<PrefsStore> prefs = PrefsStore::inMemory();
    std::unique_ptr<World> world;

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
        PlayerPrefs::use(prefs.get());
        Log::clear();
        world = std::make_unique<World>();

        game = obj("GameManager").AddComponent<GameManager>();

        player = &obj("Robot");
        player->transform().setEulerAngles({0.0f, 30.0f, 0.0f});
        robotAnim = player->AddComponent<Animator>();
        robot = player->AddComponent<RobotController>();
        for (int i = 0; i < kInstruments; ++i) {
            GameObject& tool = obj("Instrument" + std::to_string(i), player, false);
            obj("Jet" + std::to_string(i), &tool, false);
            robot->Instruments.emplace_back(&tool);
        }
        for (int level = 0; level < GameManager::kLevelEntries; ++level)
            robot->patient.emplace_back(&obj("Carried" + std::to_string(level), player, false));
        RobotController::instance = robot;
        game->Player = player;

        van = &obj("Ambulance");
        van->setTag("Vehicle");
        van->transform().setEulerAngles({0.0f, 10.0f, 0.0f});
        body = van->AddComponent<Rigidbody>();
        body->setIsKinematic(true);
        car = van->AddComponent<VehicleController>();
        car->setCanControl(false);
        ambulance = van->AddComponent<AmbulanceController>();
        GameObject& bed = obj("Stretcher", van);
        stretcher = bed.AddComponent<Animator>();
        ambulance->Straitcher = &bed;
        vanDoor = obj("Door", van).AddComponent<Animator>();
        ambulance->doors.emplace_back(vanDoor);
        GameObject& arrow = obj("AmbulanceArrow", van, false);
        vanArrow = arrow.AddComponent<AmbulanceArrow>();
        ambulance->Arrow = &arrow;
        for (int level = 0; level < GameManager::kLevelEntries; ++level)
            ambulance->Patients.emplace_back(&obj("Lying" + std::to_string(level), van, false));
        for (int i = 0; i < kInstruments; ++i)
            ambulance->AmbulanceObjects.emplace_back(&obj("Stored" + std::to_string(i), van));
        game->Ambulance = van;

        game->PlayerCanvas = &obj("PlayerCanvas");
        game->PlayerCamera = &obj("PlayerCamera");
        game->TouchPad = &obj("TouchPad");
        game->VehicleCamera = &obj("VehicleCamera", nullptr, false);
        game->VehicleCanvas = &obj("VehicleCanvas", nullptr, false);
        GameObject& map = obj("VehicleMinimap", nullptr, false);
        minimap = map.AddComponent<Minimap>();
        game->VehicleMinimap = &map;
        game->Workingpannel = &obj("WorkingPanel", nullptr, false);
        game->fadingPanel = &obj("FadingPanel", nullptr, false);
        for (auto field : {&GameManager::Pullbutton, &GameManager::OpenVanDoor, &GameManager::PickInstrument,
                           &GameManager::CuttingButton, &GameManager::pickpatient, &GameManager::StraitcherButton,
                           &GameManager::DoorButton, &GameManager::StandtoSitButton, &GameManager::PumpHeartButton,
                           &GameManager::StandUpButton, &GameManager::ActiveSprayButton,
                           &GameManager::SprayingButton, &GameManager::VlcButton})
            game->*field = &obj("Button", nullptr, false);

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

        GameObject& hospital = world->createTemplate("HospitalZone");
        hospital.setTag("DropCollider");
        game->HospitalCollide = &hospital;

        for (int level = 0; level < GameManager::kLevelEntries; ++level) game->_ambulanceLevels.push_back(entry(level));

        world->step(kDt);  // first frames: the controller and the robot publish themselves
    }

    void destroy() {
        GameManager::instance = nullptr;
        RobotController::instance = nullptr;
        world.reset();
        PlayerPrefs::use(nullptr);
    }

    GameObject& obj(const std::string& name, GameObject* parent = nullptr, bool active = true) {
        GameObject& go = world->createObject(name, parent ? &parent->transform() : nullptr);
        if (!active) go.SetActive(false);
        return go;
    }

    // Level L: a lying patient, four props that are fires (particles, flames
    // as child 0, an animator for the prop that is cut open), the hospital
    // point, three placing spots and the route to the hospital.
    AmbulanceLevels entry(int level) {
        const std::string tag = "L" + std::to_string(level);
        const float x = 100.0f * static_cast<float>(level);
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
        GameObject& h = obj(tag + "HospitalPoint");
        h.transform().setPosition({x, 0.0f, 300.0f});
        h.transform().setEulerAngles({0.0f, 45.0f, 0.0f});
        e.HospitalPoint = &h;
        for (int i = 0; i < 3; ++i) {
            GameObject& s = obj(tag + "Spot" + std::to_string(i));
            s.transform().setPosition({x + 2.0f * static_cast<float>(i), 0.0f, 60.0f});
            s.transform().setEulerAngles({0.0f, 20.0f * static_cast<float>(i + 1), 0.0f});
            e.PatientVlc.emplace_back(&s);
        }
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
