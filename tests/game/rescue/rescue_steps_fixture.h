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
#include "rescue_scene_builder.h"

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

using rescuescene::kDt;
using rescuescene::near;
using rescuescene::wrap360;

constexpr int kStepLines = 16;  // every counter value a level reaches (up to 15)

struct StepsFixture : ::testing::Test, rescuescene::OwnWorld {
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
        openWorld();
        auto s = scene();

        // Its first frame would start a level of its own.
        game = &s.rescueController(rescuescene::ControllerStart::HeldAndPublished);
        buildRobot(s);

        auto controls = s.onFootControls(*game, true, true);
        canvas = controls.canvas;
        joystick = controls.joystick;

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
        std::vector<rescuescene::ObjectField> fields;
        for (auto& b : buttons) fields.push_back(b.second);
        s.actionButtons(*game, fields, [this](std::size_t i) { return buttons[i].first; });

        buildAmbulance(s);
        buildZoneTemplates(s);
        s.levelEntries(*game, GameManager::kLevelEntries, [this](int level) { return entry(level); });
    }

    // The robot at (5, 0, 5) with its guide arrow and three instruments
    // (collider off, effect as child 0).
    void buildRobot(rescuescene::SceneBuilder& s) {
        auto r = s.robot(*game, true, [](GameObject& go) { go.transform().setPosition({5.0f, 0.0f, 5.0f}); });
        player = r.object;
        robot = r.controller;
        robotArrow = &s.robotArrow(r);
        robot->game1 = game;
        s.instruments(r, 3, "Effect", [](GameObject& tool, int i) {
            tool.transform().setLocalPosition({0.4f, 1.2f, 0.3f + 0.1f * static_cast<float>(i)});
            tool.AddComponent<BoxCollider>()->setEnabled(false);
        });
        RobotController::instance = robot;
    }

    // The ground ambulance with three door points and its own arrow.
    void buildAmbulance(rescuescene::SceneBuilder& s) {
        ambulance = &s.ambulance(game, "Ambulance", "Vehicle", [](GameObject& van) {
            van.transform().setPosition({-20.0f, 0.0f, 40.0f});
            van.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
        });
        GameObject& van = ambulance->gameObject();
        for (int i = 0; i < 3; ++i) {
            GameObject& door = obj("Door" + std::to_string(i), &van);
            door.transform().setLocalPosition({-2.5f, 0.0f, -1.5f * static_cast<float>(i)});
            door.transform().setLocalEulerAngles({0.0f, -90.0f, 0.0f});
            ambulance->DoorPosition.emplace_back(&door);
        }
        ambulanceArrow = &s.ambulanceArrow(*ambulance, "AmbulanceArrow");
    }

    void buildZoneTemplates(rescuescene::SceneBuilder& s) {
        GameObject& working = s.zoneTemplate("WorkingZone", "WorkingCollider");
        working.AddComponent<WorkingCheck>();
        world->createTemplate("Marker", &working.transform());
        game->WorkingCollider = &working;
        s.hospitalZone(*game);
        game->VlcCollider = &s.zoneTemplate("PlacingZone", "VlcCollider");
    }

    void TearDown() override { closeWorld(); }

    // Level L's points lie around x = 100 L: working points 10 apart, each
    // turned a further 30 degrees; the hospital and the placing spots beyond.
    AmbulanceLevels entry(int level) {
        const std::string tag = "L" + std::to_string(level);
        const float x = 100.0f * static_cast<float>(level);
        AmbulanceLevels e;
        e.Name = tag;
        for (int i = 0; i < 3; ++i)
            e.WorkingPoints.emplace_back(&scene().pointAt(tag + "WorkingPoint" + std::to_string(i),
                                                          {x + 10.0f * static_cast<float>(i), 0.0f, 20.0f},
                                                          {0.0f, 30.0f * static_cast<float>(i + 1), 0.0f}));
        scene().hospitalAndPlacingSpots(e, tag, level, 0.0f);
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
