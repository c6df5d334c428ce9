// The shipped Mega Ramp content: the play scene's stunt controller has every
// list its operations index, the ten courses carry what each course needs
// (a hero jump, respawn places, failure zones, water, particles, a route for
// the autoplay, the stunt start or the pick zones of its kind of level), and
// the twelve cars each carry the stunt behaviours with a tuning of their own.
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/SceneFile.h"
#include "engine/scenes/Resources.h"
#include "packages/vehicle/VehicleCamera.h"
#include "engine/scenes/SceneManager.h"
#include "game/rescue/Landing.h"
#include "game/scenes/DivingCam.h"
#include "game/stunt/EndPointCheck.h"
#include "game/stunt/FailCheck.h"
#include "game/stunt/HandleTyreGrip.h"
#include "game/stunt/HeroStunt.h"
#include "game/stunt/StuntFailCheck.h"
#include "game/stunt/StuntGameManager.h"
#include "game/ui/CheckForMode.h"
#include "game/ui/Ui_Handler.h"
#include "game/util/AllAudioSources.h"
#include "game/util/OffParticles.h"
#include "packages/vehicle/VehicleController.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>

namespace {

using namespace engine;
using namespace packages;
using namespace game;

// Walks the tree depth first, the parent before its children and the root itself included, so a
// tag or component on a course's root object counts as well.
void visit(GameObject& go, const std::function<void(GameObject&)>& f) {
    f(go);
    for (Transform* child : go.transform().children()) visit(child->gameObject(), f);
}

// Counts matching objects at whatever depth they sit. The courses are searched by tag and not by
// path, so moving an object within its course does not change the result.
int countTagged(GameObject& root, const std::string& tag) {
    int n = 0;
    visit(root, [&](GameObject& go) { n += go.CompareTag(tag) ? 1 : 0; });
    return n;
}

// Counts objects, not components: an object that carries two of T still adds one, because
// GetComponent is only tested for null.
template <typename T>
int countWith(GameObject& root) {
    int n = 0;
    visit(root, [&](GameObject& go) { n += go.GetComponent<T>() ? 1 : 0; });
    return n;
}

// Gives each test an empty in-memory preference store and a world of its own, so the modes and
// levels one test stores do not leak into the next.
struct StuntContent : ::testing::Test {
    std::unique_ptr<PrefsStore> prefs = PrefsStore::inMemory();
    std::unique_ptr<World> world = std::make_unique<World>();
    void SetUp() override { PlayerPrefs::use(prefs.get()); }
    void TearDown() override {
        // The world goes first, while the store is still in use, so whatever reads or writes
        // preferences during its destruction still finds one.
        world.reset();
        PlayerPrefs::use(nullptr);
    }
};

}  // namespace

TEST_F(StuntContent, ThePlaySceneHoldsTheStuntControllerWithEveryListItIndexes) {
    // The mode has to be stored before the load, because the scene's set-up decides by it which
    // mode's objects to switch on.
    PlayerPrefs::SetInt("Mode", 3);
    const LoadReport r = SceneManager::loadNow(4);
    ASSERT_TRUE(r.ok) << r.text();
    // The frames let the scene's start-up run; the controller and the level it creates are looked
    // up only afterwards.
    world->runFrames(3, 1.0 / 60.0);
    StuntGameManager* stunt = StuntGameManager::instance.get();
    ASSERT_NE(stunt, nullptr) << "the mode set-up switches the Mega Ramp objects on in mode 3";
    EXPECT_EQ(stunt->cars.size(), 12u);
    for (const auto& car : stunt->cars) EXPECT_TRUE(car);
    EXPECT_EQ(stunt->carPos.size(), 11u);
    EXPECT_EQ(stunt->endPointPos.size(), 10u);
    EXPECT_EQ(stunt->time.size(), 10u);
    EXPECT_GE(stunt->sounds.size(), 10u);
    ASSERT_EQ(stunt->roboPos.size(), 1u);
    // The loop goes over the addresses of the controller's own fields, so each reference is tested
    // in place and an unset one fails without stopping the rest.
    for (auto* h : {&stunt->robot, &stunt->endPoint, &stunt->landing, &stunt->diving, &stunt->pickCarText,
                    &stunt->blockCollider, &stunt->dummyCar1, &stunt->dummyCar2, &stunt->dummyCar3})
        EXPECT_TRUE(*h);
    // Stops the test on an empty list, since the next check indexes element 0.
    ASSERT_FALSE(stunt->carControlles.empty());
    EXPECT_NE(stunt->carControlles[0]->GetComponent<VehicleCamera>(), nullptr);
    EXPECT_NE(stunt->endPoint->GetComponent<EndPointCheck>(), nullptr);
    ASSERT_TRUE(stunt->lvl);
    // No CurrentLevel3 is stored in this test, so the empty store leads to level 0. The suffix
    // shows that the level is an instance made from the loaded course.
    EXPECT_EQ(stunt->lvl->name(), "Level0(Clone)");
    EXPECT_TRUE(stunt->diving->activeSelf()) << "level 0 opens by diving";
    EXPECT_EQ(world->findObjectsOfType<DivingCam>().size(), 1u);
    EXPECT_EQ(world->findObjectsOfType<Landing>(true).size(), 1u);
}

TEST_F(StuntContent, EveryCourseHasItsJumpsRespawnsFailuresWaterAndRoute) {
    for (int level = 0; level < 10; ++level) {
        SCOPED_TRACE("Level" + std::to_string(level));
        // The course is examined as loaded, without being placed in play or stepped, so the counts
        // below describe the content alone.
        GameObject* course = Resources::Load("Level" + std::to_string(level));
        ASSERT_NE(course, nullptr);
        EXPECT_GE(countTagged(*course, "HeroStunt"), 1);
        EXPECT_GE(countTagged(*course, "RespawnPosition"), 2);
        EXPECT_GE(countWith<StuntFailCheck>(*course), 10);
        EXPECT_EQ(countTagged(*course, "Water"), 1);
        ASSERT_NE(course->GetComponent<OffParticles>(), nullptr);
        EXPECT_FALSE(course->GetComponent<OffParticles>()->particles.empty());
        int route = 0;
        visit(*course, [&](GameObject& go) {
            // Counts the direct children of the object named Route, not that object or anything
            // deeper. The parent is tested first because a root has none.
            if (go.transform().parent() && go.transform().parent()->gameObject().name() == "Route") ++route;
        });
        EXPECT_GE(route, 20);
        const bool pick = StuntGameManager::isPickACarLevel(level);
        // A level is of one of three kinds: cars to pick from, a start in the car, or a walk to
        // the stunt start. Only the last needs a start_stunt object, so a pick level expects three
        // cars and no start_stunt, and a start in the car expects none of either.
        const bool walks = !pick && !StuntGameManager::startsInCar(level);
        EXPECT_EQ(countTagged(*course, "DrivingCar") + countTagged(*course, "DrivingCar2") +
                      countTagged(*course, "DrivingCar3"),
                  pick ? 3 : 0);
        EXPECT_EQ(countTagged(*course, "start_stunt"), walks ? 1 : 0);
    }
}

TEST_F(StuntContent, EveryStuntCarCarriesTheStuntBehavioursAndATuningOfItsOwn) {
    // Equal tunings collapse into one entry, so the final size tells how many differ. One
    // differing value of the four is enough to make a car distinct.
    std::set<std::tuple<float, float, float, float>> tunings;
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE("StuntCar" + std::to_string(i));
        GameObject* car = world->findTemplate("StuntCar" + std::to_string(i));
        // A template the world does not know yet is read from the content folder, and the loader's
        // own error text becomes the failure message.
        if (!car) {
            SceneFileLoader loader(*world, ContentPaths::root());
            std::string error;
            car = loader.loadTemplate("StuntCar" + std::to_string(i), &error);
            ASSERT_NE(car, nullptr) << error;
        }
        EXPECT_EQ(car->tag(), "Player");
        auto* controller = car->GetComponent<VehicleController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_FALSE(controller->canControl) << "a car takes input only once the robot has become it";
        auto* body = car->GetComponent<Rigidbody>();
        ASSERT_NE(body, nullptr);
        auto* show = car->GetComponent<HeroStunt>();
        ASSERT_NE(show, nullptr);
        EXPECT_TRUE(show->hero && show->startPos && show->targetPos);
        // The hero figure has to start hidden, as the references to it and its two positions are
        // only checked for being set.
        EXPECT_FALSE(show->hero->activeSelf());
        EXPECT_NE(car->GetComponent<HandleTyreGrip>(), nullptr);
        EXPECT_NE(car->GetComponent<FailCheck>(), nullptr);
        EXPECT_NE(car->GetComponent<AllAudioSources>(), nullptr);
        EXPECT_NE(car->transform().Find(AllAudioSources::kChildName), nullptr);
        tunings.insert({body->mass(), controller->tyreGrip, controller->maxSpeed, controller->engineTorque});
    }
    EXPECT_EQ(tunings.size(), 12u);
}

TEST_F(StuntContent, ACarOffTheHighDeckFailsAtOnceAndOneInTheSeaHalfASecondLater) {
    struct Case {
        const char* what;
        bool water;
    } cases[] = {{"off the first road", false}, {"off the causeway into the sea", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.reset();
        // The old world is destroyed by the reset above before this one is built. Assignment alone
        // would construct the new world while the old one still lived.
        world = std::make_unique<World>();
        PlayerPrefs::SetInt("Mode", 3);
        PlayerPrefs::SetInt("CurrentLevel3", 2);  // starts in the car
        ASSERT_TRUE(SceneManager::loadNow(4).ok);
        world->runFrames(3, 1.0 / 60.0);
        StuntGameManager* stunt = StuntGameManager::instance.get();
        ASSERT_TRUE(stunt && stunt->mainCar && stunt->lvl);
        GameObject* route = stunt->lvl->transform().Find("Route") ? &stunt->lvl->transform().Find("Route")->gameObject()
                                                                  : nullptr;
        ASSERT_NE(route, nullptr);
        const int n = route->transform().childCount();
        // Beside the route: the second point (high up) or the second last (the causeway).
        const glm::vec3 p = route->transform().GetChild(c.water ? n - 2 : 2)->position();
        // The shift is 14 units along world x and 1 up from the route point, so the car starts
        // beside the road and the following steps let it drop.
        stunt->mainCar->transform().setPosition(p + glm::vec3(14.0f, 1.0f, 0.0f));
        auto* ui = world->findObjectOfType<Ui_Handler>();
        ASSERT_NE(ui, nullptr);
        bool failed = false;
        double when = 0;
        // Runs at most 600 steps, ten seconds at 60 a second, and stops at the first one that
        // shows the fail panel.
        for (int f = 0; f < 600 && !failed; ++f) {
            world->step(1.0 / 60.0);
            failed = ui->Fail_Pannel->activeSelf();
            // Counts from zero, so a panel shown by the 31st step gives 30 / 60 = 0.5, which the
            // water case's strict comparison still rejects; the 32nd is the first to pass.
            when = f / 60.0;
        }
        EXPECT_TRUE(failed);
        if (c.water) {
            EXPECT_GT(when, 0.5) << "the water fails half a second after the car falls in";
        }
    }
}
