#pragma once
// A small Mega Ramp level made in code: the play scene's result controller
// and ad manager (from the rescue spine fixture), the stunt level controller
// with twelve cars (each a body, a box collider and a vehicle controller, so
// it can be registered and frozen), the robot with its trigger behaviour,
// eleven car places at x = 10 i, ten goal places, the diving and landing
// objects, dummy cars, the pick-a-car barrier and prompt, the control lists
// and ten music objects. The course comes from a content folder of the
// test's own: resource "Level" + i is a root with OffParticles over one
// flame, so a test sees that the copy was made and its particles put out.
//
// Zone entries are driven by calling the behaviours' trigger calls with the
// zone's collider, as the physics does.
#include "../rescue/rescue_spine_fixture.h"
#include "../../support/scoped_content_root.h"

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/rescue/Landing.h"
#include "game/stunt/EndPointCheck.h"
#include "game/stunt/HeroStunt.h"
#include "game/util/AllAudioSources.h"
#include "game/util/OffParticles.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehicleRegistry.h"

namespace stunttest {

using namespace spinetest;

inline glm::vec3 carPlaceOf(int i) { return {10.0f * static_cast<float>(i), 5.0f, 0.0f}; }
inline glm::vec3 goalOf(int i) { return {10.0f * static_cast<float>(i), 5.0f, 300.0f}; }
inline const glm::vec3 kRobotStart{0.0f, 5.0f, -20.0f};

struct StuntWorld : PlayWorld {
    ScopedContentRoot content;
    StuntGameManager* stunt = nullptr;
    std::vector<GameObject*> cars;
    GameObject* stuntRobot = nullptr;
    RobotController* robotTriggers = nullptr;
    GameObject *diving = nullptr, *landing = nullptr, *goal = nullptr;
    GameObject *roboControls = nullptr, *carControls = nullptr, *other = nullptr;
    GameObject *block = nullptr, *prompt = nullptr;
    std::vector<GameObject*> dummies, music;
    VehicleCamera* camera = nullptr;

    void SetUp() override {
        PlayWorld::SetUp();
        for (int i = 0; i < 10; ++i)
            content.write("resources/Level" + std::to_string(i) + ".json",
                          R"({"name": "Level)" + std::to_string(i) + R"(", "components": [{"type": "OffParticles", "fields": {"particles": ["Flame"]}}],
                              "children": [{"name": "Flame", "active": false}]})");
    }

    void run(double seconds) { world->runSeconds(seconds, kFrame); }

    // The stored level and car, then the whole level; its first frame runs.
    void playStunt(int level, int car = 0, bool start = true) {
        store(3, level);
        PlayerPrefs::SetInt("CurrentStuntCar", car);
        buildPlayScene();
        buildStuntLevel();
        if (start) frames(1);
    }

    GameObject& makeCar(int i) {
        GameObject& car = hidden("StuntCar" + std::to_string(i));
        car.setTag("Player");
        car.AddComponent<Rigidbody>()->setMass(1000.0f);
        car.AddComponent<BoxCollider>();
        auto* controller = car.AddComponent<VehicleController>();
        auto wheel = [](glm::vec3 at, bool steer) {
            VehicleWheel w;
            w.position = at;
            w.steer = steer;
            return w;
        };
        controller->wheels = {wheel({-0.8f, 0.3f, 1.2f}, true), wheel({0.8f, 0.3f, 1.2f}, true),
                              wheel({-0.8f, 0.3f, -1.2f}, false), wheel({0.8f, 0.3f, -1.2f}, false)};
        controller->canControl = false;
        shown("All Audio Sources", &car.transform());
        car.AddComponent<AllAudioSources>();
        return car;
    }

    void buildStuntLevel() {
        GameObject& go = hidden("StuntGameManager");
        stunt = go.AddComponent<StuntGameManager>();
        for (int i = 0; i < 12; ++i) {
            cars.push_back(&makeCar(i));
            stunt->cars.push_back(cars.back());
        }
        stuntRobot = &hidden("StuntRobot");
        stuntRobot->transform().setLocalScale(glm::vec3(0.3f));
        robotTriggers = stuntRobot->AddComponent<RobotController>();
        robotTriggers->game1 = game;
        stunt->robot = stuntRobot;
        stunt->roboPos = {&pointAt("RoboPos0", kRobotStart, 90.0f).transform()};
        for (int i = 0; i < 11; ++i) stunt->carPos.push_back(&pointAt("CarPos" + std::to_string(i), carPlaceOf(i), 0.0f).transform());
        for (int i = 0; i < 10; ++i)
            stunt->endPointPos.push_back(&pointAt("EndPointPos" + std::to_string(i), goalOf(i), 0.0f).transform());
        goal = &shown("Goal");
        stunt->endPoint = goal;
        diving = &hidden("Diving");
        landing = &hidden("Landing");
        stunt->diving = diving;
        stunt->landing = landing;
        for (int i = 0; i < 3; ++i) dummies.push_back(&shown("Dummy" + std::to_string(i)));
        stunt->dummyCar1 = dummies[0];
        stunt->dummyCar2 = dummies[1];
        stunt->dummyCar3 = dummies[2];
        block = &hidden("BlockCollider");
        prompt = &hidden("PickCarText");
        stunt->blockCollider = block;
        stunt->pickCarText = prompt;
        roboControls = &shown("RoboControls");
        GameObject& cam = shown("VehicleCamera");
        camera = cam.AddComponent<VehicleCamera>();
        carControls = &shown("CarControls");
        other = &shown("OtherButtons");
        stunt->roboControlles = {roboControls};
        stunt->carControlles = {&cam, carControls};
        stunt->otherBts = {other};
        stunt->time = std::vector<float>(10, 120.0f);
        for (int i = 0; i < 10; ++i) {
            music.push_back(&hidden("Music" + std::to_string(i)));
            stunt->sounds.push_back(music.back());
        }
        go.SetActive(true);  // as the mode set-up does
    }

    // A trigger zone of the course.
    BoxCollider& zone(const std::string& name, const std::string& tag, const glm::vec3& at = glm::vec3(0.0f)) {
        GameObject& z = pointAt(name, at, 0.0f);
        z.setTag(tag);
        auto* box = z.AddComponent<BoxCollider>();
        box->isTrigger = true;
        return *box;
    }
};

}  // namespace stunttest
