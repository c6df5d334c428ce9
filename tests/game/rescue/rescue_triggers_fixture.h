#pragma once
// A small rescue level built in code for the trigger and flying-ambulance
// tests: the level controller (left disabled, published by hand, so only the
// triggers drive it), the robot with its guide arrow and carried patients,
// the on-foot controls (joystick on child 0, a touch button on child 3), the
// cameras and canvases, a ground ambulance tagged "Vehicle", 20 level entries
// with route markers and step lines, the result controller with its
// completion panel, and zones made on demand with their markers.
//
// Zone entries are driven by calling the behaviours' trigger calls with the
// zone's collider, as the physics does.
#include "../ads/ads_manager_fixture.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/progress/Progress.h"
#include "game/rescue/AmbulanceArrow.h"
#include "game/rescue/AmbulanceController.h"
#include "game/rescue/FlyingCarController.h"
#include "game/rescue/GameManager.h"
#include "game/rescue/RobotController.h"
#include "game/rescue/VehilcePlacedInCityScript.h"
#include "game/rescue/WorkingCheck.h"
#include "game/ui/Ui_Handler.h"
#include "packages/heli/HelicopterController.h"
#include "packages/minimap/Minimap.h"
#include "packages/touch/TouchButton.h"
#include "packages/touch/VirtualJoystick.h"

#include <string>
#include <vector>

struct RescueFixture : AdsManagerFixture {
    using GameObject = engine::GameObject;

    game::GameManager* game = nullptr;
    game::RobotController* robot = nullptr;
    game::AmbulanceController* ambulance = nullptr;
    game::Ui_Handler* results = nullptr;
    GameObject* completePanel = nullptr;
    packages::VirtualJoystick* joystick = nullptr;
    packages::TouchButton* touchButton = nullptr;
    engine::Text* instructionText = nullptr;

    void SetUp() override {
        AdsManagerFixture::SetUp();
        game::VehilcePlacedInCityScript::VehicleIndex = 0;
        game::Progress::setMode(game::GameMode::City);

        // The level controller stays disabled: its first frame would start a
        // level of its own.
        GameObject& controller = obj("GameManager");
        game = controller.AddComponent<game::GameManager>();
        game->setEnabled(false);
        game::GameManager::instance = game;

        GameObject& player = obj("Robot");
        robot = player.AddComponent<game::RobotController>();
        GameObject& robotArrow = obj("RobotArrow", &player);
        robotArrow.AddComponent<game::AmbulanceArrow>();
        robot->Arrow = &robotArrow;
        robot->game1 = game;
        for (int i = 0; i < game::GameManager::kLevelEntries; ++i)
            robot->patient.emplace_back(&obj("CarriedPatient" + std::to_string(i), &player));
        game->Player = &player;

        GameObject& canvas = obj("PlayerCanvas");
        joystick = obj("Joystick", &canvas).AddComponent<packages::VirtualJoystick>();
        obj("LookArea", &canvas);
        obj("RunButton", &canvas);
        touchButton = obj("ActionButton", &canvas).AddComponent<packages::TouchButton>();
        game->PlayerCanvas = &canvas;

        game->PlayerCamera = &obj("PlayerCamera");
        game->TouchPad = &obj("TouchPad");
        game->VehicleCamera = &obj("VehicleCamera");
        game->VehicleCanvas = &obj("VehicleCanvas");
        GameObject& minimap = obj("Minimap");
        minimap.AddComponent<packages::Minimap>();
        game->VehicleMinimap = &minimap;
        game->Workingpannel = &obj("WorkingPanel", nullptr, false);
        game->InstructionPannel = &obj("InstructionPanel", nullptr, false);
        instructionText = obj("InstructionText").AddComponent<engine::Text>();
        game->InstructionText = instructionText;
        game->WorkingText = obj("StepLine").AddComponent<engine::Text>();
        game->VlcButton = &obj("VlcButton", nullptr, false);
        game->fadingPanel = &obj("FadingPanel", nullptr, false);
        game->checkpointParticles = &obj("VehicleCheckpointParticles", nullptr, false);
        game->checkpointforrobotParticles = &obj("RobotCheckpointParticles", nullptr, false);

        ambulance = &makeAmbulance("Ambulance");
        ambulance->gameObject().setTag("Vehicle");
        game->Ambulance = &ambulance->gameObject();

        for (int i = 0; i < game::GameManager::kLevelEntries; ++i) {
            game::AmbulanceLevels entry;
            entry.Name = "Level" + std::to_string(i);
            GameObject& pick = obj("PickPoint" + std::to_string(i));
            pick.transform().setPosition({50.0f + i, 0.0f, 80.0f});
            pick.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
            entry.vehiclePickPoint = &pick.transform();
            GameObject& working = obj("WorkingPoint" + std::to_string(i));
            working.transform().setPosition({60.0f, 0.0f, 80.0f + i});
            entry.WorkingPoints = {&working};
            GameObject& patientAt = obj("Patient" + std::to_string(i));
            entry.Patient = &patientAt;
            GameObject& toPick = obj("WayToPick" + std::to_string(i));
            toPick.transform().setLocalPosition({3.0f, 0.0f, 4.0f});
            entry.WayToPick = &toPick;
            GameObject& toDrop = obj("WaytoDrop" + std::to_string(i), nullptr, false);
            toDrop.transform().setLocalPosition({-5.0f, 0.0f, 6.0f});
            entry.WaytoDrop = &toDrop;
            entry.WorkingText = {"Drive to the accident", "Pull the door", "Pick the kit", "Cut the door",
                                 "Lift the patient", "Stretcher", "Open the door", "Board",
                                 "Step 8", "Step 9", "Step 10"};
            game->_ambulanceLevels.push_back(entry);
        }

        GameObject& resultObject = obj("Results");
        results = resultObject.AddComponent<game::Ui_Handler>();
        game::Ui_Handler::instance = results;
        completePanel = &obj("CompletePanel", nullptr, false);
        results->Complete_Pannel = completePanel;
        results->Fail_Pannel = &obj("FailPanel", nullptr, false);
        results->Pause_Pannel = &obj("PausePanel", nullptr, false);
        results->LoadingText = &obj("LoadingText", nullptr, false);
        results->game = game;
    }

    void TearDown() override {
        game::VehilcePlacedInCityScript::VehicleIndex = 0;
        AdsManagerFixture::TearDown();
    }

    GameObject& obj(const std::string& name, GameObject* parent = nullptr, bool active = true) {
        GameObject& go = world->createObject(name, parent ? &parent->transform() : nullptr);
        if (!active) go.SetActive(false);
        return go;
    }

    // An ambulance with its robot exit point, guide arrow and a body.
    game::AmbulanceController& makeAmbulance(const std::string& name) {
        GameObject& body = obj(name);
        auto* controller = body.AddComponent<game::AmbulanceController>();
        auto* rb = body.AddComponent<engine::Rigidbody>();
        rb->setUseGravity(false);
        GameObject& exit = obj(name + "PlayerPoint", &body);
        exit.transform().setLocalPosition({-2.0f, 0.0f, 0.0f});
        controller->PlayerPoint = &exit;
        GameObject& arrow = obj(name + "Arrow", &body);
        arrow.AddComponent<game::AmbulanceArrow>();
        controller->Arrow = &arrow;
        return *controller;
    }

    // A trigger zone with its marker (child 0) and its reached look (child 1).
    engine::BoxCollider& zone(const std::string& tag, const glm::vec3& at = glm::vec3(0.0f)) {
        GameObject& z = world->createObject(tag + "Zone");
        z.setTag(tag);
        z.transform().setPosition(at);
        obj(tag + "Marker", &z);
        obj(tag + "Reached", &z, false);
        if (tag == "WorkingCollider") z.AddComponent<game::WorkingCheck>();
        auto* box = z.AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        return *box;
    }

    void setLevel(int levelCount, int workingCount = 0) {
        game->LevelCount = levelCount;
        game->WorkingCount = workingCount;
    }

    GameObject* marker(engine::Collider& z) const { return &z.gameObject().transform().GetChild(0)->gameObject(); }
    engine::Transform* arrowTarget(GameObject* arrow) const {
        return arrow->GetComponent<game::AmbulanceArrow>()->target.get();
    }
    void seconds(double s) { world->runSeconds(s, kFrame); }
};
