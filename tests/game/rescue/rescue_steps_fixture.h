#pragma once
// A rescue level built in code for the step-script tests: the level
// controller (disabled, published by hand, so only the steps drive it), the
// robot with its guide arrow and three instruments, a ground ambulance with
// three door points and its own arrow, the on-foot canvas with the joystick
// on child 0, the orbit camera, the minimap, the action buttons as plain
// objects (all hidden), the zone templates with their tags, and 20 level
// entries whose points sit apart per level, so a step that reads the wrong
// entry or index lands somewhere else.
//
// A road is played as a line of events: "N" is NextWorking, "W" the robot
// entering the current zone (working), "U" the stand-up action adding 1 to
// the counter. See playRoad.
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/rescue/AmbulanceArrow.h"
#include "game/rescue/AmbulanceController.h"
#include "game/rescue/GameManager.h"
#include "game/rescue/RobotController.h"
#include "game/rescue/WorkingCheck.h"
#include "packages/character/OrbitCamera.h"
#include "packages/minimap/Minimap.h"
#include "packages/touch/VirtualJoystick.h"

#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>

#include <cctype>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace stepstest {

using namespace engine;
using namespace packages;
using namespace game;

constexpr double kDt = 1.0 / 60.0;
constexpr int kStepLines = 16;  // every counter value a level reaches (up to 15)

inline bool near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
    return glm::all(glm::epsilonEqual(a, b, eps));
}
// An angle brought into 0..360, for comparing Euler angles read back.
inline float wrap360(float deg) {
    float w = std::fmod(deg, 360.0f);
    if (w < 0.0f) w += 360.0f;
    if (w >= 360.0f - 1e-3f) w = 0.0f;
    return w;
}

struct StepsFixture : ::testing::Test {
    std::unique_ptr<PrefsStore> prefs = PrefsStore::inMemory();
    std::unique_ptr<World> world;

    GameManager* game = nullptr;
    RobotController* robot = nullptr;
    GameObject* player = nullptr;
    AmbulanceArrow* robotArrow = nullptr;
    AmbulanceController* ambulance = nullptr;
    AmbulanceArrow* ambulanceArrow = nullptr;
    GameObject* canvas = nullptr;
    VirtualJoystick* joystick = nullptr;
    OrbitCamera* orbit = nullptr;
    Minimap* minimap = nullptr;
    Text* stepLine = nullptr;
    Text* instructionText = nullptr;

    // The action buttons by their field names.
    std::vector<std::pair<std::string, Handle<GameObject> GameManager::*>> buttons = {
        {"Pullbutton", &GameManager::Pullbutton},
        {"OpenVanDoor", &GameManager::OpenVanDoor},
        {"PickInstrument", &GameManager::PickInstrument},
        {"CuttingButton", &GameManager::CuttingButton},
        {"pickpatient", &GameManager::pickpatient},
        {"StraitcherButton", &GameManager::StraitcherButton},
        {"DoorButton", &GameManager::DoorButton},
        {"StandtoSitButton", &GameManager::StandtoSitButton},
        {"PumpHeartButton", &GameManager::PumpHeartButton},
        {"StandUpButton", &GameManager::StandUpButton},
        {"SprayingButton", &GameManager::SprayingButton},
    };

    void SetUp() override {
        PlayerPrefs::use(prefs.get());
        Log::clear();
        world = std::make_unique<World>();

        GameObject& controller = obj("GameManager");
        game = controller.AddComponent<GameManager>();
        game->setEnabled(false);  // its first frame would start a level of its own
        GameManager::instance = game;

        player = &obj("Robot");
        player->transform().setPosition({5.0f, 0.0f, 5.0f});
        robot = player->AddComponent<RobotController>();
        GameObject& arrow = obj("RobotArrow", player);
        robotArrow = arrow.AddComponent<AmbulanceArrow>();
        robot->Arrow = &arrow;
        robot->game1 = game;
        for (int i = 0; i < 3; ++i) {
            GameObject& tool = obj("Instrument" + std::to_string(i), player, false);
            tool.transform().setLocalPosition({0.4f, 1.2f, 0.3f + 0.1f * static_cast<float>(i)});
            tool.AddComponent<BoxCollider>()->setEnabled(false);
            obj("Effect" + std::to_string(i), &tool, false);
            robot->Instruments.emplace_back(&tool);
        }
        RobotController::instance = robot;
        game->Player = player;

        canvas = &obj("PlayerCanvas");
        joystick = obj("Joystick", canvas).AddComponent<VirtualJoystick>();
        obj("LookArea", canvas);
        game->PlayerCanvas = canvas;

        GameObject& camera = obj("PlayerCamera");
        orbit = camera.AddComponent<OrbitCamera>();
        orbit->setTarget(player);
        game->PlayerCamera = &camera;

        GameObject& map = obj("VehicleMinimap", nullptr, false);
        minimap = map.AddComponent<Minimap>();
        game->VehicleMinimap = &map;

        game->Workingpannel = &obj("WorkingPanel", nullptr, false);
        stepLine = obj("StepLine").AddComponent<Text>();
        game->WorkingText = stepLine;
        instructionText = obj("InstructionText").AddComponent<Text>();
        game->InstructionText = instructionText;
        for (auto& [name, field] : buttons) game->*field = &obj(name, nullptr, false);

        GameObject& van = obj("Ambulance");
        van.setTag("Vehicle");
        van.transform().setPosition({-20.0f, 0.0f, 40.0f});
        van.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
        ambulance = van.AddComponent<AmbulanceController>();
        for (int i = 0; i < 3; ++i) {
            GameObject& door = obj("Door" + std::to_string(i), &van);
            door.transform().setLocalPosition({-2.5f, 0.0f, -1.5f * static_cast<float>(i)});
            door.transform().setLocalEulerAngles({0.0f, -90.0f, 0.0f});
            ambulance->DoorPosition.emplace_back(&door);
        }
        GameObject& vanArrow = obj("AmbulanceArrow", &van);
        ambulanceArrow = vanArrow.AddComponent<AmbulanceArrow>();
        ambulance->Arrow = &vanArrow;
        game->Ambulance = &van;

        GameObject& working = world->createTemplate("WorkingZone");
        working.setTag("WorkingCollider");
        working.AddComponent<WorkingCheck>();
        world->createTemplate("Marker", &working.transform());
        game->WorkingCollider = &working;
        GameObject& hospital = world->createTemplate("HospitalZone");
        hospital.setTag("DropCollider");
        game->HospitalCollide = &hospital;
        GameObject& placing = world->createTemplate("PlacingZone");
        placing.setTag("VlcCollider");
        game->VlcCollider = &placing;

        for (int level = 0; level < GameManager::kLevelEntries; ++level) game->_ambulanceLevels.push_back(entry(level));
    }

    void TearDown() override {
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

    // Level L's points lie around x = 100 L: working points 10 apart, each
    // turned a further 30 degrees; the hospital and the placing spots beyond.
    AmbulanceLevels entry(int level) {
        const std::string tag = "L" + std::to_string(level);
        const float x = 100.0f * static_cast<float>(level);
        AmbulanceLevels e;
        e.Name = tag;
        for (int i = 0; i < 3; ++i) {
            GameObject& p = obj(tag + "WorkingPoint" + std::to_string(i));
            p.transform().setPosition({x + 10.0f * static_cast<float>(i), 0.0f, 20.0f});
            p.transform().setEulerAngles({0.0f, 30.0f * static_cast<float>(i + 1), 0.0f});
            e.WorkingPoints.emplace_back(&p);
        }
        GameObject& h = obj(tag + "HospitalPoint");
        h.transform().setPosition({x, 0.0f, 300.0f});
        h.transform().setEulerAngles({0.0f, 45.0f, 0.0f});
        e.HospitalPoint = &h;
        for (int i = 0; i < 3; ++i) {
            GameObject& s = obj(tag + "Spot" + std::to_string(i));
            s.transform().setPosition({x + 2.0f * static_cast<float>(i), 0.0f, 60.0f});
            e.PatientVlc.emplace_back(&s);
        }
        for (int i = 0; i < 4; ++i) e.Objects.emplace_back(&obj(tag + "Prop" + std::to_string(i), nullptr, false));
        e.WayToPick = &obj(tag + "WayToPick");
        e.WaytoDrop = &obj(tag + "WaytoDrop", nullptr, false);
        for (int n = 0; n < kStepLines; ++n) e.WorkingText.push_back(tag + " step " + std::to_string(n));
        return e;
    }

    AmbulanceLevels& entryOf(int level) { return game->_ambulanceLevels[static_cast<std::size_t>(level)]; }
    GameObject& workingPoint(int level, int i) { return *entryOf(level).WorkingPoints[static_cast<std::size_t>(i)]; }
    GameObject& doorPoint(int i) { return *ambulance->DoorPosition[static_cast<std::size_t>(i)]; }

    // The level as play start leaves it: on foot at row 1, driving at 0.
    void startLevel(int level) {
        game->LevelCount = level;
        game->WorkingCount = GameManager::isOnFootLevel(level) ? 1 : 0;
    }

    std::vector<std::string> shownButtons() const {
        std::vector<std::string> out;
        for (const auto& [name, field] : buttons)
            if ((game->*field)->activeSelf()) out.push_back(name);
        return out;
    }
    void hideButtons() {
        for (auto& [name, field] : buttons) (game->*field)->SetActive(false);
    }
    int workingZones() const { return static_cast<int>(world->findGameObjectsWithTag("WorkingCollider").size()); }
    bool loadInterPending() const { return game->IsInvoking("LoadInter"); }

    // Plays a road: events separated by spaces, each a letter (N, W or U),
    // the counter value after it, then optional marks:
    //   ":Button,Button"  exactly these action buttons are shown after it
    //                     (buttons are hidden before each event, as the
    //                     action that ends a step hides its own);
    //   "@WP1" "@D0"      a new working zone at that working or door point,
    //                     the only one, with both guide arrows on it;
    //   "@H"              the hospital zone at the entry's HospitalPoint,
    //                     the robot's arrow on it;
    //   "@V"              the placing zone at PatientVlc[0], the arrow on it;
    //   "!panel" "!ad"    the working panel opens / an interstitial is shown
    //                     (its reload is scheduled).
    // Every N hands the joystick binding back; a W alone leaves it off.
    // The road stops at the first event that goes wrong.
    void playRoad(int level, const std::string& road) {
        std::istringstream in(road);
        std::string token;
        const bool failedBefore = HasFailure();
        while (in >> token) {
            SCOPED_TRACE("level " + std::to_string(level) + " event " + token);
            playEvent(level, token);
            if (!failedBefore && HasFailure()) return;
        }
    }

    void playEvent(int level, const std::string& token) {
        const char kind = token[0];
        std::size_t i = 1;
        while (i < token.size() && std::isdigit(static_cast<unsigned char>(token[i]))) ++i;
        const int expectedCount = std::stoi(token.substr(1, i - 1));
        std::vector<std::string> expectedButtons;
        std::string zoneAt;
        bool panel = false, ad = false;
        for (std::string rest = token.substr(i); !rest.empty();) {
            const std::size_t next = rest.find_first_of(":@!", 1);
            const std::string mark = rest.substr(0, next);
            rest = next == std::string::npos ? "" : rest.substr(next);
            if (mark[0] == ':') {
                std::istringstream names(mark.substr(1));
                for (std::string b; std::getline(names, b, ',');) expectedButtons.push_back(b);
            } else if (mark[0] == '@') {
                zoneAt = mark.substr(1);
            } else if (mark == "!panel") {
                panel = true;
            } else if (mark == "!ad") {
                ad = true;
            } else {
                FAIL() << "unknown mark " << mark;
            }
        }

        hideButtons();
        game->Workingpannel->SetActive(false);
        game->CancelInvoke("LoadInter");
        joystick->setInputEnabled(false);
        robotArrow->target = nullptr;
        ambulanceArrow->target = nullptr;
        const int zonesBefore = workingZones();

        switch (kind) {
            case 'N': game->NextWorking(); break;
            case 'W': game->working(); break;
            case 'U': game->WorkingCount += 1; break;
            default: FAIL() << "unknown event " << kind;
        }

        EXPECT_EQ(game->WorkingCount, expectedCount);
        EXPECT_EQ(shownButtons(), expectedButtons);
        EXPECT_EQ(game->Workingpannel->activeSelf(), panel) << "working panel";
        EXPECT_EQ(loadInterPending(), ad) << "interstitial";
        if (kind == 'N') {
            EXPECT_TRUE(joystick->inputEnabled()) << "NextWorking hands the joystick back";
        }
        if (zoneAt.empty()) {
            EXPECT_EQ(workingZones(), zonesBefore) << "no new zone";
            return;
        }
        const Transform* target = robotArrow->target.get();
        ASSERT_NE(target, nullptr) << "the robot's arrow points at the new zone";
        if (zoneAt == "H") {
            ASSERT_TRUE(game->AfterIntDropCollider);
            EXPECT_EQ(target, &game->AfterIntDropCollider->transform());
            EXPECT_TRUE(near(target->position(), entryOf(level).HospitalPoint->transform().position()));
            return;
        }
        if (zoneAt == "V") {
            EXPECT_EQ(target->gameObject().tag(), "VlcCollider");
            EXPECT_TRUE(near(target->position(), entryOf(level).PatientVlc[0]->transform().position()));
            return;
        }
        const GameObject& point = zoneAt[0] == 'D' ? doorPoint(zoneAt[1] - '0') : workingPoint(level, zoneAt[2] - '0');
        EXPECT_EQ(target->gameObject().tag(), "WorkingCollider");
        EXPECT_TRUE(near(target->position(), point.transform().position())) << "zone at " << zoneAt;
        EXPECT_TRUE(near(target->eulerAngles(), point.transform().eulerAngles(), 1e-2f));
        EXPECT_EQ(workingZones(), 1) << "one working zone at a time";
        EXPECT_EQ(ambulanceArrow->target.get(), target) << "the ambulance's arrow points at it too";
    }

    float robotYaw() const { return wrap360(player->transform().localEulerAngles().y); }
};

}  // namespace stepstest
