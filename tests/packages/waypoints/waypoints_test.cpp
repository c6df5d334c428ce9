// Waypoint paths and the mover that runs along them: timing in scaled game
// time, the loop modes, pause and stop, point and end-of-path events, and
// steering a navigation agent.
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "packages/nav/NavAgent.h"
#include "packages/waypoints/WaypointMover.h"
#include "packages/waypoints/WaypointPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;
using namespace packages;

namespace {

// Drives waypoint movers through small worlds in fixed steps of 1/60 s and checks where they are,
// which events fired and when. The fixture supplies a World and a listener object; a typical test
// builds a path and a mover, sets events by component and operation name, calls StartMove and runs
// frames. Events reach WaypointProbe through its registered operations, and the probe keeps the
// calls for comparison. Frame counts follow from distance, speed and step, so several checks stop
// one frame short of an arrival and then step over it.
constexpr double kDt = 1.0 / 60.0;

// Stands in for the scene behaviours that authored events call.
class WaypointProbe : public Behaviour {
public:
    // Grows together with frames, so frames[i] is the frame on which calls[i] came in.
    std::vector<std::string> calls;
    std::vector<std::uint64_t> frames;
    void note(std::string what) {
        calls.push_back(std::move(what));
        frames.push_back(Time::frameCount());
    }
    void Hit() { note("Hit"); }
    void Ended() { note("Ended"); }
    // The argument becomes part of the entry: an event with argument "turn" is counted as "Play
    // turn", not "Play".
    void Play(const std::string& clip) { note("Play " + clip); }
    int count(const std::string& what) const { return static_cast<int>(std::count(calls.begin(), calls.end(), what)); }
};

// Events name their component and operation as strings, so the probe has to be registered under
// these names for an event to find it.
HR_REGISTER_TYPE(WaypointProbe, [](auto& t) {
    t.op("Hit", &WaypointProbe::Hit);
    t.op("Ended", &WaypointProbe::Ended);
    t.op("Play", &WaypointProbe::Play);
});

int logLinesWith(const std::string& text) { return Log::count(text); }

void expectNear(const glm::vec3& a, const glm::vec3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

struct WaypointTest : ::testing::Test {
    World world;
    // Both pointers refer to things made through world; the fixture doesn't free them.
    GameObject* listener = nullptr;
    WaypointProbe* probe = nullptr;

    void SetUp() override {
        // The log is shared between tests, so message counts have to start from an empty one.
        Log::clear();
        listener = &world.createObject("Listener");
        probe = listener->AddComponent<WaypointProbe>();
    }

    // An empty list gives a path without points, as the new object has no children to take them
    // from.
    WaypointPath& pathOf(std::vector<glm::vec3> points, bool closed = false) {
        auto* p = world.createObject("Path").AddComponent<WaypointPath>();
        p->points = std::move(points);
        p->closed = closed;
        return *p;
    }
    WaypointMover& moverOn(WaypointPath& path, float speed, PathLoopMode mode = PathLoopMode::None) {
        auto* m = world.createObject("Car").AddComponent<WaypointMover>();
        m->path = &path;
        m->speed = speed;
        m->loopMode = mode;
        return *m;
    }
    // Addresses the probe on the listener; `point` is a zero-based index on the path, not a
    // distance.
    WaypointEvent atPoint(int point, const std::string& op, const std::string& arg = {}) {
        return WaypointEvent{point, listener, "WaypointProbe", op, arg};
    }
    PathEndEvent atEnd(const std::string& op) { return PathEndEvent{listener, "WaypointProbe", op, {}}; }
};

}  // namespace

TEST_F(WaypointTest, PathLengthPositionsAndWhereItsPointsComeFrom) {
    // Distance 10 is 4 into the second stretch; 99 and -5 lie off an open path and are held to its
    // ends.
    WaypointPath& open = pathOf({{0, 0, 0}, {6, 0, 0}, {6, 0, 8}});
    EXPECT_FLOAT_EQ(open.length(), 14.0f);
    expectNear(open.positionAtDistance(3), {3, 0, 0});
    expectNear(open.positionAtDistance(10), {6, 0, 4});
    expectNear(open.positionAtDistance(99), {6, 0, 8});
    expectNear(open.positionAtDistance(-5), {0, 0, 0});

    open.closed = true;  // the closing stretch (6,0,8) -> (0,0,0) is 10 long
    EXPECT_FLOAT_EQ(open.length(), 24.0f);
    // 19 is 14 + 5, half way along the closing stretch; 24 + 3 wraps round to 3 units from the
    // start.
    expectNear(open.positionAtDistance(19), {3, 0, 4});
    expectNear(open.positionAtDistance(24 + 3), {3, 0, 0});

    // Child objects, then listed objects win over positions; local points follow the path's object.
    GameObject& holder = world.createObject("Route");
    auto* byChildren = holder.AddComponent<WaypointPath>();
    world.createObject("P0", &holder.transform()).transform().setPosition({1, 0, 0});
    world.createObject("P1", &holder.transform()).transform().setPosition({1, 0, 5});
    EXPECT_EQ(byChildren->pointCount(), 2);
    expectNear(byChildren->point(1), {1, 0, 5});
    GameObject& marker = world.createObject("Marker");
    marker.transform().setPosition({7, 0, 7});
    // The path now has two children, one position and one listed object; a count of 1 at the
    // marker's place shows that the listed object wins.
    byChildren->points = {{0, 0, 0}};
    byChildren->pointObjects = {&marker.transform()};
    EXPECT_EQ(byChildren->pointCount(), 1);
    expectNear(byChildren->point(0), {7, 0, 7});
    // With no listed objects the position (0,0,0) counts, ahead of the children: P0 would give x =
    // 1. Moving the holder takes the local point along.
    byChildren->pointObjects.clear();
    byChildren->pointsAreLocal = true;
    holder.transform().setPosition({0, 0, 10});
    expectNear(byChildren->point(0), {0, 0, 10});
}

TEST_F(WaypointTest, RunsOnceInScaledTimeToTheFrameAndFiresItsEventsOnce) {
    // 6 + 4 = 10 units at 5 per second: two seconds of scaled time.
    struct Case {
        float timeScale;
        int frames;
    } cases[] = {{1.0f, 120}, {2.0f, 60}, {0.5f, 240}};
    for (const Case& c : cases) {
        SCOPED_TRACE("time scale " + std::to_string(c.timeScale));
        // A new World for each case, because the expected frame numbers count from its first
        // frame.
        World w;
        GameObject& l = w.createObject("Listener");
        auto* p = l.AddComponent<WaypointProbe>();
        auto* path = w.createObject("Path").AddComponent<WaypointPath>();
        path->points = {{0, 0, 0}, {6, 0, 0}, {6, 0, 4}};
        // Speed and loop mode aren't set, so the frame counts rest on a default speed of 5 and no
        // looping.
        auto* mover = w.createObject("Car").AddComponent<WaypointMover>();
        mover->path = path;
        mover->pointEvents = {WaypointEvent{1, &l, "WaypointProbe", "Hit", {}},
                              WaypointEvent{2, &l, "WaypointProbe", "Play", "Stop"}};
        mover->endEvents = {PathEndEvent{&l, "WaypointProbe", "Ended", {}}};
        w.time().timeScale = c.timeScale;
        mover->StartMove();
        expectNear(mover->transform().position(), {0, 0, 0});

        // One frame short of the end there are still 5 / 60 x scale units to go, at least 0.04 and
        // so above the 0.01 checked below.
        w.runFrames(c.frames - 1, kDt);
        EXPECT_TRUE(mover->isMoving());
        EXPECT_EQ(p->calls, std::vector<std::string>{"Hit"});
        // 6 of 10 units is six tenths of the frames: 72, 36 and 144.
        EXPECT_EQ(p->frames[0], static_cast<std::uint64_t>(c.frames * 6 / 10)) << "point 1 is 6 units in";
        EXPECT_GT(glm::distance(mover->transform().position(), glm::vec3(6, 0, 4)), 0.01f);

        w.step(kDt);
        EXPECT_FALSE(mover->isMoving());
        EXPECT_EQ(mover->currentPoint(), 2);
        expectNear(mover->transform().position(), {6, 0, 4});
        expectNear(mover->transform().forward(), {0, 0, 1});  // faces the last stretch
        // On the last frame the point's own event comes before the end event.
        EXPECT_EQ(p->calls, (std::vector<std::string>{"Hit", "Play Stop", "Ended"}));

        w.runFrames(60, kDt);
        EXPECT_EQ(p->calls.size(), 3u) << "the end fires once";
        expectNear(mover->transform().position(), {6, 0, 4});
    }
}

TEST_F(WaypointTest, PingPongTurnsBackAtEachEnd) {
    WaypointPath& path = pathOf({{0, 0, 0}, {4, 0, 0}});
    WaypointMover& mover = moverOn(path, 4.0f, PathLoopMode::PingPong);
    mover.pointEvents = {atPoint(0, "Hit"), atPoint(1, "Play", "turn")};
    mover.endEvents = {atEnd("Ended")};
    mover.StartMove();

    // 90 frames at 4 per second are 6 units: 4 out and 2 back, so x = 2 facing the start.
    world.runFrames(90, kDt);  // out in 1 s, half way back at 1.5 s
    expectNear(mover.transform().position(), {2, 0, 0});
    expectNear(mover.transform().forward(), {-1, 0, 0});
    EXPECT_EQ(mover.targetPoint(), 0);
    world.runFrames(30, kDt);
    expectNear(mover.transform().position(), {0, 0, 0});
    world.runFrames(30, kDt);
    expectNear(mover.transform().position(), {2, 0, 0});
    expectNear(mover.transform().forward(), {1, 0, 0});

    EXPECT_TRUE(mover.isMoving());
    EXPECT_EQ(probe->count("Hit"), 2) << "at the start and on the way back";
    EXPECT_EQ(probe->count("Play turn"), 1);
    EXPECT_EQ(probe->count("Ended"), 0) << "a ping-pong never ends";
}

TEST_F(WaypointTest, LoopPassesTheFirstPointEveryLapAndFiresPointEventsEachTime) {
    // An open square of side 2 driven as a circuit: 8 units a lap, 1 s at 8 per second.
    WaypointPath& path = pathOf({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}});
    // The path is left open, yet Loop mode also drives the 2 units from the last point back to the
    // first, which makes the lap 8 long.
    WaypointMover& mover = moverOn(path, 8.0f, PathLoopMode::Loop);
    mover.pointEvents = {atPoint(0, "Hit"), atPoint(2, "Play", "corner")};
    mover.endEvents = {atEnd("Ended")};
    mover.StartMove();

    // In 24.8 units point 0 is passed at 8, 16 and 24, and point 2 at 4, 12 and 20.
    world.runFrames(186, kDt);  // 3.1 s: three laps and 0.8 units
    EXPECT_EQ(probe->count("Hit"), 4) << "the start and three laps";
    EXPECT_EQ(probe->count("Play corner"), 3);
    EXPECT_EQ(probe->count("Ended"), 0);
    EXPECT_EQ(mover.currentPoint(), 0);
    EXPECT_EQ(mover.targetPoint(), 1);
    expectNear(mover.transform().position(), {0.8f, 0, 0}, 1e-3f);
    EXPECT_TRUE(mover.isMoving());

    // Loop mode set to none under way: the mover walks on to the path's end and stops there.
    mover.loopMode = PathLoopMode::None;
    // From 0.8 to the last point at 6 takes 39 frames, so the mover is under way after 38 and done
    // within 40. It doesn't return to point 0, so Hit stays at 4.
    world.runFrames(38, kDt);  // 5.2 units to the last point: 0.65 s
    EXPECT_TRUE(mover.isMoving());
    world.runFrames(2, kDt);
    EXPECT_FALSE(mover.isMoving());
    EXPECT_EQ(probe->count("Ended"), 1);
    EXPECT_EQ(probe->count("Hit"), 4);
    expectNear(mover.transform().position(), {0, 0, 2});
}

TEST_F(WaypointTest, PauseHoldsThePlaceResumeGoesOnAndStopStartsOverFromTheFirstPoint) {
    WaypointPath& path = pathOf({{0, 0, 0}, {10, 0, 0}});
    WaypointMover& mover = moverOn(path, 5.0f);
    mover.endEvents = {atEnd("Ended")};
    mover.StartMove();
    world.runFrames(30, kDt);
    mover.Pause();
    const glm::vec3 held = mover.transform().position();
    expectNear(held, {2.5f, 0, 0});
    world.runFrames(60, kDt);
    EXPECT_TRUE(mover.isPaused());
    EXPECT_FALSE(mover.isMoving());
    // Compared exactly: a paused mover mustn't drift even by a rounding error.
    EXPECT_EQ(mover.transform().position(), held);

    mover.Resume();
    // 30 frames before the pause and 89 after it make 119 of the 120 that 10 units need; the next
    // step arrives.
    world.runFrames(89, kDt);
    EXPECT_TRUE(mover.isMoving()) << "the pause doesn't count towards the path's two seconds";
    world.step(kDt);
    EXPECT_FALSE(mover.isMoving());
    EXPECT_EQ(probe->count("Ended"), 1);

    mover.StartMove();
    world.runFrames(30, kDt);
    mover.Stop();
    world.runFrames(30, kDt);
    // Stop leaves the object where it stands but drops its progress, so currentPoint is -1 and
    // Resume has nothing to go on with.
    expectNear(mover.transform().position(), {2.5f, 0, 0});
    EXPECT_EQ(mover.currentPoint(), -1);
    mover.Resume();
    EXPECT_FALSE(mover.isMoving()) << "resume doesn't wake a stopped mover";
    mover.StartMove();
    expectNear(mover.transform().position(), {0, 0, 0});
    EXPECT_TRUE(mover.isMoving());
}

TEST_F(WaypointTest, EventsThatPauseOrRestartTheMoverTakeEffectAtThatPoint) {
    // Like the sheep that stops to drink at a waypoint.
    WaypointPath& path = pathOf({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    WaypointMover& mover = moverOn(path, 60.0f);  // a whole path a frame would overrun point 1
    GameObject& self = mover.gameObject();
    mover.pointEvents = {WaypointEvent{1, &self, "WaypointMover", "Pause", {}}};
    mover.StartMove();
    // 60 units per second over one step is 1 unit, which ends exactly on point 1, where the event
    // pauses the mover from within its own arrival.
    world.step(kDt);
    EXPECT_TRUE(mover.isPaused());
    expectNear(mover.transform().position(), {1, 0, 0});

    mover.endEvents = {PathEndEvent{&self, "WaypointMover", "StartMove", {}}};
    mover.pointEvents.clear();
    mover.Resume();
    // The last unit reaches point 2, whose end event calls StartMove. The restart has to outlast
    // the arrival: clearing the moving state after the events had run would undo it.
    world.step(kDt);
    EXPECT_TRUE(mover.isMoving()) << "an end event that starts the path again";
    expectNear(mover.transform().position(), {0, 0, 0});
}

TEST_F(WaypointTest, StartsByItselfWhenEnabledAndCopiesKeepTheirOwnPath) {
    // A template route: a path with point children and a car that sets off by itself.
    GameObject& route = world.createTemplate("Route");
    GameObject& pathObj = world.createTemplate("Path", &route.transform());
    world.createTemplate("A", &pathObj.transform()).transform().setLocalPosition({0, 0, 0});
    world.createTemplate("B", &pathObj.transform()).transform().setLocalPosition({0, 0, 3});
    auto* tpath = pathObj.AddComponent<WaypointPath>();
    GameObject& car = world.createTemplate("Car", &route.transform());
    auto* tmover = car.AddComponent<WaypointMover>();
    // Refers to a component inside the template. The copy must get its own path component instead,
    // or its car would follow the template's route.
    tmover->path = tpath;
    tmover->speed = 3.0f;
    tmover->startOnAwake = true;
    tmover->loopMode = PathLoopMode::PingPong;
    tmover->endEvents = {atEnd("Ended")};

    GameObject& copy = world.instantiate(route, glm::vec3(100, 0, 0), glm::quat(1, 0, 0, 0));
    auto* mover = copy.transform().Find("Car")->gameObject().GetComponent<WaypointMover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->path.get(), copy.transform().Find("Path")->gameObject().GetComponent<WaypointPath>());
    EXPECT_EQ(mover->loopMode, PathLoopMode::PingPong);
    EXPECT_EQ(mover->endEvents.size(), 1u);
    // Nothing calls StartMove here; startOnAwake sets the car off. 30 frames at 3 per second are
    // 1.5 units along z from the copy's place at x = 100.
    world.runFrames(30, kDt);
    expectNear(mover->transform().position(), {100, 0, 1.5f});

    // A mover switched on later (the police car) sets off on its first frame.
    WaypointPath& path = pathOf({{0, 0, 0}, {0, 0, 10}});
    WaypointMover& later = moverOn(path, 5.0f);
    later.setEnabled(false);
    later.startOnAwake = true;
    world.runFrames(10, kDt);
    EXPECT_FALSE(later.isMoving());
    later.setEnabled(true);
    // 60 frames give the full 5 units, so the frame on which the mover sets off already counts as
    // movement.
    world.runFrames(60, kDt);
    expectNear(later.transform().position(), {0, 0, 5});
}

TEST_F(WaypointTest, FaultyEventsAndPathsAreReportedOnceAndSkipped) {
    WaypointPath& path = pathOf({{0, 0, 0}, {1, 0, 0}});
    // One unit at 10 per second is 6 frames a leg, so point 1 is reached on frames 6, 18, 30, 42
    // and 54.
    WaypointMover& mover = moverOn(path, 10.0f, PathLoopMode::PingPong);
    GameObject& bare = world.createObject("Bare");
    mover.pointEvents = {
        WaypointEvent{1, nullptr, "WaypointProbe", "Hit", {}},     // no target
        WaypointEvent{1, listener, "NoSuchType", "Hit", {}},       // unknown type
        WaypointEvent{1, &bare, "WaypointProbe", "Hit", {}},       // target without it
        WaypointEvent{1, listener, "WaypointProbe", "Hitt", {}},   // unknown operation
        WaypointEvent{1, listener, "WaypointProbe", "Hit", {}},    // fine
        WaypointEvent{9, listener, "WaypointProbe", "Hit", {}},    // not on the path
    };
    mover.StartMove();
    world.runFrames(60, kDt);  // five visits of point 1
    EXPECT_EQ(probe->count("Hit"), 5) << "the sound event still fires every time";
    EXPECT_EQ(logLinesWith("pointEvents[0]: the target object is missing"), 1);
    EXPECT_EQ(logLinesWith("pointEvents[1]: unknown component type \"NoSuchType\""), 1);
    EXPECT_EQ(logLinesWith("pointEvents[2]: 'Bare' has no WaypointProbe"), 1);
    EXPECT_EQ(logLinesWith("pointEvents[3]: WaypointProbe has no operation \"Hitt\""), 1);
    // Point 9 is never reached, so this entry is reported without a visit; entries 0 to 3 belong
    // to a point visited five times and still give one line each.
    EXPECT_EQ(logLinesWith("pointEvents[5]: point 9 is not on the path"), 1);

    WaypointMover& lost = moverOn(path, 1.0f);
    lost.path = nullptr;
    lost.StartMove();
    lost.StartMove();
    EXPECT_FALSE(lost.isMoving());
    EXPECT_EQ(logLinesWith("no path is set"), 1);
    WaypointMover& empty = moverOn(pathOf({}), 1.0f);
    empty.StartMove();
    EXPECT_FALSE(empty.isMoving());
    EXPECT_EQ(logLinesWith("has no points"), 1);
}

TEST_F(WaypointTest, SteersTheNavAgentToEachPointAtTheAgentsSpeed) {
    WaypointPath& path = pathOf({{0, 0, 0}, {8, 0, 0}, {8, 0, 6}});
    WaypointMover& mover = moverOn(path, 100.0f);  // the agent's speed rules, not this
    auto* agent = mover.gameObject().AddComponent<NavAgent>();
    agent->speed = 4.0f;
    agent->angularSpeed = 0.0f;
    mover.useNavAgent = true;
    mover.pointEvents = {atPoint(1, "Hit")};
    mover.endEvents = {atEnd("Ended")};
    mover.StartMove();
    EXPECT_EQ(agent->destination(), glm::vec3(8, 0, 0));

    // 4 units at the agent's 4 per second; at the mover's own 100 the whole 14 units would be done
    // by now.
    world.runFrames(60, kDt);
    expectNear(mover.transform().position(), {4, 0, 0}, 1e-3f);
    mover.Pause();
    world.runFrames(30, kDt);
    expectNear(mover.transform().position(), {4, 0, 0}, 1e-3f);
    // Pausing has to stop the agent too, or it would walk on to its destination while the mover
    // waits.
    EXPECT_TRUE(agent->isStopped);
    mover.Resume();

    // This makes 200 moving frames of the 210 needed: 13.3 of 14 units, past point 1 at 8 but
    // short of the end. The 12 frames that follow leave two to spare.
    world.runFrames(140, kDt);  // 10 units left at 4 per second: 150 frames
    EXPECT_EQ(probe->count("Hit"), 1);
    EXPECT_EQ(probe->count("Ended"), 0);
    EXPECT_TRUE(mover.isMoving());
    world.runFrames(12, kDt);
    EXPECT_EQ(probe->count("Ended"), 1);
    EXPECT_FALSE(mover.isMoving());
    expectNear(mover.transform().position(), {8, 0, 6}, 1e-3f);
    expectNear(mover.transform().forward(), {0, 0, 1}, 1e-3f);
}

TEST_F(WaypointTest, AuthoredFieldsReadFromSceneTextByName) {
    WaypointMover mover;
    const TypeInfo& type = typeInfoOf<WaypointMover>();
    auto load = [&](const char* field, const char* text) {
        // A new context for each call, so the returned errors belong to this field alone.
        SimpleLoadContext ctx;
        const FieldInfo* f = type.findField(field);
        // EXPECT_NE carries on after a failure, and ASSERT_NE can't be used in a lambda that
        // returns a value, hence the null check that follows.
        EXPECT_NE(f, nullptr) << field;
        if (f) f->load(static_cast<Component*>(&mover), json::parse(text), ctx);
        return ctx.errors;
    };
    EXPECT_TRUE(load("loopMode", R"("PingPong")").empty());
    EXPECT_EQ(mover.loopMode, PathLoopMode::PingPong);
    EXPECT_TRUE(load("pointEvents", R"([{"point": 3, "component": "TigerFight", "operation": "PlayAnimFirst",
                                          "argument": "Attack"}])").empty());
    ASSERT_EQ(mover.pointEvents.size(), 1u);
    EXPECT_EQ(mover.pointEvents[0].point, 3);
    EXPECT_EQ(mover.pointEvents[0].argument, "Attack");
    // Target and argument are left out, which must not count as an error.
    EXPECT_TRUE(load("endEvents", R"([{"component": "StopCar", "operation": "StopIt"}])").empty());
    EXPECT_EQ(mover.endEvents.at(0).operation, "StopIt");

    const auto errors = load("loopMode", R"("Circle")");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("one of: None, Loop, PingPong"), std::string::npos) << errors[0];
    // Minimap, MapMarker and ScalePulse have no header included here; finding them by name shows
    // that their registration is part of the test program.
    for (const char* name : {"WaypointPath", "WaypointMover", "NavAgent", "Minimap", "MapMarker", "ScalePulse"})
        EXPECT_NE(TypeRegistry::instance().find(name), nullptr) << name;
}
