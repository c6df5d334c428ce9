// Trigger zones: enter / stay / exit sequences, every way of leaving a zone,
// who can enter one, and calls that change the scene while they run.
#include <functional>

#include "physics_fixture.h"

using namespace physics_test;
using Lines = std::vector<std::string>;

namespace {

// Sends objects into and out of trigger zones and compares the journal line by line. The usual
// round is to build the scene, step until it settles, call take() to drop what came so far, make
// one change and read the lines it caused. A forgotten take() would mix old lines into the next
// comparison.
struct PhysicsTriggerTest : PhysicsFixture {};

}  // namespace

TEST_F(PhysicsTriggerTest, WalkInStayAndWalkOutGiveOneEnterAStayPerStepAndOneExit) {
    GameObject& z = zone("zone", {0, 0, 0});
    // zone() has already added an enabled log, so a disabled one that still heard calls would show
    // up as doubled zone lines.
    z.AddComponent<ContactLog>()->setEnabled(false);  // a disabled behaviour hears nothing
    GameObject& r = robot("robot", {-5, 0, 0});
    steps(2);
    EXPECT_TRUE(take().empty());

    r.transform().setPosition({0, 0, 0});
    steps();
    EXPECT_EQ(take(), (Lines{"zone enter robot", "robot enter zone"})) << "no stay on the step of entry";
    steps(3);
    EXPECT_EQ(take(), (Lines{"zone stay robot", "robot stay zone", "zone stay robot", "robot stay zone",
                             "zone stay robot", "robot stay zone"}));

    r.transform().setPosition({5, 0, 0});
    steps(2);
    EXPECT_EQ(take(), (Lines{"zone exit robot", "robot exit zone"}));

    r.transform().setPosition({0.5f, 0, 0});
    steps();
    EXPECT_EQ(take(), (Lines{"zone enter robot", "robot enter zone"})) << "re-entering is a new entry";
}

// Each way the robot can stop being in the zone, and when the exits come.
struct LeaveCase {
    const char* how;
    std::function<void(GameObject& zone, GameObject& robot)> leave;
    Lines atOnce;    // before the call that did it returns
    Lines nextStep;  // during the next frame
};

TEST_F(PhysicsTriggerTest, EveryWayOfLeavingSendsItsExitOnceAndAtTheDocumentedTime) {
    // Switching off a collider, deactivating an object or destroying it immediately sends the exit
    // inside that call; moving it or using Destroy leaves the exit to the next frame. An object
    // that was deactivated or destroyed hears nothing itself, which is why those cases list a
    // single exit line.
    const std::vector<LeaveCase> cases = {
        {"walks out",
         [](GameObject&, GameObject& r) {
             r.transform().setPosition({9, 0, 0});
         },
         {},
         {"zone exit robot", "robot exit zone"}},
        {"robot's collider disabled",
         [](GameObject&, GameObject& r) { r.GetComponent<Collider>()->setEnabled(false); },
         {"zone exit robot", "robot exit zone"},
         {}},
        {"zone's collider disabled",
         [](GameObject& z, GameObject&) { z.GetComponent<Collider>()->setEnabled(false); },
         {"zone exit robot", "robot exit zone"},
         {}},
        {"robot deactivated", [](GameObject&, GameObject& r) { r.SetActive(false); }, {"zone exit robot"}, {}},
        {"zone deactivated", [](GameObject& z, GameObject&) { z.SetActive(false); }, {"robot exit zone"}, {}},
        {"robot destroyed at once", [](GameObject&, GameObject& r) { DestroyImmediate(r); }, {"zone exit robot"}, {}},
        // Destroy waits for the end of the frame: the frame's step still sees it.
        {"robot destroyed at the end of the frame",
         [](GameObject&, GameObject& r) { Destroy(r); },
         {},
         {"zone stay robot", "robot stay zone", "zone exit robot"}},
        {"robot's body removed",
         [](GameObject&, GameObject& r) { DestroyImmediate(*r.GetComponent<Rigidbody>()); },
         {},
         {"zone stay robot", "robot stay zone"}},  // still there, now a static collider
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.how);
        GameObject& z = zone("zone", {0, 0, 0});
        GameObject& r = robot("robot", {0, 0, 0});
        steps(3);
        take();
        c.leave(z, r);
        EXPECT_EQ(take(), c.atOnce);
        steps();
        EXPECT_EQ(take(), c.nextStep);
        // The quiet check is for pairs that have ended. When the body is removed the robot remains
        // in the zone as a static collider, so stays go on and the check is skipped.
        if (c.nextStep.empty() || c.nextStep.back().find("exit") != std::string::npos) {
            steps(2);
            EXPECT_TRUE(take().empty()) << "nothing more once it has left";
        }
        // Destroying roots alters the world's list, so the loop runs over a copy. The final take()
        // drops exits sent by this clean-up, as when the pair was still together.
        const std::vector<GameObject*> left = world.roots();
        for (GameObject* root : left) DestroyImmediate(*root);
        take();
    }
}

TEST_F(PhysicsTriggerTest, ReEnablingAColliderInsideTheZoneEntersAgain) {
    zone("zone", {0, 0, 0});
    GameObject& r = robot("robot", {0, 0, 0});
    steps(2);
    // Disabling ends the pair, and its exits are dropped by take() below. Enabling must not bring
    // the old pair back: the next step gives enters, not stays.
    r.GetComponent<Collider>()->setEnabled(false);
    r.GetComponent<Collider>()->setEnabled(true);
    take();
    steps();
    EXPECT_EQ(take(), (Lines{"zone enter robot", "robot enter zone"}));
}

// What may enter a zone: every kind of collider, as long as one side is a trigger.
struct EntrantCase {
    const char* what;
    std::function<GameObject&(PhysicsTriggerTest&)> make;  // made outside the zone at x = -5
    std::function<void(GameObject& entrant, GameObject& zone)> bringIn;
};

TEST_F(PhysicsTriggerTest, KinematicStaticDynamicAndTriggerCollidersAllEnterZones) {
    auto moveTo = [](GameObject& e, GameObject&) { e.transform().setPosition({0, 0, 0}); };
    const std::vector<EntrantCase> cases = {
        {"kinematic capsule",
         [](PhysicsTriggerTest& t) -> GameObject& {
             return t.robot("robot", {-5, 0, 0});
         },
         moveTo},
        {"static collider moved by code",
         [](PhysicsTriggerTest& t) -> GameObject& {
             GameObject& go = t.box("robot", {-5, 0, 0});
             go.AddComponent<ContactLog>();
             return go;
         },
         moveTo},
        {"zone moved onto a still static collider",
         [](PhysicsTriggerTest& t) -> GameObject& {
             GameObject& go = t.box("robot", {-5, 0, 0});
             go.AddComponent<ContactLog>();
             return go;
         },
         [](GameObject& e, GameObject& z) { z.transform().setPosition(e.transform().position()); }},
        {"another trigger",
         [](PhysicsTriggerTest& t) -> GameObject& {
             return t.zone("robot", {-5, 0, 0}, glm::vec3(1.0f));
         },
         moveTo},
        {"dynamic body falling through",
         [](PhysicsTriggerTest& t) -> GameObject& {
             Rigidbody& rb = t.dynamicBox("robot", {-5, 0, 0});
             rb.setUseGravity(false);
             rb.gameObject().AddComponent<ContactLog>();
             return rb.gameObject();
         },
         [](GameObject& e, GameObject&) {
             e.transform().setPosition({0, 3, 0});
             // At 30 units per second the box falls 0.6 a step: 2.4, 1.8, 1.2. It touches the
             // zone, whose top is at 1, once its centre is below 1.5, so the third of the four
             // steps run below brings it in. With gravity off, nothing speeds it up.
             e.GetComponent<Rigidbody>()->setVelocity({0, -30, 0});
         }},
    };
    for (const EntrantCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& z = zone("zone", {0, 0, 0});
        GameObject& e = c.make(*this);
        steps();
        take();
        c.bringIn(e, z);
        steps(4);
        const Lines got = take();
        // Stays may follow in numbers that differ by case, so just the first two lines are
        // compared; the size is asserted first so that begin() + 2 is within the list.
        ASSERT_GE(got.size(), 2u);
        EXPECT_EQ(Lines(got.begin(), got.begin() + 2), (Lines{"zone enter robot", "robot enter zone"}));
        DestroyImmediate(z);
        DestroyImmediate(e);
        take();
    }
}

TEST_F(PhysicsTriggerTest, ASleepingBodyInAZoneStillGetsStayEveryStep) {
    ground();
    zone("zone", {0, 1.5f, 0}, {3, 2, 3});  // clear of the ground
    // The ground's top is y = 0 and the zone starts at 0.5; the crate comes to rest from 0 to 1,
    // so its upper half stays inside.
    Rigidbody& crate = dynamicBox("crate", {0, 0.6f, 0});
    crate.gameObject().AddComponent<ContactLog>();
    int waited = 0;
    // Capped at 400 steps, 8 seconds, so a crate that never sleeps fails the assert instead of
    // hanging the run.
    while (!crate.IsSleeping() && waited < 400) {
        steps();
        ++waited;
    }
    ASSERT_TRUE(crate.IsSleeping()) << "a resting body falls asleep";
    take();
    steps(5);
    const Lines got = take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "zone stay crate"), 5);
    EXPECT_EQ(std::count(got.begin(), got.end(), "crate stay zone"), 5);
    EXPECT_TRUE(crate.IsSleeping()) << "the zone does not wake it";

    crate.Sleep();  // put to sleep by game code: the same
    steps();
    EXPECT_EQ(take(), (Lines{"zone stay crate", "crate stay zone"}));
}

TEST_F(PhysicsTriggerTest, ChildCollidersOfABodyReportToTheirObjectAndToTheBodysObject) {
    zone("zone", {0, 0, 0});
    GameObject& car = world.createObject("car");
    car.transform().setPosition({-6, 0, 0});
    car.AddComponent<Rigidbody>()->setIsKinematic(true);
    car.AddComponent<ContactLog>();
    GameObject& bumper = world.createObject("bumper", &car.transform());
    // The car has no collider of its own. With the car at -1.5 the bumper's centre is at -0.5 and
    // its box covers -1 to 0, inside the zone's -1 to 1.
    bumper.transform().setLocalPosition({1, 0, 0});
    auto* bumperBox = bumper.AddComponent<BoxCollider>();
    bumper.AddComponent<ContactLog>();
    EXPECT_EQ(bumperBox->attachedRigidbody(), car.GetComponent<Rigidbody>());

    car.transform().setPosition({-1.5f, 0, 0});  // only the bumper reaches the zone
    steps();
    // One contact gives the zone one line, naming the collider's object; on the other side both
    // the bumper and the body's object hear it.
    EXPECT_EQ(take(), (Lines{"zone enter bumper", "bumper enter zone", "car enter zone"}));
}

TEST_F(PhysicsTriggerTest, CallsMayDestroyAndDisableThingsWhileTheyRun) {
    // The zone swallows whatever enters it, at once.
    struct Swallow : Behaviour {
        void OnTriggerEnter(Collider& other) override {
            // The name is written first because the other object is gone after the next line.
            // DestroyImmediate sends the zone its exit before it returns, still inside this enter
            // call, and the robot's own enter is never sent.
            journal.push_back("swallow " + other.gameObject().name());
            DestroyImmediate(other.gameObject());
        }
    };
    GameObject& z = zone("zone", {0, 0, 0}, {4, 4, 4});
    // Added after the zone's ContactLog and heard after it: "zone enter a" precedes "swallow a".
    z.AddComponent<Swallow>();
    GameObject& a = robot("a", {-9, 0, 0});
    GameObject& b = robot("b", {9, 0, 0});
    steps();
    a.transform().setPosition({-1, 0, 0});
    b.transform().setPosition({1, 0, 0});
    steps();
    // Each robot is gone before its own enter call: what is left of its pair
    // is the exit the zone hears at once.
    EXPECT_EQ(take(), (Lines{"zone enter a", "swallow a", "zone exit a", "zone enter b", "swallow b", "zone exit b"}));
    steps(2);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(physics.colliderCount(), 1u);
}

TEST_F(PhysicsTriggerTest, AZoneDisablingItsOwnColliderOnEntryFiresOnceLikeACheckpoint) {
    struct Checkpoint : Behaviour {
        int hits = 0;
        void OnTriggerEnter(Collider&) override {
            ++hits;
            // Ends the pair from inside its own enter call, so both exits go out here and the
            // robot's enter, still due, is skipped.
            gameObject().GetComponent<Collider>()->setEnabled(false);
        }
    };
    GameObject& z = zone("checkpoint", {0, 0, 0});
    auto* cp = z.AddComponent<Checkpoint>();
    GameObject& r = robot("robot", {0, 0, 0});
    steps(3);
    r.transform().setPosition({0.2f, 0, 0});
    steps(3);
    EXPECT_EQ(cp->hits, 1);
    EXPECT_EQ(take(), (Lines{"checkpoint enter robot", "checkpoint exit robot", "robot exit checkpoint"}))
        << "the robot's own enter is dropped once the pair has ended";
}

TEST_F(PhysicsTriggerTest, SceneUnloadSendsNoCalls) {
    zone("zone", {0, 0, 0});
    robot("robot", {0, 0, 0});
    steps(2);
    take();
    // The pair is live at this point. DestroyImmediate would send an exit; unloading must not, and
    // it still has to release the colliders and the body counted below.
    world.unloadScene();
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(physics.colliderCount(), 0u);
    EXPECT_EQ(physics.bodyCount(), 0u);
}

TEST_F(PhysicsTriggerTest, AFloorTurnedIntoATriggerLetsTheCrateThroughAndReportsIt) {
    GameObject& floor = box("floor", {0, 0, 0}, {4, 0.5f, 4});
    floor.AddComponent<ContactLog>();
    Rigidbody& crate = dynamicBox("crate", {0, 1, 0});
    crate.gameObject().AddComponent<ContactLog>();
    steps(60);
    ASSERT_NEAR(crate.transform().position().y, 0.75f, 0.02f) << "resting on the floor";
    take();

    // Written as a plain field on a collider that already carries the crate: the following steps
    // must notice it, end the support and treat the two as a trigger pair.
    floor.GetComponent<BoxCollider>()->isTrigger = true;
    steps(60);
    // The floor's underside is at -0.25, so the crate has left it once its centre is below -0.75;
    // past -1 the exits must already be in the journal.
    EXPECT_LT(crate.transform().position().y, -1.0f) << "fell through";
    Lines got = take();
    // How many stays come depends on how long the fall takes, so they are removed before
    // comparing; enters and exits keep their order.
    std::erase_if(got, [](const std::string& l) { return l.find(" stay ") != std::string::npos; });
    EXPECT_EQ(got, (Lines{"floor enter crate", "crate enter floor", "floor exit crate", "crate exit floor"}));
}

// Still pairs reuse last step's overlap test; anything that changes either
// shape or pose must be seen at once.
TEST_F(PhysicsTriggerTest, AStillPairIsTestedAgainWhenEitherShapeGrowsOrMoves) {
    zone("zone", {0, 0, 0});                          // reaches x = 1
    GameObject& crate = box("crate", {2.2f, 0, 0});   // from x = 1.7: apart
    crate.AddComponent<ContactLog>();
    steps(3);
    EXPECT_TRUE(take().empty());
    crate.GetComponent<BoxCollider>()->size = {2, 1, 1};  // now from x = 1.2: still apart
    steps();
    EXPECT_TRUE(take().empty());
    crate.GetComponent<BoxCollider>()->size = {3, 1, 1};  // now from x = 0.7: touching
    steps();
    EXPECT_EQ(take(), (Lines{"zone enter crate", "crate enter zone"})) << "a grown shape in place";
    steps(2);
    EXPECT_EQ(take().size(), 4u) << "stays while nothing changes";
    // The size of 3 from above still holds, so the left edge is the centre minus 1.5: 2.8 gives
    // 1.3, and 2.4 later gives 0.9.
    crate.transform().setPosition({2.8f, 0, 0});  // from x = 1.3: apart
    steps();
    EXPECT_EQ(take(), (Lines{"zone exit crate", "crate exit zone"}));
    crate.transform().setPosition({2.4f, 0, 0});  // from x = 0.9: touching
    steps();
    EXPECT_EQ(take(), (Lines{"zone enter crate", "crate enter zone"}));
}

// A zone standing still keeps what the broadphase found near it; the fixed
// colliders made, moved and removed around it afterwards must still count.
TEST_F(PhysicsTriggerTest, AStillZoneSeesFixedCollidersMadeMovedAndRemovedAfterItSettled) {
    zone("zone", {0, 0, 0});
    GameObject& far = box("far", {9, 0, 0});
    far.AddComponent<ContactLog>();
    // Lets the zone settle with nothing near it, so the changes that follow have to reach a zone
    // that has not moved.
    steps(3);
    EXPECT_TRUE(take().empty());
    GameObject& made = box("made", {0.5f, 0, 0});
    made.AddComponent<ContactLog>();
    steps();
    EXPECT_EQ(take(), (Lines{"zone enter made", "made enter zone"})) << "made inside";
    far.transform().setPosition({-0.5f, 0, 0});
    steps();
    // In this step the enters come ahead of the stays, though "made" was in the zone first.
    EXPECT_EQ(take(), (Lines{"zone enter far", "far enter zone", "zone stay made", "made stay zone"}))
        << "moved inside";
    DestroyImmediate(made);
    EXPECT_EQ(take(), (Lines{"zone exit made"}));
    steps();
    EXPECT_EQ(take(), (Lines{"zone stay far", "far stay zone"})) << "removed";
}
