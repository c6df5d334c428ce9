// The City's disaster scenes on small scenes made in code: the bomb attack
// (whenever the jet releases), the tower shock, the shooting to its call
// button with its shots, the falling man and the civilians; the bomb
// camera and the projectiles.
#include "opening_fixture.h"

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/scenes/BombAttackScene.h"
#include "game/scenes/CameraBomb.h"
#include "game/scenes/ManThings.h"
#include "game/scenes/RocketCollision.h"
#include "game/scenes/SetCivillianDestination.h"
#include "game/scenes/Shooting.h"
#include "game/scenes/TowerShockScene.h"

#include <glm/geometric.hpp>

namespace scenestest {

namespace {

// Plays the City's disaster scene scripts in a small made-up world and checks when they act and
// what they leave behind. The tests wire a script's fields first and call begin() after that, then
// let frames pass until a condition holds and compare the scene clock with the expected second.
// Results are read from active flags, animator parameters, the number of copies made from a
// template, and log lines. DisasterScenes supplies the shared builders, and ShootingScene adds the
// larger set-up of the shooting on top of it.
struct DisasterScenes : OpeningWorld {
    // Compares the full name, so "Misile" counts objects called "Misile(Clone)" and passes over
    // the template itself. Whether a copy is active plays no part in the count.
    int copiesOf(const std::string& name) const {
        int n = 0;
        for (GameObject* go : world->objects())
            if (!go->isTemplate() && go->name() == name + "(Clone)") ++n;
        return n;
    }
    // Makes a visible object to serve as a marker and returns its transform, which belongs to that
    // object. Without a place it stands at the origin.
    Transform* point(const std::string& name, glm::vec3 at = {}) {
        Transform& t = shown(name).transform();
        t.setPosition(at);
        return &t;
    }
    // Wires a complete bomb attack on the scene root and must run before begin(). The second
    // camera starts hidden, so finding it active at the end shows that the scene switched to it.
    BombAttackScene* bombs() {
        auto* s = root->AddComponent<BombAttackScene>();
        s->misile = &world->createTemplate("Misile");
        s->explosion = &world->createTemplate("Explosion");
        s->cam1 = &part("Cam1");
        s->cam2 = &part("Cam2", false);
        s->misilePoint1 = point("Drop1", {0, 60, 0});
        s->misilePoint2 = point("Drop2", {4, 60, 0});
        for (int i = 0; i < 4; ++i) s->explosionPoints.emplace_back(point("Blast" + std::to_string(i)));
        s->jetSound = sound("Jet");
        GameObject& cam = part("BombCam");
        auto* cb = cam.AddComponent<CameraBomb>();
        // The look-at targets stand at z = 0, 50 and 100. The release test later expects slot 1 to
        // hold the last bomb instead of its marker.
        for (int i = 0; i < 3; ++i) cb->targets.emplace_back(point("Look" + std::to_string(i), {0, 0, 50.0f * i}));
        s->cb = cb;
        return s;
    }
};

}  // namespace

// Released at r, the bombs fall at r + 3 .. r + 4.5 and blow up at r + 7.5;
// the panel opens at 17.8 s whatever r is.
TEST_F(DisasterScenes, BombAttackFollowsTheReleaseAndEndsAt17Point8) {
    // An early, a middle and a late release. With r = 0.5 the bombs blow up at about 8.0 s and
    // with r = 6 at about 13.5 s, both before the fixed panel time of 17.8 s.
    for (double r : {0.5, 2.0, 6.0}) {
        SCOPED_TRACE(r);
        // The test framework sets the fixture up once per test, so each release time needs its own
        // fresh world here. The last one is torn down by the framework.
        TearDown();
        SetUp();
        BombAttackScene* s = bombs();
        begin();
        // Only the time still missing up to r is run, because the scene clock may already have
        // moved during begin().
        runScaled(r - sinceStart());
        s->ShootMisile();
        // Read back from the clock instead of using r, since runScaled() rounds to whole frames
        // and r need not fall on one.
        const double release = sinceStart();
        const double drops[] = {3.0, 3.5, 4.0, 4.5};
        for (int i = 0; i < 4; ++i) {
            // Waiting for the exact count works because the drops are half a second apart, so the
            // number of copies passes through 1, 2, 3 and 4 one at a time.
            ASSERT_TRUE(secondsUntil([&] { return copiesOf("Misile") == i + 1; }));
            EXPECT_NEAR(sinceStart() - release, drops[i], kTick);
        }
        EXPECT_EQ(&s->g->transform(), s->cb->targets[1].get());  // the camera follows the last bomb
        // The four explosions belong to one moment, 3 s after the last drop: 4.5 + 3 = 7.5.
        ASSERT_TRUE(secondsUntil([&] { return copiesOf("Explosion") == 4; }));
        EXPECT_NEAR(sinceStart() - release, 7.5, kTick);
        const auto at = untilPanel();
        ASSERT_TRUE(at);
        // Measured from the start of the scene, unlike the drops and explosions above, which are
        // measured from the release.
        EXPECT_NEAR(*at, 17.8, kTick);
        EXPECT_TRUE(s->cam2->activeSelf());
        EXPECT_FALSE(s->jetSound->isPlaying());
    }
}

TEST_F(DisasterScenes, BombsReleasedOverAnInactiveSceneAreIgnored) {
    BombAttackScene* s = bombs();
    begin();
    root->SetActive(false);
    s->ShootMisile();
    // Ten seconds reach well past 4.5 s, when the last bomb of an accepted release would have
    // dropped, so a count of zero is not just a matter of looking too early.
    runScaled(10.0);
    EXPECT_EQ(copiesOf("Misile"), 0);
}

// The camera flies in from 13 s and stops 5 units short of its target, still
// looking at it.
TEST_F(DisasterScenes, CameraBombStopsWithinFiveUnitsButKeepsLooking) {
    // The rig is there to be left: at 14 s the camera is expected to move from the rig to the
    // rig's own parent.
    GameObject& rig = part("Rig");
    GameObject& cam = shown("Cam", &rig.transform());
    auto* cb = cam.AddComponent<CameraBomb>();
    cb->targets = {point("T0", {0, 0, 8}), point("T1", {0, 0, 100}), point("T2", {0, 0, 200})};
    begin(1.0f);
    runScaled(13.5);
    EXPECT_TRUE(cb->forward);
    Transform& t = cam.transform();
    // The tolerance leaves room for the last step, which may carry the camera slightly inside the
    // 5 units.
    EXPECT_NEAR(glm::distance(t.position(), cb->targets[0]->position()), 5.0f, 0.15f);
    const glm::vec3 stood = t.position();
    // With the camera near z = 3 the new distance is about sqrt(2² + 4²) = 4.5, so only the
    // viewing direction has to change.
    cb->targets[0]->setPosition({2, 0, 7});  // still within 5 units
    runScaled(0.2);
    EXPECT_EQ(t.position(), stood);
    const glm::vec3 toTarget = glm::normalize(cb->targets[0]->position() - t.position());
    // Both vectors have length 1, so a dot product above 0.999 means the view is less than about
    // 2.6 degrees off the target.
    EXPECT_GT(glm::dot(t.forward(), toTarget), 0.999f);
    // The clock now stands near 13.5 + 0.2 + 0.5 = 14.2 s, just past the change at 14 s.
    runScaled(0.5);  // 14 s: one level up, the next target
    EXPECT_EQ(t.parent(), rig.transform().parent());
    EXPECT_EQ(cb->count, 1);
}

TEST_F(DisasterScenes, RocketCollisionLeavesItsTrailAndGoes) {
    GameObject& rocket = part("Rocket");
    GameObject& trail = shown("Trail", &rocket.transform());
    // Moved after the trail was attached, so the trail is carried along to (1, 2, 3) and must keep
    // that world position once it is detached.
    rocket.transform().setPosition({1, 2, 3});
    auto* rc = rocket.AddComponent<RocketCollision>();
    begin();
    // The handler is called directly with an empty collision, so the result cannot depend on
    // contact data.
    rc->OnCollisionEnter(Collision{});
    EXPECT_FALSE(rocket.activeSelf());
    EXPECT_EQ(trail.transform().parent(), nullptr);
    // A child of an inactive object is inactive in the hierarchy, so this holds only because the
    // trail no longer hangs under the rocket.
    EXPECT_TRUE(trail.activeInHierarchy());
    EXPECT_EQ(trail.transform().position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(engine::Log::count("Count+"), 1);
}

TEST_F(DisasterScenes, TowerWorkerFallsAt9Point175AndThePanelOpens3Point56Later) {
    auto* s = root->AddComponent<TowerShockScene>();
    GameObject& worker = part("Worker");
    worker.transform().setPosition({0, 20, 0});
    s->workerAnim = worker.AddComponent<Animator>();
    s->sparkParticles = {&part("Sparks0", false), &part("Sparks1", false)};
    s->worker1 = &part("Worker1");
    s->worker2 = &part("Worker2", false);
    begin();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    ASSERT_TRUE(secondsUntil([&] { return s->workerAnim->GetBool("Fall"); }));
    const double fell = sinceStart();
    EXPECT_NEAR(fell, 9.175, kTick);
    EXPECT_TRUE(s->sparkParticles[1]->activeSelf());
    // The test gave the worker an animator but no body; the scene adds one for the fall.
    EXPECT_NE(worker.GetComponent<Rigidbody>(), nullptr);
    EXPECT_NEAR(worker.transform().position().z, -2.1f, 0.01f);
    const auto at = untilPanel();
    ASSERT_TRUE(at);
    // The four waits add up to 3.56 s, which puts the panel at about 9.175 + 3.56 = 12.735 s.
    EXPECT_NEAR(*at - fell, 0.36 + 1.7 + 1.0 + 0.5, kTick);
    EXPECT_FALSE(s->workerAnim->GetBool("Fall"));
    EXPECT_TRUE(s->worker2->activeSelf());
    EXPECT_FALSE(s->worker1->activeSelf());
}

// Holds the wired scene and its call button for the tests. Both pointers are null until build()
// runs, and build() has to come before begin().
struct ShootingScene : DisasterScenes {
    Shooting* s = nullptr;
    GameObject* button = nullptr;
    void build() {
        s = root->AddComponent<Shooting>();
        GameObject& gunman = part("Gunman");
        s->anim = gunman.AddComponent<Animator>();
        s->shooter = &gunman.transform();
        s->shootPosition = point("ShootSpot", {2, 0, 2});
        s->bulletPoint = point("Barrel", {2, 1.5f, 2});
        GameObject& bullet = world->createTemplate("Bullet");
        bullet.AddComponent<Rigidbody>();
        s->bullet = &bullet;
        GameObject& car = part("PoliceCar", false);
        // The car must not set off by itself, or isMoving() at the end would not show that the
        // scene started it.
        walker(car)->startOnAwake = false;
        // One object fills both car fields, so showing it through one and moving it through the
        // other act on the same car.
        s->car = &car;
        s->policeCar = &car;
        s->policeMan = &part("PoliceMan", false);
        s->doctorMan = &part("DoctorMan", false);
        GameObject& group = part("CallGroup");
        button = &hidden("CallButton", &group.transform());
        s->callButton = button;
        part("CallRingSound").AddComponent<AudioSource>()->clip = clip("ring");
    }
};

TEST_F(ShootingScene, CallButtonAt36Point2WithExactlyTwoShots) {
    build();
    begin();
    ASSERT_TRUE(secondsUntil([&] { return copiesOf("Bullet") == 1; }));
    // The first shot comes after two waits, 5.3 + 2.4 = 7.7 s.
    EXPECT_NEAR(sinceStart(), 5.3 + 2.4, kTick);
    EXPECT_TRUE(s->anim->GetBool("Shoot"));
    EXPECT_EQ(s->shooter->position(), glm::vec3(2, 0, 2));
    ASSERT_TRUE(s->g);
    // The barrel marker was never turned, so its forward direction is +z.
    EXPECT_GT(s->g->GetComponent<Rigidbody>()->velocity().z, 0.0f);  // pushed along the barrel
    ASSERT_TRUE(secondsUntil([&] { return button->activeSelf(); }));
    EXPECT_NEAR(sinceStart(), 36.2, kTick);
    EXPECT_EQ(copiesOf("Bullet"), 2);
    EXPECT_FALSE(s->shooter->gameObject().activeSelf());
    EXPECT_TRUE(s->policeMan->activeSelf());
    EXPECT_TRUE(s->doctorMan->activeSelf());
    EXPECT_TRUE(s->car->GetComponent<WaypointMover>()->isMoving());
    EXPECT_EQ(engine::Log::count("Yahan"), 1);
}

TEST_F(ShootingScene, StartShootingAddsShotsOnlyWhileShooting) {
    build();
    begin();
    s->StartShooting();  // before the gunman shoots: nothing
    // Two frames give a wrongly accepted shot time to appear before the copies are counted.
    frames(2);
    EXPECT_EQ(copiesOf("Bullet"), 0);
    ASSERT_TRUE(secondsUntil([&] { return copiesOf("Bullet") == 1; }));
    s->StartShooting();
    frames(2);
    EXPECT_EQ(copiesOf("Bullet"), 2);
    runScaled(4.5);
    // Left alone, the whole scene fires two shots, as the test above shows. A count above 2
    // therefore means the requested shot was added to the scene's own and did not replace one.
    EXPECT_GT(copiesOf("Bullet"), 2);
    root->SetActive(false);  // skip: the call button's group goes, nothing more comes
    EXPECT_FALSE(button->transform().parent()->gameObject().activeSelf());
}

// The falling man ends the scene (an interstitial only) while his scene is
// active, and never when it is not.
TEST_F(DisasterScenes, FallingManEndsOnlyInAnActiveScene) {
    for (bool sceneActive : {true, false}) {
        SCOPED_TRACE(sceneActive);
        // The second pass expects no interstitial after the first has counted one, so the world
        // and the log counts both have to start afresh.
        TearDown();
        SetUp();
        GameObject& man = part("Man");
        man.AddComponent<Animator>();
        GameObject& blood = hidden("blood", &man.transform());
        auto* m = man.AddComponent<ManThings>();
        begin();
        if (!sceneActive) root->SetActive(false);
        m->Fall();
        // The animation and the blood are expected in both passes; only the ending depends on the
        // scene being active.
        EXPECT_TRUE(man.GetComponent<Animator>()->GetBool("Fall"));
        EXPECT_TRUE(blood.activeSelf());
        // The limit is three times the 2 s delay, so an empty result means the panel is not coming
        // rather than late.
        const auto at = untilPanel(6.0);
        EXPECT_EQ(at.has_value(), sceneActive);
        if (at) {
            EXPECT_NEAR(*at, 2.0, kTick);
        }
        EXPECT_EQ(interstitials(), sceneActive ? 1 : 0);
        EXPECT_EQ(mediumBanners(), 0);
    }
}

TEST_F(DisasterScenes, CiviliansLieDeadOrRunAt7Point8) {
    GameObject& dead = part("Dead");
    dead.setTag("Dead");
    dead.AddComponent<Animator>();
    GameObject& blood = hidden("blood", &dead.transform());
    // The dead civilian gets neither a destination nor an agent, so the tag alone must keep the
    // script from needing them.
    dead.AddComponent<SetCivillianDestination>();
    GameObject& runner = part("Runner");
    runner.AddComponent<Animator>();
    auto* agent = runner.AddComponent<NavAgent>();
    // Switched off beforehand so that finding the agent enabled later shows the script did it.
    agent->setEnabled(false);
    runner.AddComponent<SetCivillianDestination>()->dest = point("Away", {30, 0, 0});
    begin();
    ASSERT_TRUE(secondsUntil([&] { return runner.GetComponent<Animator>()->GetBool("Run"); }));
    EXPECT_NEAR(sinceStart(), 7.8, kTick);
    EXPECT_TRUE(agent->enabled());
    EXPECT_EQ(agent->destination().x, 30.0f);
    EXPECT_TRUE(dead.GetComponent<Animator>()->GetBool("Death"));
    EXPECT_TRUE(blood.activeSelf());
    EXPECT_FALSE(dead.GetComponent<Animator>()->GetBool("Run"));
}

}  // namespace scenestest
