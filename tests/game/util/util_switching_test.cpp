// Scene utilities that switch objects on and off, hide or destroy their own
// object after a while, keep objects across loads, and find or stop things.
#include "engine/physics/Physics.h"
#include "game/util/AllAudioSources.h"
#include "game/util/DestroyThis.h"
#include "game/util/DontDestroy.h"
#include "game/util/OffObjects.h"
#include "game/util/OffOnObjects.h"
#include "game/util/OffParticles.h"
#include "game/util/OffThis.h"
#include "game/util/OnOffObjects.h"
#include "game/util/StopCar.h"
#include "game/util/activeobjec.h"
#include "packages/waypoints/WaypointMover.h"
#include "packages/waypoints/WaypointPath.h"
#include "util_test_world.h"

#include <vector>

using namespace gametest;

namespace {

// Gives the switching tests a shared list with awkward entries, and `shown()` to compare the state
// of the three real targets in one go.
struct SwitchingTest : UtilWorld {
    // Three targets (a, b shown, c hidden) and a list of them with an empty
    // entry and an object that has since been destroyed.
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    GameObject* c = nullptr;
    ObjectList list;

    void SetUp() override {
        UtilWorld::SetUp();
        a = &world.createObject("a");
        b = &world.createObject("b");
        c = &world.createObject("c");
        c->SetActive(false);
        GameObject& gone = world.createObject("gone");
        // The list is filled while `gone` still exists, and the object is destroyed afterwards.
        // Its entry therefore differs from the plain null one: it once referred to a real object.
        list = {a, nullptr, b, &gone, c};
        DestroyImmediate(gone);
    }
    // Reads each object's own flag in the order a, b, c, which is the order of the expected values
    // in the tests.
    std::vector<bool> shown() const { return {a->activeSelf(), b->activeSelf(), c->activeSelf()}; }
};

}  // namespace

// The blocks share a, b and c, so each one starts from the state the block before it left behind.
// Reordering them changes what the expectations prove.
TEST_F(SwitchingTest, ListSwitchersFollowTheirEnableAndDisableAndStepOverEmptyEntries) {
    using V = std::vector<bool>;
    {
        GameObject& holder = dormant("off");
        holder.AddComponent<OffObjects>()->objects = list;
        holder.SetActive(true);
        EXPECT_EQ(shown(), (V{false, false, false})) << "OffObjects hides everything when switched on";
        // Showing `a` again makes both possible mistakes visible: hiding on switch-off would turn
        // `a` off, and showing on switch-off would turn `b` and `c` on.
        a->SetActive(true);
        holder.SetActive(false);
        EXPECT_EQ(shown(), (V{true, false, false})) << "and does nothing when switched off";
    }
    {
        GameObject& holder = dormant("onoff");
        auto* s = holder.AddComponent<OnOffObjects>();
        s->objects = list;
        holder.SetActive(true);
        EXPECT_EQ(shown(), (V{true, true, true}));
        // Here the component is disabled while its object stays active, so the switcher must react
        // to its own enabled state as well as to the object's.
        s->setEnabled(false);
        EXPECT_EQ(shown(), (V{false, false, false}));
        s->setEnabled(true);
        // The two entries are the null one and the destroyed one, out of a, null, b, gone and c.
        // By now the list has been walked three times, and there is still one line.
        EXPECT_EQ(logLinesWith("OnOffObjects 'onoff': 2 of its 5 objects are empty entries or gone"), 1)
            << "the empty entries are named once, not on every switch";
    }
    {
        GameObject& holder = dormant("offon");
        auto* s = holder.AddComponent<OffOnObjects>();
        s->objects = list;
        holder.SetActive(true);
        EXPECT_EQ(shown(), (V{false, false, false}));
        s->setEnabled(false);
        EXPECT_EQ(shown(), (V{true, true, true}));
    }
}

TEST_F(SwitchingTest, OffParticlesShowsItsEffectsOnTheFirstFrameAndOffThemHidesThem) {
    // With `a` hidden as well, the start is {false, true, false}, so the first frame has two
    // effects to switch on.
    a->SetActive(false);
    GameObject& holder = world.createObject("effects");
    auto* p = holder.AddComponent<OffParticles>();
    p->particles = list;
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false})) << "nothing before the first frame";
    world.step(kDt);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
    // The operation must be registered under this exact name, since callers look it up by its
    // text.
    EXPECT_TRUE(holder.GetComponent<OffParticles>()->type()->findOp("OffThem"));
    ASSERT_TRUE(p->callOperation("OffThem"));
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(SwitchingTest, ActiveobjecSwitchesItsObjectOnAtCreationAndNamesAnEmptyOne) {
    GameObject& holder = dormant("opener");
    // `c` was hidden in SetUp, so finding it active afterwards is the component's doing.
    holder.AddComponent<activeobjec>()->obj = c;
    holder.SetActive(true);
    EXPECT_TRUE(c->activeSelf());

    GameObject& empty = dormant("nothing");
    empty.AddComponent<activeobjec>();
    empty.SetActive(true);
    EXPECT_EQ(logLinesWith("activeobjec 'nothing': no object to switch on"), 1);
}

// Times are checked just before and just after the limit: 1.9 s leaves the popup up, and 2.1 s in
// total has hidden it.
TEST_F(UtilWorld, OffThisHidesAfterItsTimeAndWaitsTheFullTimeAgainWhenShownAgain) {
    GameObject& popup = dormant("popup");
    popup.AddComponent<OffThis>()->time = 2.0f;
    popup.SetActive(true);
    run(1.9);
    EXPECT_TRUE(popup.activeSelf());
    run(0.2);
    EXPECT_FALSE(popup.activeSelf()) << "hidden 2 s after it was shown";

    popup.SetActive(true);
    run(1.0);
    popup.SetActive(false);  // closed early: its pending call goes
    run(1.5);
    popup.SetActive(true);
    // If the earlier call had been suspended at 1.0 s instead of cancelled, it would have 1.0 s
    // left and would hide the popup in the middle of these 1.9 s.
    run(1.9);
    EXPECT_TRUE(popup.activeSelf()) << "the call of the earlier showing must not hide it now";
    run(0.2);
    EXPECT_FALSE(popup.activeSelf());
}

TEST_F(UtilWorld, DestroyThisGoesFourSecondsAfterItsFirstFrame) {
    GameObject& debris = world.createObject("debris");
    debris.AddComponent<DestroyThis>();
    // A handle reads as empty once its object is destroyed, so it can still be asked afterwards,
    // where the reference `debris` could not.
    Handle<GameObject> h(&debris);
    run(3.9);
    EXPECT_TRUE(h);
    // This brings the total to 4.1 s, just past the limit of four seconds.
    run(0.2);
    EXPECT_FALSE(h);
}

TEST_F(UtilWorld, DestroyThisHitOneSecondInIsDestroyedThenAndNothingIsLeftToDestroyLater) {
    // The physics step is made as long as the frames used below, so movement and frames advance
    // together and the time of the hit can be foreseen.
    world.time().fixedDeltaTime = 0.02f;
    world.system<PhysicsWorld>().setGravity({0, 0, 0});
    GameObject& wall = world.createObject("wall");
    wall.transform().setPosition({0, 0, 6});
    // The wall is 1 m deep around z = 6, so its near face is at 5.5. The box's front starts at
    // 0.5, which leaves the 5 m to travel.
    wall.AddComponent<BoxCollider>()->size = {10, 10, 1};

    // 5 m/s towards the wall, whose face is 5 m beyond the box's front: a hit at 1 s.
    GameObject& debris = world.createObject("debris");
    debris.AddComponent<BoxCollider>()->size = {1, 1, 1};
    auto* body = debris.AddComponent<Rigidbody>();
    body->setVelocity({0, 0, 5});
    debris.AddComponent<DestroyThis>();
    Handle<GameObject> h(&debris);

    // After 0.9 s the box has covered 4.5 m and is still half a metre short of the wall.
    run(0.9, 0.02);
    EXPECT_TRUE(h);
    run(0.2, 0.02);
    EXPECT_FALSE(h) << "the hit destroys it at once";
    Log::clear();
    // This runs on to 5.1 s, past the moment at which the timed destroy would have come due, and
    // the log was cleared first so that a complaint about it would stand out.
    run(4.0, 0.02);
    EXPECT_TRUE(Log::lines().empty()) << "no later destroy or call on a gone object";
}

TEST_F(UtilWorld, DontDestroyKeepsItsRootAcrossASceneLoadFromTheFirstFrameOn) {
    GameObject& root = world.createObject("Services");
    GameObject& child = world.createObject("Keeper", &root.transform());
    child.AddComponent<DontDestroy>();
    GameObject& other = world.createObject("Scenery");
    Handle<GameObject> kept(&root), gone(&other);
    // The component acts on its first frame, not at creation, so a frame has to pass before the
    // scene is unloaded.
    world.step(kDt);
    world.unloadScene();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(gone);
}

TEST_F(UtilWorld, AllAudioSourcesKeepsItsDirectChildOfThatNameOnly) {
    GameObject& car = dormant("car");
    // A child with another name comes first, so taking the first child without comparing names
    // would fail the test.
    world.createObject("Body", &car.transform());
    GameObject& sounds = world.createObject("All Audio Sources", &car.transform());
    auto* mark = car.AddComponent<AllAudioSources>();

    GameObject& truck = dormant("truck");
    GameObject& body = world.createObject("Body", &truck.transform());
    world.createObject("All Audio Sources", &body.transform());  // a grandchild does not count
    auto* other = truck.AddComponent<AllAudioSources>();

    car.SetActive(true);
    truck.SetActive(true);
    EXPECT_FALSE(mark->source) << "found on the first frame, not at creation";
    world.step(kDt);
    EXPECT_EQ(mark->source.get(), &sounds);
    EXPECT_FALSE(other->source);
}

TEST_F(UtilWorld, StopCarHaltsTheCarWhereItIsOnItsPath) {
    GameObject& route = world.createObject("route");
    auto* path = route.AddComponent<WaypointPath>();
    // The path takes 10 s at 10 m/s. The car is stopped after about 1 s, so arriving at the end
    // cannot be the reason it stands still.
    path->points = {{0, 0, 0}, {0, 0, 100}};

    GameObject& car = dormant("car");
    auto* mover = car.AddComponent<WaypointMover>();
    mover->path = path;
    mover->speed = 10.0f;
    mover->startOnAwake = true;
    auto* stop = car.AddComponent<StopCar>();
    car.SetActive(true);
    run(1.0);
    ASSERT_TRUE(mover->isMoving());
    EXPECT_EQ(stop->sm.get(), mover);

    ASSERT_TRUE(stop->callOperation("StopIt"));
    const glm::vec3 at = car.transform().position();
    run(1.0);
    EXPECT_FALSE(mover->isMoving());
    // The comparison is exact: a whole second after StopIt the car must not have drifted at all.
    EXPECT_EQ(car.transform().position(), at);
    // Makes sure that the car had really set off; otherwise a car that never moved would pass the
    // check above.
    EXPECT_GT(at.z, 5.0f);

    GameObject& parked = world.createObject("parked");
    auto* lone = parked.AddComponent<StopCar>();
    world.step(kDt);
    lone->StopIt();
    // The second call shows that a missing mover is logged once, however often StopIt is called.
    lone->StopIt();
    EXPECT_EQ(logLinesWith("StopCar 'parked': no WaypointMover"), 1);
}
