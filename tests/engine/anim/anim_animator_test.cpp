// The animator: parameters of each kind, a controller's transitions, unknown
// names, layers and poses, root motion and the IK pass.
#include "engine/anim/Animator.h"
#include "engine/anim/Pose.h"
#include "engine/core/Engine.h"
#include "engine/io/ContentPaths.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "../../support/scoped_content_root.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Sixty steps make one second; the expected times and easing values below are worked out from this
// step.
constexpr double kDt = 1.0 / 60.0;

// Counts matching lines, not matches within a line. Log::contains can only show that a message was
// written, while this also shows that it was not repeated.
int logLinesWith(const std::string& text) {
    const auto& lines = Log::lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

// A door and a helper, in a content folder of the test's own.
const char* kDoorController = R"({
  "parameters": [
    {"name": "Open", "type": "bool"},
    {"name": "Mode", "type": "int", "default": 2},
    {"name": "Speed", "type": "float", "default": 0.5},
    {"name": "Slam", "type": "trigger"},
    {"name": "Wave", "type": "trigger"}
  ],
  "layers": [
    {"name": "Base", "defaultState": "Closed",
     "states": ["Closed", "Opened", "Slammed", "Ajar", {"name": "Swing", "length": 0.5, "loop": false}, "Fast"],
     "transitions": [
       {"from": "Closed", "to": "Opened", "bool": "Open", "is": true},
       {"from": "Opened", "to": "Closed", "bool": "Open", "is": false},
       {"from": "any", "to": "Slammed", "trigger": "Slam"},
       {"from": "Closed", "to": "Ajar", "int": "Mode", "equals": 3},
       {"from": "Ajar", "to": "Swing", "int": "Mode", "equals": 4},
       {"from": "Swing", "to": "Closed", "exit": true},
       {"from": "Closed", "to": "Fast", "float": "Speed", "above": 2.0}
     ]},
    {"name": "Upper", "defaultState": "Still", "states": ["Still", "Waving"], "ikPass": true,
     "transitions": [{"from": "Still", "to": "Waving", "trigger": "Wave"}]}
  ]
})";

// The content folder is declared before the world, so it is destroyed after it and outlives every
// animator that reads from it.
struct AnimatorTest : ::testing::Test {
    ScopedContentRoot content;
    World world;
    void SetUp() override {
        content.write("animation/controllers/Door.json", kDoorController);
        content.write("animation/poses.json", R"({
            "Closed": {"ease": 0}, "Opened": {"open": 1, "ease": 0.5},
            "Idle": {"ease": 0}, "Reach": {"arms": 90, "ease": 0}, "Lie": {"lying": true, "tilt": 10, "ease": 0},
            "Walk": {"move": [0, 0, 2], "ease": 0}
        })");
        // The pose table is shared between tests, so it is read again once this test's file is in
        // place; otherwise poses from an earlier content folder could remain.
        PoseTable::reload();
        // Cleared last, so that the line counts in a test start from zero.
        Log::clear();
    }
    // The controller name is assigned after the component has been added. An empty name leaves the
    // animator without a controller, free to take any parameter or state name. The world owns the
    // object, so the reference is good only while the world lives.
    Animator& animatorOn(const std::string& name, const std::string& controller = "") {
        GameObject& go = world.createObject(name);
        auto* a = go.AddComponent<Animator>();
        a->controller = controller;
        return *a;
    }
};

}  // namespace

TEST_F(AnimatorTest, WithoutControllerEveryKindOfParameterIsStoredByName) {
    Animator& a = animatorOn("free");
    EXPECT_FALSE(a.GetBool("Pull")) << "a name never set reads as its default";
    EXPECT_EQ(a.GetInteger("CheckUp"), 0);

    // One value of each kind is stored under a name that no controller declares.
    a.SetBool("Pull", true);
    a.SetInteger("CheckUp", 2);
    a.SetFloat("Blend", 0.25f);
    a.SetTrigger("fadeout");
    EXPECT_TRUE(a.GetBool("Pull"));
    EXPECT_EQ(a.GetInteger("CheckUp"), 2);
    EXPECT_FLOAT_EQ(a.GetFloat("Blend"), 0.25f);
    EXPECT_TRUE(a.GetBool("fadeout")) << "a trigger reads as set until it is used or reset";

    world.runFrames(3, kDt);
    EXPECT_TRUE(a.GetBool("fadeout")) << "without transitions nothing uses a trigger up";
    a.ResetTrigger("fadeout");
    EXPECT_FALSE(a.GetBool("fadeout"));

    EXPECT_EQ(a.GetBool("CheckUp"), false) << "reading a parameter as another kind gives that kind's default";
    // Setting the name as a bool replaces its kind and drops the integer 2 stored before, which is
    // why the integer reads 0 at the end.
    a.SetBool("CheckUp", true);
    EXPECT_TRUE(a.GetBool("CheckUp")) << "without a controller a name takes the kind it is set as";
    EXPECT_EQ(a.GetInteger("CheckUp"), 0);
}

TEST_F(AnimatorTest, ControllerGivesDefaultsAndItsTransitionsFollowTheParameters) {
    Animator& a = animatorOn("door", "Door");
    // Mode and Speed are read before anything sets them, so the values can only come from the
    // defaults in the Door file.
    EXPECT_EQ(a.GetInteger("Mode"), 2) << "defaults come from the controller";
    EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 0.5f);
    EXPECT_EQ(a.currentState(), "Closed");
    EXPECT_EQ(a.layerCount(), 2);

    a.SetBool("Open", true);
    EXPECT_EQ(a.currentState(), "Closed") << "transitions are taken in the frame, not at the call";
    world.step(kDt);
    EXPECT_EQ(a.currentState(), "Opened");
    world.runFrames(5, kDt);
    EXPECT_EQ(a.currentState(), "Opened") << "a lasting condition does not re-enter the state";
    // The step that entered Opened counts towards its time: 1 + 5 steps at 1/60 s make 0.1 s.
    // Re-entering the state would have put the time back.
    EXPECT_NEAR(a.stateTime(), 6 * kDt, 1e-4);

    a.SetBool("Open", false);
    world.step(kDt);
    EXPECT_EQ(a.currentState(), "Closed");

    // A trigger is used up by the transition it fires.
    a.SetTrigger("Slam");
    world.step(kDt);
    EXPECT_EQ(a.currentState(), "Slammed");
    EXPECT_FALSE(a.GetBool("Slam"));
    // One that no transition of the current state uses stays set.
    a.SetTrigger("Wave");
    // Slam is set and reset before the step, so the frame never sees it, while Wave stays set
    // until the Upper layer uses it in that same step.
    a.SetTrigger("Slam");
    a.ResetTrigger("Slam");
    world.step(kDt);
    EXPECT_EQ(a.currentState(), "Slammed") << "a reset trigger fires nothing";
    EXPECT_EQ(a.currentState(1), "Waving") << "each layer takes its own transitions";
    EXPECT_FALSE(a.GetBool("Wave"));

    // Integer equality, then a state that leaves by itself after its length.
    a.Play("Closed", 0);
    world.step(kDt);
    a.SetInteger("Mode", 3);
    world.step(kDt);
    EXPECT_EQ(a.currentState(), "Ajar");
    a.SetInteger("Mode", 4);
    world.step(kDt);
    EXPECT_EQ(a.currentState(), "Swing");
    // The value 0 meets neither integer condition, so Mode plays no part in how Swing is left or
    // in what follows Closed.
    a.SetInteger("Mode", 0);
    world.runFrames(28, kDt);
    EXPECT_EQ(a.currentState(), "Swing");
    // The entering step and 28 more make 29 steps, 29/60 s of a 0.5 s state, or about 0.97 of its
    // length: one step short of the end.
    EXPECT_NEAR(a.normalizedTime(), 29 * kDt / 0.5, 1e-3);
    // Three more steps make 32 since Swing was entered, past the 30 that fill its 0.5 s, so the
    // exit has been taken whichever side of the boundary rounding falls.
    world.runFrames(3, kDt);
    EXPECT_EQ(a.currentState(), "Closed") << "the exit transition leaves once the state has run 0.5 s";

    // The condition asks for more than 2.0, and the default of 0.5 has kept it unmet until now.
    a.SetFloat("Speed", 2.5f);
    world.step(kDt);
    EXPECT_EQ(a.currentState(), "Fast");
}

TEST_F(AnimatorTest, UnknownNamesOfAControllerAreIgnoredWithOneLineEach) {
    Animator& a = animatorOn("door", "Door");
    a.SetBool("Opn", true);
    a.SetBool("Opn", true);
    EXPECT_FALSE(a.HasParameter("Opn"));
    EXPECT_FALSE(a.GetBool("Opn"));
    // Two sets and two reads of the same unknown name leave a single line in the log.
    EXPECT_EQ(logLinesWith("has no parameter \"Opn\""), 1);

    a.Play("Flung", -1);
    a.Play("Flung", -1);
    EXPECT_EQ(a.currentState(), "Closed");
    EXPECT_EQ(logLinesWith("\"Flung\""), 1);

    // The call is refused rather than converted, so Open keeps its default of false.
    a.SetInteger("Open", 1);  // a bool set as an integer
    EXPECT_FALSE(a.GetBool("Open"));
    EXPECT_EQ(logLinesWith("parameter \"Open\" of controller \"Door\" is a bool, not an integer"), 1);

    // Waving belongs to Upper, so asking for it on layer 0 changes nothing there; a layer given by
    // number is not searched beyond.
    a.Play("Waving", 0);  // a state of another layer
    EXPECT_EQ(a.currentState(0), "Closed");
    a.Play("Waving", -1);
    EXPECT_EQ(a.currentState(1), "Waving") << "layer -1 finds the layer that has the state";
    // Nothing is checked after these frames; the animator only has to keep running after the
    // refused calls.
    world.runFrames(2, kDt);
}

TEST_F(AnimatorTest, AFaultyOrMissingControllerIsReportedAndTheAnimatorAcceptsAnyName) {
    // States and transitions stand at the top level here, without a layers list, and the messages
    // count them as layer 0. Each of the three transitions has a different fault: an unknown
    // target, a condition of the wrong kind, and no condition at all.
    content.write("animation/controllers/Broken.json", R"({
        "parameters": [{"name": "Go", "type": "bool"}],
        "states": ["A", "B"],
        "transitions": [{"from": "A", "to": "C", "bool": "Go", "is": true},
                        {"from": "A", "to": "B", "int": "Go", "equals": 1},
                        {"from": "B", "to": "A"}]
    })");
    Animator& broken = animatorOn("broken", "Broken");
    // One faulty transition is enough to reject the whole controller, and all three faults are
    // still reported rather than just the first.
    EXPECT_EQ(broken.controllerDef(), nullptr);
    EXPECT_TRUE(Log::contains("animation/controllers/Broken.json: layer 0: transition 0: \"to\" must name a state"));
    EXPECT_TRUE(Log::contains("transition 1: parameter \"Go\" is a bool, not an integer"));
    EXPECT_TRUE(Log::contains("transition 2: needs a condition"));
    broken.SetBool("Anything", true);
    // Anything is not declared in the file, so reading it back shows that the animator now works
    // as one without a controller.
    EXPECT_TRUE(broken.GetBool("Anything"));

    Animator& missing = animatorOn("missing", "Nowhere");
    EXPECT_EQ(missing.controllerDef(), nullptr);
    EXPECT_TRUE(Log::contains("animator controller \"Nowhere\": animation/controllers/Nowhere.json: is missing"));
    Animator& again = animatorOn("missing2", "Nowhere");
    // Using a parameter makes the second animator need the same missing controller, which must not
    // add another line.
    again.SetInteger("x", 1);
    EXPECT_EQ(logLinesWith("\"Nowhere\""), 1) << "a missing controller is reported once";
}

TEST_F(AnimatorTest, LayersPlayStatesAndTheirWeightsBlendThePose) {
    Animator& a = animatorOn("robot");
    // An animator without a controller starts in Idle.
    EXPECT_EQ(a.currentState(), "Idle");
    a.Play("Reach", 1);
    a.SetLayerWeight(1, 0.5f);
    EXPECT_EQ(a.currentState(1), "Reach");
    EXPECT_EQ(a.currentState(0), "Idle");
    world.step(kDt);
    // Idle leaves the arms at 0 and Reach raises them to 90, so a weight of 0.5 gives 45.
    EXPECT_FLOAT_EQ(a.pose().leftArm, 45.0f) << "layer 1 at weight 0.5 raises the arms half way";
    // A weight above 1 is held to 1, so the arms reach 90 and do not overshoot.
    a.SetLayerWeight(1, 7.0f);
    EXPECT_FLOAT_EQ(a.GetLayerWeight(1), 1.0f);
    world.step(kDt);
    EXPECT_FLOAT_EQ(a.pose().rightArm, 90.0f);

    a.Play("Lie", 0);
    // Without its weight, layer 1 no longer adds raised arms, and the pose shows Lie alone.
    a.SetLayerWeight(1, 0.0f);
    world.step(kDt);
    EXPECT_TRUE(a.pose().lying);
    EXPECT_FLOAT_EQ(a.pose().bodyTilt, 10.0f);

    a.Play("NoSuchPose", 0);
    // The state plays for 20 frames, yet the missing pose is logged once and not in each of them.
    world.runFrames(20, kDt);
    EXPECT_EQ(a.pose(), Pose{}) << "a state without a pose stands neutral";
    EXPECT_EQ(logLinesWith("no pose for \"NoSuchPose\""), 1);
}

TEST_F(AnimatorTest, PosesEaseInAndRootMotionMovesTheObjectOnlyWhenApplied) {
    Animator& door = animatorOn("door", "Door");
    door.SetBool("Open", true);
    world.step(kDt);  // enters Opened
    // With the entering step this makes 15 steps, 0.25 s, which is half of the 0.5 s ease.
    world.runFrames(14, kDt);
    EXPECT_NEAR(door.pose().open, 0.5f, 0.01f) << "Opened eases in over 0.5 s";
    // That is 45 steps in all, 0.75 s, so the ease is over and the door stays at exactly 1.
    world.runFrames(30, kDt);
    EXPECT_FLOAT_EQ(door.pose().open, 1.0f);

    Animator& walker = animatorOn("walker");
    walker.Play("Walk", 0);
    world.runFrames(30, kDt);
    // Walk moves 2 units a second along z, but without applyRootMotion the object stays where it
    // is.
    EXPECT_EQ(walker.transform().position(), glm::vec3(0.0f));
    walker.applyRootMotion = true;
    walker.speed = 2.0f;
    world.runFrames(30, kDt);
    // Only the second half second counts: 0.5 s times 2 units/s times speed 2 is 2 units. Motion
    // from the frames before the switch is not made up for.
    EXPECT_NEAR(walker.transform().position().z, 2.0f, 1e-3f) << "0.5 s at 2 units/s, twice as fast";
}

TEST_F(AnimatorTest, ReactivatingTheObjectStartsTheAnimatorAfresh) {
    Animator& a = animatorOn("panel", "Door");
    a.SetBool("Open", true);
    // No transition compares Mode with 9, so the value disturbs no state and only serves to show
    // whether parameters are reset.
    a.SetInteger("Mode", 9);
    world.step(kDt);
    ASSERT_EQ(a.currentState(), "Opened");
    a.gameObject().SetActive(false);
    a.gameObject().SetActive(true);
    // No frame runs between the switching and these checks, so the reset has to happen with the
    // reactivation itself.
    EXPECT_EQ(a.currentState(), "Closed");
    EXPECT_FALSE(a.GetBool("Open"));
    EXPECT_EQ(a.GetInteger("Mode"), 2);

    a.keepAnimatorStateOnDisable = true;
    // The reset above cleared Open, so it has to be set again to get back to Opened.
    a.SetBool("Open", true);
    world.step(kDt);
    a.gameObject().SetActive(false);
    a.gameObject().SetActive(true);
    // Checked before another step, so the state was kept and not entered anew through the
    // transition.
    EXPECT_EQ(a.currentState(), "Opened");
}

namespace {

// Holds the hands on two targets while active, as the game's hand IK does.
class HandReach : public Behaviour, public AnimatorIKReceiver {
public:
    // Read at each IK call, so a change takes effect in the next frame that runs the pass.
    bool ikActive = true;
    // Records the layer of each call in order, which lets the test check both how often and in
    // what sequence the receiver is called.
    std::vector<int> layers;
    void OnAnimatorIK(int layer) override {
        layers.push_back(layer);
        auto* a = gameObject().GetComponent<Animator>();
        if (ikActive) {
            a->SetIKPositionWeight(AvatarIKGoal::RightHand, 1);
            a->SetIKRotationWeight(AvatarIKGoal::RightHand, 1);
            a->SetIKPosition(AvatarIKGoal::RightHand, {1, 2, 3});
            a->SetIKRotation(AvatarIKGoal::RightHand, quatFromEuler({0, 90, 0}));
            // The left hand gets a position but no rotation, so its goal is only half set.
            a->SetIKPositionWeight(AvatarIKGoal::LeftHand, 1);
            a->SetIKPosition(AvatarIKGoal::LeftHand, {-1, 2, 3});
        } else {
            // Only the right hand is released. The left is left out so that the test can see a
            // goal keep its weight when nobody sets it again.
            a->SetIKPositionWeight(AvatarIKGoal::RightHand, 0);
            a->SetIKRotationWeight(AvatarIKGoal::RightHand, 0);
        }
    }
};

}  // namespace

TEST_F(AnimatorTest, TheIKPassCallsEveryEnabledReceiverOncePerIKLayerAndGoalsReadBack) {
    Animator& a = animatorOn("robot", "Door");  // Base and Upper both have an IK pass
    auto* hands = a.gameObject().AddComponent<HandReach>();
    // A second receiver of the same type sits on the same object, so the calls must go to each
    // enabled component and not merely to the first one found.
    auto* idle = a.gameObject().AddComponent<HandReach>();
    idle->setEnabled(false);

    world.step(kDt);
    world.step(kDt);
    // Two steps with two layers each give four calls, layer 0 before layer 1 in each frame.
    EXPECT_EQ(hands->layers, (std::vector<int>{0, 1, 0, 1}));
    EXPECT_TRUE(idle->layers.empty()) << "a disabled behaviour gets no IK call";
    EXPECT_FLOAT_EQ(a.GetIKPositionWeight(AvatarIKGoal::RightHand), 1.0f);
    EXPECT_EQ(a.GetIKPosition(AvatarIKGoal::RightHand), glm::vec3(1, 2, 3));
    // The dot product of two unit quaternions is 1 when they are equal, which allows for rounding
    // in a way that exact comparison would not.
    EXPECT_NEAR(glm::dot(a.GetIKRotation(AvatarIKGoal::RightHand), quatFromEuler({0, 90, 0})), 1.0f, 1e-5f);
    EXPECT_EQ(a.GetIKPosition(AvatarIKGoal::LeftHand), glm::vec3(-1, 2, 3));
    EXPECT_FLOAT_EQ(a.GetIKPositionWeight(AvatarIKGoal::LeftFoot), 0.0f);

    hands->ikActive = false;
    world.step(kDt);
    EXPECT_FLOAT_EQ(a.GetIKPositionWeight(AvatarIKGoal::RightHand), 0.0f);
    EXPECT_FLOAT_EQ(a.GetIKPositionWeight(AvatarIKGoal::LeftHand), 1.0f) << "the left hand is left as it was";

    a.setEnabled(false);
    world.step(kDt);
    // Three steps with the animator enabled gave 3 x 2 = 6 calls, and the fourth adds none.
    EXPECT_EQ(hands->layers.size(), 6u) << "a disabled animator runs no IK pass";
}

// The shipped controllers and tables are content: each must load without a
// fault, and the robot's must reach the poses the rescue actions show.
TEST(AnimationContent, ShippedControllersAndTablesLoadAndDriveTheRobot) {
    // Earlier tests read from folders of their own, so the root is put back first; the pose table
    // and controllers are then read afresh from the shipped content. The log is cleared after
    // that, so lines left by other tests cannot fail this one.
    ContentPaths::resetRoot();
    PoseTable::reload();
    AnimatorControllers::clearCache();
    Log::clear();
    int controllers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ContentPaths::root() / "animation" / "controllers")) {
        const std::string name = entry.path().stem().string();
        EXPECT_NE(AnimatorControllers::get(name), nullptr) << name;
        ++controllers;
    }
    // An empty folder would pass the loop without checking anything.
    EXPECT_GT(controllers, 0);
    EXPECT_GT(PoseTable::shared().size(), 0u);
    // Any line in the log counts as a fault, and each is reported with its own text.
    for (const auto& line : Log::lines()) ADD_FAILURE() << line;

    World world;
    auto* robot = world.createObject("Player").AddComponent<Animator>();
    robot->controller = "Robot";
    robot->SetBool("Pull", true);
    // One second lets the pose ease in before the arms are measured.
    world.runFrames(60, kDt);
    EXPECT_EQ(robot->currentState(), "Pull");
    EXPECT_GT(robot->pose().leftArm, 60.0f) << "pulling holds the arms forward";
    robot->SetBool("Pull", false);
    robot->SetInteger("CheckUp", 2);
    // The robot is given two frames to get from Pull to PumpHeart.
    world.step(kDt);
    world.step(kDt);
    EXPECT_EQ(robot->currentState(), "PumpHeart");
    world.runFrames(60, kDt);
    EXPECT_FLOAT_EQ(robot->pose().crouch, 1.0f);
    // The log is swept again because running the robot can report faults, such as a state without
    // a pose, that loading alone does not show.
    for (const auto& line : Log::lines()) ADD_FAILURE() << line;
}
