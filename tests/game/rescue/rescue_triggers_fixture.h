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
#include "rescue_scene_builder.h"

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

    rescuescene::SceneBuilder scene() { return rescuescene::SceneBuilder(*world); }

    void SetUp() override {
        AdsManagerFixture::SetUp();
        game::VehilcePlacedInCityScript::VehicleIndex = 0;
        game::Progress::setMode(game::GameMode::City);
        auto s = scene();

        // The level controller stays disabled: its first frame would start a
        // level of its own.
        game = &s.rescueController(rescuescene::ControllerStart::HeldAndPublished);

        auto r = s.robot(*game);
        robot = r.controller;
        s.robotArrow(r);
        robot->game1 = game;
        s.carriedPatients(r, "CarriedPatient", true);

        auto controls = s.onFootControls(*game, true, true);
        GameObject& canvas = *controls.canvas;
        joystick = controls.joystick;
        obj("RunButton", &canvas);
        touchButton = obj("ActionButton", &canvas).AddComponent<packages::TouchButton>();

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

        s.levelEntries(*game, game::GameManager::kLevelEntries, [this](int i) { return entry(i); });

        results = &s.resultController("Results", true);
        completePanel = results->Complete_Pannel.get();
        results->game = game;
    }

    // Level i: the parking place, the working point and the routes a step
    // apart per level, and the step lines the triggers show.
    game::AmbulanceLevels entry(int i) {
        auto s = scene();
        game::AmbulanceLevels entry;
        entry.Name = "Level" + std::to_string(i);
        entry.vehiclePickPoint = &s.pointAt("PickPoint" + std::to_string(i), {50.0f + i, 0.0f, 80.0f},
                                            {0.0f, 90.0f, 0.0f}).transform();
        entry.WorkingPoints = {&s.pointAt("WorkingPoint" + std::to_string(i), {60.0f, 0.0f, 80.0f + i})};
        entry.Patient = &obj("Patient" + std::to_string(i));
        GameObject& toPick = obj("WayToPick" + std::to_string(i));
        toPick.transform().setLocalPosition({3.0f, 0.0f, 4.0f});
        entry.WayToPick = &toPick;
        GameObject& toDrop = obj("WaytoDrop" + std::to_string(i), nullptr, false);
        toDrop.transform().setLocalPosition({-5.0f, 0.0f, 6.0f});
        entry.WaytoDrop = &toDrop;
        entry.WorkingText = {"Drive to the accident", "Pull the door", "Pick the kit", "Cut the door",
                             "Lift the patient", "Stretcher", "Open the door", "Board",
                             "Step 8", "Step 9", "Step 10"};
        return entry;
    }

    void TearDown() override {
        game::VehilcePlacedInCityScript::VehicleIndex = 0;
        AdsManagerFixture::TearDown();
    }

    GameObject& obj(const std::string& name, GameObject* parent = nullptr, bool active = true) {
        return scene().object(name, parent, active);
    }

    // An ambulance with its robot exit point, guide arrow and a body.
    game::AmbulanceController& makeAmbulance(const std::string& name) {
        auto s = scene();
        auto& controller = s.ambulance(nullptr, name, "");
        GameObject& body = controller.gameObject();
        body.AddComponent<engine::Rigidbody>()->setUseGravity(false);
        GameObject& exit = obj(name + "PlayerPoint", &body);
        exit.transform().setLocalPosition({-2.0f, 0.0f, 0.0f});
        controller.PlayerPoint = &exit;
        s.ambulanceArrow(controller, name + "Arrow");
        return controller;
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
