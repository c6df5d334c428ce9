// The stunt level controller: how each kind of level opens, the pick-a-car
// table, the transformation into the car and the in-level buttons.
#include "stunt_fixture.h"

#include <gtest/gtest.h>

using namespace stunttest;

namespace {

// Starts the stunt level controller on chosen levels and cars and checks which objects, controls,
// music and respawn place it selects. Most tests begin with playStunt(), which sets up a level and
// optionally the chosen car, and then call the controller's methods or a trigger handler directly.
// The one on stored values writes the progress itself and builds the scene in steps, so that
// values outside the range reach the controller. Cars are compared as pointers, to tell which car
// was chosen, and places by position.
struct StuntController : StuntWorld {};

// A null object gives false, so a missing object fails the expectation instead of being
// dereferenced.
bool at(const GameObject* go, const glm::vec3& p) { return go && near(go->transform().position(), p); }

}  // namespace

TEST_F(StuntController, LevelZeroShowsOnlyTheDivingOpeningUntilTheRobotLands) {
    playStunt(0);
    EXPECT_TRUE(diving->activeSelf());
    EXPECT_FALSE(landing->activeSelf()) << "the landing set-up waits for the diving opening";
    EXPECT_FALSE(stuntRobot->activeSelf());
    EXPECT_FALSE(roboControls->activeSelf());
    EXPECT_FALSE(carControls->activeSelf());
    EXPECT_FALSE(other->activeSelf());
    EXPECT_TRUE(ads->TimeCount);
    EXPECT_EQ(levelLabel->text, "1");
    EXPECT_EQ(events("Current_Mode_" + Progress::modeName() + "_Level_0"), 1);
    EXPECT_EQ(stuntRobot->transform().localScale(), glm::vec3(1.0f));

    // The diving robot lands on its target.
    GameObject& diver = shown("Diver");
    diver.AddComponent<Rigidbody>();
    auto* lands = diver.AddComponent<Landing>();
    lands->heroAnim = diver.AddComponent<Animator>();
    BoxCollider& destiny = zone("Destiny", "Destiny");
    // Switched on by hand, since the controller left it off. Finding it off afterwards then shows
    // that the landing did that.
    landing->SetActive(true);
    // The trigger is entered by a direct call, so no physics step has to bring the diver to the
    // zone.
    lands->OnTriggerEnter(destiny);
    frames(1);
    EXPECT_FALSE(landing->activeSelf());
    EXPECT_TRUE(stuntRobot->activeSelf());
    EXPECT_TRUE(at(stuntRobot, kRobotStart));
    EXPECT_TRUE(roboControls->activeSelf());
    EXPECT_TRUE(other->activeSelf());
    EXPECT_FALSE(carControls->activeSelf());
    // The zone loses its tag on the first touch and can no longer be recognised by it.
    EXPECT_EQ(destiny.gameObject().tag(), "Untagged");
}

TEST_F(StuntController, LevelTwoStartsInTheCarWithItsOwnPlaceForRespawns) {
    playStunt(2, 7);
    GameObject* car = cars[7];
    EXPECT_EQ(stunt->mainCar.get(), car);
    EXPECT_TRUE(car->activeSelf());
    EXPECT_TRUE(at(car, carPlaceOf(2)));
    EXPECT_FALSE(stuntRobot->activeSelf());
    EXPECT_TRUE(carControls->activeSelf());
    EXPECT_TRUE(other->activeSelf());
    EXPECT_FALSE(roboControls->activeSelf());
    // The very same transform is expected, not just an equal position, because later respawns read
    // from it.
    EXPECT_EQ(stunt->respawnPosition.get(), stunt->carPos[2].get());
    EXPECT_TRUE(at(goal, goalOf(2)));
    EXPECT_EQ(VehicleRegistry::playerVehicle(), car->GetComponent<VehicleController>());
    EXPECT_TRUE(car->GetComponent<VehicleController>()->canControl);
    EXPECT_EQ(camera->followed(), car);
    ASSERT_TRUE(stunt->lvl);
    EXPECT_TRUE(music[2]->activeSelf());
    EXPECT_EQ(stunt->soundCounter, 2);
}

TEST_F(StuntController, TheCourseIsCopiedAndItsParticlesGoOutWhenTheRobotBecomesTheCar) {
    playStunt(3);
    ASSERT_TRUE(stunt->lvl);
    frames(1);  // the course's first frame lights its flames
    GameObject* flame = stunt->lvl->GetComponent<OffParticles>()->particles.front().get();
    ASSERT_NE(flame, nullptr);
    EXPECT_TRUE(flame->activeSelf());
    stunt->TransformIntoCar();
    EXPECT_FALSE(flame->activeSelf());
}

TEST_F(StuntController, ThePickACarTableOffersTwoOtherCars) {
    // A row holds the level, the chosen car, the two cars offered and the place index of the
    // third. Level 1 normally offers 1 and 2: choosing 2 gives 1 and 3, and choosing 9 changes
    // nothing. Level 4 normally offers 3 and 4: choosing 3 gives 0 and 4, and choosing 4 gives 3
    // and 5.
    struct Case {
        int level, chosen, second, third, thirdPlace;
    } cases[] = {
        {1, 0, 1, 2, 4}, {1, 1, 0, 2, 4}, {1, 2, 1, 3, 4}, {1, 9, 1, 2, 4},
        {4, 0, 3, 4, 1}, {4, 3, 0, 4, 1}, {4, 4, 3, 5, 1},
        {8, 0, 5, 5, 4}, {8, 5, 0, 5, 4}, {8, 11, 5, 5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", chosen car " + std::to_string(c.chosen));
        restartGame();
        clearStatics();
        // The lists still point at the previous row's objects. They are emptied before the next
        // level is built, so that an index such as cars[2] names a car of the current row.
        cars.clear();
        dummies.clear();
        music.clear();
        playStunt(c.level, c.chosen);
        EXPECT_EQ(stunt->drivingCar2.get(), cars[static_cast<std::size_t>(c.second)]);
        EXPECT_EQ(stunt->drivingCar3.get(), cars[static_cast<std::size_t>(c.third)]);
        // The second car's place is index 10 on the three levels tested; only the third car's
        // place changes with the level.
        EXPECT_EQ(stunt->car2Pos.get(), stunt->carPos[10].get());
        EXPECT_EQ(stunt->car3Pos.get(), stunt->carPos[static_cast<std::size_t>(c.thirdPlace)].get());
        // Level 8 names car 5 as both the second and the third car unless it
        // is the chosen one: it is moved on to the third car's place.
        if (c.second != c.third) {
            EXPECT_TRUE(at(stunt->drivingCar2.get(), carPlaceOf(10)));
        }
        EXPECT_TRUE(at(stunt->drivingCar3.get(), carPlaceOf(c.thirdPlace)));
        EXPECT_TRUE(stunt->drivingCar2->activeSelf());
        EXPECT_TRUE(stunt->drivingCar3->activeSelf());
        EXPECT_TRUE(stunt->mainCar->activeSelf());
        // Level 8 with car 5 shows the chosen car itself as the third car.
        if (c.level == 8 && c.chosen == 5) {
            EXPECT_TRUE(at(stunt->mainCar.get(), carPlaceOf(4)));
        }
        EXPECT_TRUE(block->activeSelf());
        EXPECT_TRUE(prompt->activeSelf());
        for (GameObject* d : dummies) EXPECT_FALSE(d->activeSelf());
        EXPECT_TRUE(stuntRobot->activeSelf());
        EXPECT_TRUE(roboControls->activeSelf());
        EXPECT_EQ(VehicleRegistry::playerVehicle(), nullptr) << "no car takes the keys while the robot walks";
    }
}

TEST_F(StuntController, PickingTheThirdCarDrivesItAndRespawnsAtItsPlace) {
    // Level 1 with car 0 offers car 2 as the third car at place 4, as in the table above, which is
    // where the expected values below come from.
    playStunt(1, 0);
    GameObject& pickZone = shown("PickZone");
    // The tag tells the robot's trigger handler which of the offered cars was touched.
    pickZone.setTag("DrivingCar3");
    auto* touched = pickZone.AddComponent<BoxCollider>();
    touched->isTrigger = true;
    game->fadingPanel = &hidden("Fade");
    robotTriggers->OnTriggerEnter(*touched);
    EXPECT_EQ(stunt->mainCar.get(), cars[2]);
    // The main car changes within the call itself. The respawn place, the controls and the driven
    // vehicle are checked after half a second has run.
    run(0.5);
    EXPECT_EQ(stunt->respawnPosition.get(), stunt->carPos[4].get());
    EXPECT_FALSE(stuntRobot->activeSelf());
    EXPECT_FALSE(block->activeSelf());
    EXPECT_FALSE(prompt->activeSelf());
    EXPECT_TRUE(carControls->activeSelf());
    EXPECT_EQ(VehicleRegistry::playerVehicle(), cars[2]->GetComponent<VehicleController>());
}

TEST_F(StuntController, StoredValuesOutOfRangeFallBackAsTheProgressRulesSay) {
    // Level 14 is stored for mode 3, and the log line naming "CurrentLevel3" shows that this key
    // was the one corrected.
    store(3, 14);
    PlayerPrefs::SetInt("CurrentStuntCar", 30);
    buildPlayScene();
    buildStuntLevel();
    frames(1);
    EXPECT_EQ(stunt->currentLevel, 9) << "a level past the last reads as the last";
    EXPECT_EQ(stunt->mainCar.get(), cars[0]) << "a car outside the list reads as car 0";
    // The two corrections work together: the replacement car 0 stands at the place of the
    // replacement level 9.
    EXPECT_TRUE(at(cars[0], carPlaceOf(9)));
    EXPECT_TRUE(Log::contains("CurrentLevel3"));
    EXPECT_TRUE(Log::contains("CurrentStuntCar"));
}

TEST_F(StuntController, RespawnPutsTheCarAtRestAtTheRespawnPlace) {
    playStunt(5, 3);
    GameObject* car = cars[3];
    auto* body = car->GetComponent<Rigidbody>();
    // The car is put far from its place and given speed, so both the move and the stop are visible
    // afterwards.
    car->transform().setPosition({40.0f, 30.0f, 60.0f});
    body->setVelocity({0.0f, -12.0f, 8.0f});
    frames(2);
    stunt->RespawnVehicle();
    EXPECT_TRUE(at(car, carPlaceOf(5)));
    // The body must be left under physics control, or the car would stand at its place and not
    // drive on.
    EXPECT_FALSE(body->isKinematic());
    EXPECT_NEAR(glm::length(body->velocity()), 0.0f, 1e-4f);

    // With the place cleared, a respawn must leave the car where it is instead of reading a
    // missing transform.
    stunt->respawnPosition.reset();
    car->transform().setPosition({1.0f, 2.0f, 3.0f});
    stunt->RespawnVehicle();
    EXPECT_TRUE(at(car, {1.0f, 2.0f, 3.0f})) << "no respawn place: the car stays";
}

TEST_F(StuntController, ShuffleWrapsAndTheRearViewStaysOn) {
    playStunt(9);
    // Level 9 starts with music 9, so three steps go 9, 0, 1, 2.
    for (int i = 0; i < 3; ++i) stunt->ShuffleSound();
    EXPECT_EQ(stunt->soundCounter, 2) << "after the last music object comes the first";
    EXPECT_TRUE(music[2]->activeSelf());
    EXPECT_FALSE(music[1]->activeSelf());
    EXPECT_FALSE(music[9]->activeSelf());
    stunt->ReverseCamera();
    // The second call is the point of the check: a toggle would be off again after two calls,
    // while this setting stays on.
    stunt->ReverseCamera();
    EXPECT_TRUE(stunt->mainCar->GetComponent<VehicleController>()->reverseCamera);
}
