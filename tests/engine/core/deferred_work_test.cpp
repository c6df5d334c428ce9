// Delayed calls by operation name and timed sequences.
#include "engine/core/Engine.h"
#include "engine/core/RoutineRunner.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Sixty steps make one second, so whole and half seconds fall on frame boundaries, apart from
// rounding.
constexpr double kDt = 1.0 / 60.0;

// Records what was called and when, so that tests can check order and timing after running many
// frames.
class Caller : public Behaviour {
public:
    // Time::time() is scaled game time, so the recorded moments move with the time scale.
    std::vector<std::pair<std::string, double>> calls;
    void Ring() { calls.emplace_back("Ring", Time::time()); }
    void Knock() { calls.emplace_back("Knock", Time::time()); }
    void StopRinging() {
        calls.emplace_back("StopRinging", Time::time());
        // Cancels by operation name from inside another delayed call, while the scheduler is
        // running calls.
        CancelInvoke("Ring");
    }

    std::vector<std::string> steps;
    Coroutine Sequence() {
        steps.push_back("begin");
        co_await Seconds(2.0f);
        steps.push_back("after 2s");
        co_await NextFrame();
        steps.push_back("next frame");
        co_await EndOfFrame();
        steps.push_back("end of frame");
        // Awaiting another coroutine starts it at once and holds this one until it has finished.
        // Inner's first entry therefore falls in the same frame as "end of frame".
        co_await Inner();
        steps.push_back("after inner");
    }
    Coroutine Inner() {
        steps.push_back("inner");
        co_await Seconds(1.0f);
        steps.push_back("inner done");
    }
};

// Invoke finds its target through these names, so an operation must be listed here to be callable
// with a delay. Coroutines are passed as objects and need no entry.
HR_REGISTER_TYPE(Caller, [](auto& t) {
    t.op("Ring", &Caller::Ring);
    t.op("Knock", &Caller::Knock);
    t.op("StopRinging", &Caller::StopRinging);
});

struct DeferredTest : ::testing::Test {
    World world;
    Caller* caller = nullptr;
    GameObject* holder = nullptr;
    void SetUp() override {
        holder = &world.createObject("caller");
        caller = holder->AddComponent<Caller>();
    }
    // Steps until game time reaches the given moment. The small tolerance absorbs the rounding of
    // many added 1/60 s, which could otherwise cost an extra frame. Game time has to be moving for
    // the loop to end.
    void runUntil(double time) {
        while (world.time().time < time - 1e-9) world.step(kDt);
    }
};

}  // namespace

TEST_F(DeferredTest, DelayedCallsCountScaledSecondsAndCanBeCancelled) {
    world.time().timeScale = 2.0f;
    caller->Invoke("Ring", 3.0f);  // 3 scaled seconds = 1.5 real seconds
    caller->Invoke("Knock", 1.0f);
    caller->Invoke("Knock", 5.0f);
    EXPECT_TRUE(caller->IsInvoking("Ring"));

    // 90 steps at double speed are 3 scaled seconds: the Knock due at 1 and the Ring due at 3 have
    // run, the Knock due at 5 is still waiting.
    world.runSeconds(1.5, kDt);
    ASSERT_EQ(caller->calls.size(), 2u);
    EXPECT_EQ(caller->calls[0].first, "Knock");
    EXPECT_NEAR(caller->calls[0].second, 1.0, 1e-6);
    EXPECT_EQ(caller->calls[1].first, "Ring");
    EXPECT_NEAR(caller->calls[1].second, 3.0, 1e-6) << "due exactly at 3 scaled seconds, not a frame later";

    caller->CancelInvoke("Knock");
    EXPECT_FALSE(caller->IsInvoking("Knock"));
    // Three more real seconds lead to 9 scaled seconds, well past 5, so the unchanged count shows
    // the cancelled call is gone.
    world.runSeconds(3.0, kDt);
    EXPECT_EQ(caller->calls.size(), 2u);
}

TEST_F(DeferredTest, DelayedCallsRunOnDisabledOrInactiveOwnersButNotDestroyedOnes) {
    caller->Invoke("Ring", 0.5f);
    caller->setEnabled(false);
    holder->SetActive(false);
    world.runSeconds(1.0, kDt);
    EXPECT_EQ(caller->calls.size(), 1u);

    holder->SetActive(true);
    caller->Invoke("Ring", 0.5f);
    // The handle is taken before the object goes, because holder and caller must not be used
    // afterwards.
    Handle<GameObject> h(holder);
    DestroyImmediate(*holder);
    world.runSeconds(1.0, kDt);  // nothing to call, nothing crashes
    EXPECT_FALSE(h);
}

TEST_F(DeferredTest, RepeatingCallCancelledFromItsOwnCallStops) {
    caller->InvokeRepeating("Ring", 0.0f, 0.5f);
    // The cancel comes at 1.2 s, between the rings at 1.0 and 1.5 s. Running on to 3 s would show
    // any ring that survived it.
    caller->Invoke("StopRinging", 1.2f);
    world.runSeconds(3.0, kDt);
    int rings = 0;
    for (auto& c : caller->calls) rings += c.first == "Ring";
    EXPECT_EQ(rings, 3) << "at 0, 0.5 and 1.0 s";
}

TEST_F(DeferredTest, UnknownOperationLogsAndDoesNothing) {
    // Emptied first, so that a message left by an earlier test cannot satisfy the check.
    Log::clear();
    caller->Invoke("Ringg", 0.1f);
    world.runSeconds(0.5, kDt);
    EXPECT_TRUE(Log::contains("Caller.Ringg couldn't be called"));
    // A direct call by name reports failure through its return value.
    EXPECT_FALSE(caller->callOperation("Nope"));
}

TEST_F(DeferredTest, TimedSequenceRunsToItsFirstWaitAtOnceThenFollowsItsWaits) {
    // The body runs inside this call as far as its first co_await, so "begin" is there before any
    // frame.
    caller->StartCoroutine(caller->Sequence());
    EXPECT_EQ(caller->steps, (std::vector<std::string>{"begin"}));
    runUntil(2.0 - 1.5 * kDt);  // 119 frames: just short of 2 s
    EXPECT_EQ(caller->steps.size(), 1u);
    world.step(kDt);  // time reaches 2 s
    EXPECT_EQ(caller->steps.back(), "after 2s");
    world.step(kDt);
    EXPECT_EQ(caller->steps, (std::vector<std::string>{"begin", "after 2s", "next frame", "end of frame", "inner"}))
        << "the end-of-frame wait ends in the same frame";
    // Inner's one-second wait began in the frame just run. When it ends, "inner done" and "after
    // inner" follow in the same frame.
    runUntil(world.time().time + 1.0);
    EXPECT_EQ(caller->steps.back(), "after inner");
    EXPECT_EQ(world.routines().count(), 0u);
}

TEST_F(DeferredTest, TimedSequenceEndsOnDeactivationButNotOnDisable) {
    caller->StartCoroutine(caller->Sequence());
    caller->setEnabled(false);
    // 2.1 s passes the two-second wait and leaves this sequence waiting in Inner.
    world.runSeconds(2.1, kDt);
    EXPECT_GE(caller->steps.size(), 2u) << "disabling the behaviour alone does not end it";

    caller->setEnabled(true);
    caller->steps.clear();
    caller->StartCoroutine(caller->Sequence());
    // Two sequences are alive here, the first still inside Inner. Deactivation has to end both:
    // otherwise "inner done" would turn up after "begin".
    holder->SetActive(false);
    holder->SetActive(true);
    world.runSeconds(5.0, kDt);
    EXPECT_EQ(caller->steps, (std::vector<std::string>{"begin"})) << "deactivation ended it for good";
}

TEST_F(DeferredTest, StopCoroutineByNameAndAll) {
    caller->StartCoroutine(caller->Sequence(), "seq");
    caller->StartCoroutine(caller->Inner(), "inner");
    // The name given to StartCoroutine selects the routine. "begin" remains in the list because it
    // was written on starting, and the separately started Inner runs on.
    caller->StopCoroutine("seq");
    world.runSeconds(3.0, kDt);
    EXPECT_EQ(caller->steps, (std::vector<std::string>{"begin", "inner", "inner done"}));
    caller->StartCoroutine(caller->Sequence());
    // Reaches the unnamed sequence too, and the count is down at once, without a step.
    caller->StopAllCoroutines();
    EXPECT_EQ(world.routines().count(), 0u);
}

TEST_F(DeferredTest, FixedStepsFollowScaledTimeWithACap) {
    struct Stepper : Behaviour {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* s = holder->AddComponent<Stepper>();
    world.step(kDt);  // Start happens after the physics steps of the first frame
    s->steps = 0;
    world.runSeconds(1.0, kDt);
    EXPECT_EQ(s->steps, 50) << "0.02 s steps over one second";
    s->steps = 0;
    // One real second is now two scaled ones, so 2 / 0.02 = 100 steps.
    world.time().timeScale = 2.0f;
    world.runSeconds(1.0, kDt);
    EXPECT_EQ(s->steps, 100);
    s->steps = 0;
    world.step(5.0);  // a stall: cut to the maximum frame time and the step cap
    EXPECT_EQ(s->steps, world.time().maxPhysicsStepsPerFrame);
}
