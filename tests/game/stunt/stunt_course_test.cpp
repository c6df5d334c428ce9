// The course triggers: respawn places, the hero show, the goal, the failure
// zones and the water, and the small behaviours beside them.
#include "stunt_fixture.h"

#include "engine/core/Random.h"
#include "game/scenes/DivingCam.h"
#include "game/stunt/FailCheck.h"
#include "game/stunt/HandleTyreGrip.h"
#include "game/stunt/OffPillar.h"
#include "game/stunt/ResetCarPos.h"
#include "game/stunt/StuntFailCheck.h"
#include "game/stunt/StuntRoboTextures.h"

#include <gtest/gtest.h>

#include <set>

using namespace stunttest;

namespace {

// A level in the car (level 2) whose car carries the hero show.
struct StuntCourse : StuntWorld {
    HeroStunt* show = nullptr;
    GameObject* hero = nullptr;
    EndPointCheck* goalCheck = nullptr;
    GameObject *particles = nullptr, *finalCam = nullptr;

    // Passing false to playStunt builds the level without running a frame. The hero show and the
    // goal check are therefore attached and wired before the frame at the end of this method, so
    // their first frame finds its references set.
    void SetUp() override {
        StuntWorld::SetUp();
        playStunt(2, 0, false);
        GameObject* car = cars[0];
        show = car->AddComponent<HeroStunt>();
        // The figure is a hidden child of the car, so it travels with the car and a show has to
        // switch it on before it can be seen.
        hero = &hidden("Hero", &car->transform());
        hero->AddComponent<Animator>();
        show->hero = hero;
        show->startPos = &shown("Seat", &car->transform()).transform();
        GameObject& top = shown("Top", &car->transform());
        // The seat keeps its default place on the car and the top sits 1.5 above the car's origin,
        // so the show has a real distance to climb.
        top.transform().setLocalPosition({0.0f, 1.5f, 0.0f});
        show->targetPos = &top.transform();
        buildGoal();
        frames(1);
    }

    // Needs the goal object from buildStuntLevel, so it must follow playStunt. The parking place
    // is a child 0.1 above the goal, which is where the 0.1 in the later position checks comes
    // from.
    void buildGoal() {
        goalCheck = goal->AddComponent<EndPointCheck>();
        particles = &hidden("Celebration", &goal->transform());
        finalCam = &hidden("FinalCam", &goal->transform());
        goalCheck->particles = particles;
        goalCheck->finalCam = finalCam;
        GameObject& park = shown("EndCarPos", &goal->transform());
        park.transform().setLocalPosition({0.0f, 0.1f, 0.0f});
        goalCheck->endCarPos = &park.transform();
    }

    // Dereferences without a check, so the car passed in must carry a BoxCollider, as those from
    // makeCar do.
    Collider& carCollider(GameObject& car) { return *car.GetComponent<BoxCollider>(); }
};

}  // namespace

TEST_F(StuntCourse, TwoRespawnZonesInARowLeaveTheSecond) {
    BoxCollider& first = zone("Respawn1", "RespawnPosition", {0, 5, 50});
    BoxCollider& second = zone("Respawn2", "RespawnPosition", {0, 5, 80});
    show->OnTriggerEnter(first);
    show->OnTriggerEnter(second);
    // The first entry changed this zone's tag to Untagged, so the repeat no longer matches a
    // respawn zone and the second place stays stored. Without that, the car would return to z = 50
    // instead of 80.
    show->OnTriggerEnter(first);  // used: it fires once
    EXPECT_EQ(stunt->respawnPosition.get(), &second.gameObject().transform());
    EXPECT_EQ(first.gameObject().tag(), "Untagged");
    stunt->RespawnVehicle();
    EXPECT_TRUE(near(cars[0]->transform().position(), {0, 5, 80}));
}

TEST_F(StuntCourse, TheHeroRisesDoesItsMagicAndSinksBack) {
    show->OnTriggerEnter(zone("Jump", "HeroStunt"));
    EXPECT_TRUE(hero->activeSelf());
    EXPECT_TRUE(show->up);
    run(1.0);
    // The figure need not land exactly on the target: anything within 0.11 counts as arrived.
    EXPECT_NEAR(glm::distance(hero->transform().position(), show->targetPos->position()), 0.0f, 0.11f);
    EXPECT_FALSE(show->up);
    auto* anim = hero->GetComponent<Animator>();
    // The checks fall at 1.2, 4.2 and 5.2 seconds after the trigger: magic on, magic off, then the
    // figure sunk and hidden.
    run(0.2);
    EXPECT_TRUE(anim->GetBool("Magic"));
    run(3.0);
    EXPECT_FALSE(anim->GetBool("Magic"));
    run(1.0);
    EXPECT_FALSE(hero->activeSelf());
    EXPECT_FALSE(show->down);
}

TEST_F(StuntCourse, TheGoalDuringAHeroShowStopsItAndTheFigureStaysUpForItsEndMove) {
    show->OnTriggerEnter(zone("Jump", "HeroStunt"));
    run(2.0);  // mid-show: magic on
    GameObject* car = cars[0];
    // The gas is pressed before the goal is entered, so the car is parked while its throttle is
    // held.
    car->GetComponent<VehicleController>()->GasOn();
    goalCheck->OnTriggerEnter(carCollider(*car));
    // Adding the local 0.1 to the goal's world position is valid only while the goal is upright
    // and unscaled.
    EXPECT_TRUE(near(car->transform().position(), goal->transform().position() + glm::vec3(0, 0.1f, 0)));
    EXPECT_TRUE(particles->activeSelf());
    EXPECT_TRUE(finalCam->activeSelf());
    EXPECT_FALSE(show->enabled());
    EXPECT_TRUE(hero->activeSelf());
    auto* anim = hero->GetComponent<Animator>();
    const int move = anim->GetInteger("Random");
    EXPECT_GE(move, 1);
    EXPECT_LE(move, 4);
    EXPECT_TRUE(anim->applyRootMotion);
    auto* body = car->GetComponent<Rigidbody>();
    // The body stays dynamic and is held by a drag of 40 rather than by being made kinematic.
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FLOAT_EQ(body->drag(), 40.0f);
    EXPECT_FALSE(car->GetComponent<VehicleController>()->enabled());
    // The handle is tested before activeSelf is read, so a car whose audio source is unset passes
    // as silent instead of crashing the test.
    for (GameObject* c : cars) EXPECT_FALSE(c->GetComponent<AllAudioSources>()->source.get() &&
                                            c->GetComponent<AllAudioSources>()->source->activeSelf());
    EXPECT_FALSE(carControls->activeSelf());
    EXPECT_FALSE(other->activeSelf());

    // The waits of 4.9 and 0.2 seconds bracket the five-second delay between parking and the
    // complete panel.
    run(4.9);
    EXPECT_FALSE(ui->Complete_Pannel->activeSelf());
    EXPECT_TRUE(hero->activeSelf()) << "the stopped show never hides the figure";
    run(0.2);
    EXPECT_TRUE(ui->Complete_Pannel->activeSelf());

    // A second entry (the parked car bounced out and back) completes nothing more.
    const int coins = Progress::coins();
    // The coins were read after the first completion, so its reward is already in the count. Six
    // seconds outlasts the five-second delay, so a second completion would have paid out by the
    // check.
    goalCheck->OnTriggerEnter(carCollider(*car));
    run(6.0);
    EXPECT_EQ(Progress::coins(), coins);
}

TEST_F(StuntCourse, TheFourEndMovesAllComeUp) {
    std::set<int> seen;
    // The upper bound is exclusive, so range(1, 5) gives 1 to 4. Drawing stops at four distinct
    // values; a stray 0 or 5 among them would make the sets differ. With even odds, missing a
    // value in 200 draws is practically impossible.
    for (int i = 0; i < 200 && seen.size() < 4; ++i) seen.insert(Random::range(1, 5));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(StuntCourse, ACarWithoutBodyOrControllerIsStillParkedAndCompletes) {
    // This car has a tag and a collider but no Rigidbody, VehicleController or hero show, so the
    // goal has to cope with each of them being absent.
    GameObject& bare = shown("BareCar");
    bare.setTag("Player");
    auto* collider = bare.AddComponent<BoxCollider>();
    goalCheck->OnTriggerEnter(*collider);
    EXPECT_TRUE(near(bare.transform().position(), goal->transform().position() + glm::vec3(0, 0.1f, 0)));
    EXPECT_TRUE(particles->activeSelf());
    run(5.1);
    EXPECT_TRUE(ui->Complete_Pannel->activeSelf());
}

TEST_F(StuntCourse, FailureZonesFailAtOnceAndWaterHalfASecondLater) {
    GameObject* car = cars[0];
    // The two checks are wired in opposite ways: StuntFailCheck sits on the zone and receives the
    // car's collider, while FailCheck sits on the car and receives the zone's.
    auto* fall = zone("Fall", "Untagged").gameObject().AddComponent<StuntFailCheck>();
    GameObject& robotOnly = shown("NotTheCar");
    fall->OnTriggerEnter(*robotOnly.AddComponent<BoxCollider>());
    EXPECT_FALSE(ui->Fail_Pannel->activeSelf()) << "only the car (tagged Player) fails";
    fall->OnTriggerEnter(carCollider(*car));
    EXPECT_TRUE(ui->Fail_Pannel->activeSelf());
    EXPECT_EQ(ui->failReason, Ui_Handler::kFellOff) << "the failure panel says why";

    // The panel is hidden by hand, otherwise the first failure would still be showing and the
    // water check would prove nothing.
    ui->Fail_Pannel->SetActive(false);
    auto* water = car->AddComponent<FailCheck>();
    water->OnTriggerEnter(zone("Sea", "Water"));
    // The looks at 0.45 and 0.55 seconds bracket the half-second delay.
    run(0.45);
    EXPECT_FALSE(ui->Fail_Pannel->activeSelf());
    run(0.1);
    EXPECT_TRUE(ui->Fail_Pannel->activeSelf());
    EXPECT_EQ(ui->failReason, Ui_Handler::kInWater);
}

TEST_F(StuntCourse, PauseFreezesTheCarInMidAirAndResumeLetsItFall) {
    GameObject* car = cars[0];
    car->transform().setPosition({0.0f, 40.0f, 0.0f});
    // Half a second of falling gives the car speed, so the pause has to stop a moving body.
    run(0.5);
    ui->GamePause();
    const glm::vec3 held = car->transform().position();
    run(1.0);
    EXPECT_TRUE(near(car->transform().position(), held));
    ui->Resume();
    run(0.5);
    // With gravity near 9.8, half a second from rest drops about 1.2, so the margin of 0.5 holds
    // even if the earlier speed is lost in the pause.
    EXPECT_LT(car->transform().position().y, held.y - 0.5f);
}

TEST_F(StuntCourse, ResetCarPosLiftsTheCarEachTimeItIsSwitchedOff) {
    GameObject& parent = shown("Parked");
    // The parent is tipped by 90 degrees so that local and world up differ; a lift along world up
    // would change local x instead of local y.
    parent.transform().setRotation(quatFromEuler({0.0f, 0.0f, 90.0f}));
    GameObject& car = shown("Dummy", &parent.transform());
    car.transform().setLocalPosition({1.0f, 2.0f, 3.0f});
    car.AddComponent<ResetCarPos>();
    // Three switch-offs raise local y from 2.0 to 3.8, which is 0.6 each time, so the lifts add
    // up.
    for (int i = 0; i < 3; ++i) {
        car.SetActive(false);
        car.SetActive(true);
    }
    EXPECT_TRUE(near(car.transform().localPosition(), {1.0f, 3.8f, 3.0f}));
}

TEST_F(StuntCourse, TyreGripPullsSidewaysAndDownFirstThenOnlyDoubledGravity) {
    GameObject& body = shown("Body");
    body.transform().setRotation(quatFromEuler({0.0f, 90.0f, 0.0f}));  // facing +X; its right is -Z
    auto* rb = body.AddComponent<Rigidbody>();
    rb->setMass(1000.0f);
    // With the body's own gravity off, any change in vertical speed comes from the grip.
    rb->setUseGravity(false);
    body.AddComponent<BoxCollider>();
    auto* grip = body.AddComponent<HandleTyreGrip>();
    frames(1);
    const float dt = Time::fixedDeltaTime();
    // Forward 10 m/s (world +X), sideways 2 m/s to its right (world -Z).
    rb->setVelocity({10.0f, 0.0f, -2.0f});
    // Zero air time selects the early behaviour, with the sideways and downward pull.
    grip->airTime = 0.0f;
    world->step(dt);
    // Force along its right: 2 * 1000 * -140 * dt; along its up: -55000 * 10 * dt; a = F / m over dt.
    const glm::vec3 expected{10.0f, -55000.0f * 10.0f * dt / 1000.0f * dt, -2.0f + 2.0f * 1000.0f * 140.0f * dt / 1000.0f * dt};
    // With dt = 0.02, for example, y becomes -0.22 and z goes from -2 to -1.888, so the pull works
    // against the slide. dt counts twice: once inside the force and once when the step applies it.
    EXPECT_NEAR(grip->xVel, 2.0f, 1e-3f);
    EXPECT_NEAR(grip->zVel, 10.0f, 1e-3f);
    EXPECT_NEAR(rb->velocity().y, expected.y, 1e-3f);
    EXPECT_NEAR(rb->velocity().z, expected.z, 1e-3f);

    // Later, with nothing raising tiresOnGround: twice gravity, nothing else.
    grip->airTime = 5.0f;
    // The first step changed the velocity, so it is set again; y starts from zero and must end at
    // exactly two steps' worth of gravity. An unchanged z shows that the sideways pull has ended.
    rb->setVelocity({10.0f, 0.0f, -2.0f});
    world->step(dt);
    const glm::vec3 g = Physics::gravity();
    EXPECT_NEAR(rb->velocity().y, 2.0f * g.y * dt, 1e-3f);
    EXPECT_NEAR(rb->velocity().z, -2.0f, 1e-4f);
    EXPECT_EQ(grip->tiresOnGround, 0);
}

TEST_F(StuntCourse, DivingCamFliesDriftsDropsTheRobotAndHandsOverToTheLanding) {
    GameObject& opening = shown("DivingRig");
    auto* dive = opening.AddComponent<DivingCam>();
    GameObject& plane = shown("Plane", &opening.transform());
    GameObject& cam = shown("Cam", &opening.transform());
    GameObject& diver = hidden("Diver");
    diver.transform().setPosition({0.0f, 30.0f, 50.0f});
    // The landing set and the diver stand outside the rig, so they stay visible when the rig is
    // switched off at the end.
    GameObject& land = hidden("LandingSet");
    dive->ambulance = &plane.transform();
    dive->cam = &cam.transform();
    dive->robot = &diver;
    dive->landing = &land;
    // Just past four seconds the forward flight is over, having covered 52, or 13 per second.
    run(4.05);
    EXPECT_FALSE(dive->forward);
    EXPECT_NEAR(plane.transform().position().z, 52.0f, 0.3f);
    EXPECT_TRUE(dive->left);
    run(2.0);
    EXPECT_FALSE(dive->left);
    EXPECT_TRUE(diver.activeSelf());
    // The product is -16.2: 2.7 per second over six seconds, so the drift does not wait for the
    // forward flight to end.
    EXPECT_NEAR(cam.transform().position().x, -2.7f * 6.0f, 0.5f) << "it drifts left";
    EXPECT_FALSE(land.activeSelf());
    run(2.0);
    EXPECT_TRUE(land.activeSelf());
    EXPECT_FALSE(opening.activeSelf());
}

TEST_F(StuntCourse, OffPillarTakesThePillarAwayOnlyOnTheFirstCityLevel) {
    struct Case {
        int mode, cityLevel;
        bool stays;
    } cases[] = {{1, 0, false}, {1, 3, true}, {3, 0, false}, {3, 5, true}};
    for (const Case& c : cases) {
        // Both values must be stored before the frame below, when OffPillar acts on them. In mode
        // 3 too it is CurrentLevel that decides, not the stunt level stored by the set-up.
        PlayerPrefs::SetInt("Mode", c.mode);
        PlayerPrefs::SetInt("CurrentLevel", c.cityLevel);
        // A new pillar for each case, because an earlier case may have switched its own off.
        GameObject& pillar = shown("Pillar");
        shown("PillarCheck").AddComponent<OffPillar>()->pillar = &pillar;
        frames(1);
        EXPECT_EQ(pillar.activeSelf(), c.stays) << "mode " << c.mode << ", CurrentLevel " << c.cityLevel;
    }
}

TEST_F(StuntCourse, TheRobotWearsTheTexturesOfItsLevel) {
    auto body = std::make_shared<Material>("Body");
    auto head = std::make_shared<Material>("Head");
    auto* looks = shown("Looks").AddComponent<StuntRoboTextures>();
    looks->bodyMat = body;
    looks->headMat = head;
    looks->bodyTextures = {texture("B0"), texture("B1")};
    looks->headTextures = {texture("H0"), texture("H1")};
    // The list maps a level to a texture number: entry 2 holds 1, which picks B1 and H1. Levels
    // can share a texture, as 0 and 1 do here.
    looks->textureIndex = {0, 0, 1};  // level 2 (stored) wears texture 1
    frames(1);
    EXPECT_EQ(body->mainTexture(), looks->bodyTextures[1]);
    EXPECT_EQ(body->GetTexture("_DetailAlbedoMap"), looks->bodyTextures[1]);
    EXPECT_EQ(head->mainTexture(), looks->headTextures[1]);
    EXPECT_TRUE(body->IsKeywordEnabled("_DetailAlbedoMap"));
}
