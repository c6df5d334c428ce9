#pragma once
// The pieces of a rescue level made in code, which the rescue, result-flow
// and HUD fixtures compose into the small scene each of them needs: plain
// objects and points, the rescue level controller, the robot with its guide
// arrow, instruments and carried patients, ambulances (standing in the scene
// or as templates) with their arrow, doors and lights, the on-foot controls,
// the action buttons, the zone templates, the result controller with its
// panels, and the level entries with a layout the fixture chooses.
//
// Every piece creates its objects in the order it lists them, so a fixture
// that calls the pieces in a fixed order always builds the same scene (the
// first object found by a tag or type is the first one made).
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Text.h"
#include "game/rescue/AmbulanceArrow.h"
#include "game/rescue/AmbulanceController.h"
#include "game/rescue/GameManager.h"
#include "game/rescue/RobotController.h"
#include "game/ui/Ui_Handler.h"
#include "packages/touch/VirtualJoystick.h"

#include <glm/gtc/epsilon.hpp>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace rescuescene {

using namespace engine;
using namespace packages;
using namespace game;

constexpr double kDt = 1.0 / 60.0;

inline bool near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
    return glm::all(glm::epsilonEqual(a, b, eps));
}
// Two rotations that turn the same way.
inline bool sameRotation(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f; }
// An angle brought into 0..360, for comparing Euler angles read back.
inline float wrap360(float deg) {
    float w = std::fmod(deg, 360.0f);
    if (w < 0.0f) w += 360.0f;
    return w >= 360.0f - 1e-3f ? 0.0f : w;
}

// A field of the level controller that holds an object, e.g. &GameManager::Pullbutton.
using ObjectField = Handle<GameObject> GameManager::*;

// How the rescue level controller starts.
enum class ControllerStart {
    Running,          // enabled: its own frames run (with no stored mode they start no level)
    HeldAndPublished, // disabled and made GameManager::instance by hand: only the test drives it
    AsTheSceneHasIt,  // disabled on an inactive object, as the play scene has it; the fixture
                      // activates the object once the scene is built (its creation then runs)
};

struct RobotParts {
    GameObject* object = nullptr;
    RobotController* controller = nullptr;
};

struct OnFootControls {
    GameObject* canvas = nullptr;
    VirtualJoystick* joystick = nullptr;  // child 0, when asked for
};

class SceneBuilder {
public:
    explicit SceneBuilder(World& world) : world_(world) {}

    World& world() { return world_; }

    GameObject& object(const std::string& name, GameObject* parent = nullptr, bool active = true) {
        GameObject& go = world_.createObject(name, parent ? &parent->transform() : nullptr);
        if (!active) go.SetActive(false);
        return go;
    }

    // An object at a world position, turned by Euler angles (degrees).
    GameObject& pointAt(const std::string& name, const glm::vec3& position, const glm::vec3& euler = glm::vec3(0.0f)) {
        GameObject& go = object(name);
        go.transform().setPosition(position);
        go.transform().setEulerAngles(euler);
        return go;
    }

    GameObject& zoneTemplate(const std::string& name, const std::string& tag) {
        GameObject& t = world_.createTemplate(name);
        t.setTag(tag);
        return t;
    }

    // ---- the rescue level controller

    GameManager& rescueController(ControllerStart start) {
        GameObject& go = object("GameManager", nullptr, start != ControllerStart::AsTheSceneHasIt);
        auto* game = go.AddComponent<GameManager>();
        if (start != ControllerStart::Running) game->setEnabled(false);
        if (start == ControllerStart::HeldAndPublished) GameManager::instance = game;
        return *game;
    }

    // ---- the robot

    // "Robot" with its RobotController, the controller's Player. `before`
    // adds the components that must be there when the controller is made.
    RobotParts robot(GameManager& game, bool active = true, const std::function<void(GameObject&)>& before = {}) {
        GameObject& go = object("Robot", nullptr, active);
        if (before) before(go);
        RobotParts r{&go, go.AddComponent<RobotController>()};
        game.Player = &go;
        return r;
    }

    // The robot's guide arrow: child "RobotArrow" with an AmbulanceArrow.
    AmbulanceArrow& robotArrow(RobotParts& robot) {
        GameObject& arrow = object("RobotArrow", robot.object);
        robot.controller->Arrow = &arrow;
        return *arrow.AddComponent<AmbulanceArrow>();
    }

    // One patient the robot carries per level entry, named prefix + index.
    void carriedPatients(RobotParts& robot, const std::string& prefix, bool active) {
        for (int i = 0; i < GameManager::kLevelEntries; ++i)
            robot.controller->patient.emplace_back(&object(prefix + std::to_string(i), robot.object, active));
    }

    // The robot's instruments "Instrument<i>" (inactive), each with its effect
    // as child 0 (`effectName` + i, inactive); `each` finishes one.
    void instruments(RobotParts& robot, int count, const std::string& effectName,
                     const std::function<void(GameObject&, int)>& each = {}) {
        for (int i = 0; i < count; ++i) {
            GameObject& tool = object("Instrument" + std::to_string(i), robot.object, false);
            if (each) each(tool, i);
            object(effectName + std::to_string(i), &tool, false);
            robot.controller->Instruments.emplace_back(&tool);
        }
    }

    // ---- ambulances

    // An ambulance standing in the scene, tagged `tag` (none when empty),
    // made the controller's Ambulance (when one is given). `before` adds the
    // components that must be there before its AmbulanceController.
    AmbulanceController& ambulance(GameManager* game, const std::string& name, const std::string& tag = "Vehicle",
                                   const std::function<void(GameObject&)>& before = {}) {
        GameObject& go = object(name);
        if (!tag.empty()) go.setTag(tag);
        if (before) before(go);
        auto* controller = go.AddComponent<AmbulanceController>();
        if (game) game->Ambulance = &go;
        return *controller;
    }

    // The ambulance's guide arrow: a child with an AmbulanceArrow.
    AmbulanceArrow& ambulanceArrow(AmbulanceController& ambulance, const std::string& name, bool active = true) {
        GameObject& arrow = object(name, &ambulance.gameObject(), active);
        ambulance.Arrow = &arrow;
        return *arrow.AddComponent<AmbulanceArrow>();
    }

    // Ambulance templates "Ambulance<v>" (tag "Vehicle"), each with its arrow
    // and its lights (off), listed in the controller's Vehicles.
    std::vector<GameObject*> ambulanceTemplates(GameManager& game, int count) {
        std::vector<GameObject*> out;
        for (int v = 0; v < count; ++v) {
            GameObject& t = zoneTemplate("Ambulance" + std::to_string(v), "Vehicle");
            auto* c = t.AddComponent<AmbulanceController>();
            GameObject& a = world_.createTemplate("Arrow", &t.transform());
            a.AddComponent<AmbulanceArrow>();
            c->Arrow = &a;
            GameObject& l = world_.createTemplate("Lights", &t.transform());
            l.SetActive(false);
            c->lights = &l;
            out.push_back(&t);
            game.Vehicles.push_back(&t);
        }
        return out;
    }

    // ---- controls and buttons

    // The on-foot controls "PlayerCanvas", the controller's; with the
    // joystick as child 0 and the look area as child 1 when asked for.
    OnFootControls onFootControls(GameManager& game, bool active, bool withJoystick) {
        OnFootControls c{&object("PlayerCanvas", nullptr, active), nullptr};
        if (withJoystick) {
            c.joystick = object("Joystick", c.canvas).AddComponent<VirtualJoystick>();
            object("LookArea", c.canvas);
        }
        game.PlayerCanvas = c.canvas;
        return c;
    }

    // The action buttons as plain hidden objects, named by `nameOf`.
    template <typename Fields>
    void actionButtons(GameManager& game, const Fields& fields, const std::function<std::string(std::size_t)>& nameOf) {
        std::size_t i = 0;
        for (ObjectField field : fields) game.*field = &object(nameOf(i++), nullptr, false);
    }

    // ---- zone templates

    GameObject& hospitalZone(GameManager& game) {
        GameObject& t = zoneTemplate("HospitalZone", "DropCollider");
        game.HospitalCollide = &t;
        return t;
    }

    // ---- the result controller

    // The result controller with its four panels (hidden); made
    // Ui_Handler::instance when `publish`.
    Ui_Handler& resultController(const std::string& name, bool publish) {
        GameObject& go = object(name);
        auto* ui = go.AddComponent<Ui_Handler>();
        if (publish) Ui_Handler::instance = ui;
        ui->Complete_Pannel = &object("CompletePanel", nullptr, false);
        ui->Fail_Pannel = &object("FailPanel", nullptr, false);
        ui->Pause_Pannel = &object("PausePanel", nullptr, false);
        ui->LoadingText = &object("LoadingText", nullptr, false);
        return *ui;
    }

    // ---- level entries

    // One entry per level 0 .. count-1, each laid out by `layout`.
    void levelEntries(GameManager& game, int count, const std::function<AmbulanceLevels(int)>& layout) {
        for (int level = 0; level < count; ++level) game._ambulanceLevels.push_back(layout(level));
    }

    // The layout part shared by the step and action levels: level L's
    // hospital point at (100 L, 0, 300) turned 45 degrees, and three placing
    // spots 2 apart at z = 60, the i-th turned `spotYawStep` (i + 1).
    void hospitalAndPlacingSpots(AmbulanceLevels& e, const std::string& tag, int level, float spotYawStep) {
        const float x = 100.0f * static_cast<float>(level);
        e.HospitalPoint = &pointAt(tag + "HospitalPoint", {x, 0.0f, 300.0f}, {0.0f, 45.0f, 0.0f});
        for (int i = 0; i < 3; ++i)
            e.PatientVlc.emplace_back(&pointAt(tag + "Spot" + std::to_string(i),
                                               {x + 2.0f * static_cast<float>(i), 0.0f, 60.0f},
                                               {0.0f, spotYawStep * static_cast<float>(i + 1), 0.0f}));
    }

private:
    World& world_;
};

// A world of its own on in-memory preferences, for the fixtures that need
// no ad network; closing it clears the published controllers.
struct OwnWorld {
    std::unique_ptr<PrefsStore> prefs = PrefsStore::inMemory();
    std::unique_ptr<World> world;

    void openWorld() {
        PlayerPrefs::use(prefs.get());
        Log::clear();
        world = std::make_unique<World>();
    }
    void closeWorld() {
        GameManager::instance = nullptr;
        RobotController::instance = nullptr;
        world.reset();
        PlayerPrefs::use(nullptr);
    }

    SceneBuilder scene() { return SceneBuilder(*world); }
    GameObject& obj(const std::string& name, GameObject* parent = nullptr, bool active = true) {
        return scene().object(name, parent, active);
    }
};

}  // namespace rescuescene
