// The flying ambulance: take-off, landing, the control sets and buttons, the
// guide arrow and minimap on the vehicle in use, the route markers at flight
// height; and the diving robot's landing of Mega Ramp mode.
#include "engine/anim/Animator.h"
#include "game/rescue/Landing.h"
#include "rescue_triggers_fixture.h"

#include <glm/gtc/epsilon.hpp>

using namespace engine;
using namespace packages;
using namespace game;

namespace {

// Compares each axis separately and needs all three within 1e-4, so the rounding left by parent
// transforms passes while a difference of 0.001 on one axis fails.
bool near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }
// A quaternion and its negation describe the same rotation, hence the abs. The dot of two unit
// quaternions is the cosine of half the angle between them, so 1 - 1e-5 lets through a difference
// of about half a degree.
bool sameTurn(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f; }

// Starts each test parked: ground ambulance and ground controls showing, flying ambulance, its
// bodies and the fly controls hidden. A test that takes off therefore sees every one of these
// flags change.
struct RescueFlying : RescueFixture {
    FlyingCarController* fly = nullptr;
    AmbulanceController* flying = nullptr;
    // The same objects as in fly->FlyingAmbulance, kept as plain pointers so that a test can check
    // them by index.
    std::vector<GameObject*> bodies;

    void SetUp() override {
        // Has to come first: the lines below already use the game and ambulance of the base
        // fixture.
        RescueFixture::SetUp();
        setLevel(9, 0);
        // Take-off is expected to show the body with this index, so with 2 only the third of the
        // four bodies appears.
        game->VehicleCount = 2;
        // A height of 0.5 and a turn of 30 degrees differ from a fresh transform, so a pose that
        // was not copied shows up in the comparisons.
        ambulance->transform().setPosition({12.0f, 0.5f, -4.0f});
        ambulance->transform().setEulerAngles({0.0f, 30.0f, 0.0f});

        flying = &makeAmbulance("FlyingAmbulance");
        auto* heli = flying->gameObject().AddComponent<HelicopterController>();
        heli->canControl = false;  // the flight itself is not what these tests look at
        flying->gameObject().SetActive(false);
        flying->Arrow->SetActive(false);

        fly = obj("FlyController").AddComponent<FlyingCarController>();
        fly->MianGroundAmbulance = game->Ambulance;
        fly->MianFlyingAmbulance = &flying->gameObject();
        for (int i = 0; i < 4; ++i) {
            bodies.push_back(&obj("FlyingBody" + std::to_string(i), &flying->gameObject(), false));
            fly->FlyingAmbulance.emplace_back(bodies.back());
        }
        fly->ambulance = {&obj("GroundBody")};
        fly->GroundControls = {&obj("Steering"), &obj("Pedals")};
        fly->FlyControls = {&obj("Lift", nullptr, false), &obj("FlyStick", nullptr, false)};
        fly->FlyButton = &obj("FlyButton");
        fly->GroundButton = &obj("GroundButton", nullptr, false);
        game->flyController = fly;
    }

    // Looks at the object's own flag, not at its parents', so a body can be checked while the
    // ambulance above it is hidden. An empty list passes for either value.
    bool allActive(const std::vector<Handle<GameObject>>& list, bool active) const {
        for (const auto& go : list)
            if (go->activeSelf() != active) return false;
        return true;
    }
};

}  // namespace

TEST_F(RescueFlying, TakeOffPutsTheFlyingAmbulanceTwentyUnitsAboveAndSwitchesTheControls) {
    // With this flag set, take-off places the flying ambulance above the ground one; the next test
    // leaves it alone and gets a plain copy of the local pose.
    fly->pehlidafa = true;
    fly->FlyControlsHandler();

    EXPECT_TRUE(fly->isFly);
    // Ground height 0.5 plus 20 gives 20.5; x and z stay as they were.
    EXPECT_TRUE(near(flying->transform().position(), {12.0f, 20.5f, -4.0f}));
    EXPECT_TRUE(sameTurn(flying->transform().rotation(), ambulance->transform().rotation()));
    EXPECT_TRUE(flying->gameObject().activeSelf());
    EXPECT_FALSE(ambulance->gameObject().activeSelf());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(bodies[static_cast<size_t>(i)]->activeSelf(), i == 2) << "body " << i;
    EXPECT_TRUE(allActive(fly->ambulance, false));
    EXPECT_TRUE(allActive(fly->GroundControls, false));
    EXPECT_TRUE(allActive(fly->FlyControls, true));
    // The second fly control is moved to the ground ambulance's own position, without the 20 units
    // of lift.
    EXPECT_TRUE(near(fly->FlyControls[1]->transform().position(), {12.0f, 0.5f, -4.0f}));
    EXPECT_FALSE(fly->FlyButton->activeSelf());
    EXPECT_TRUE(fly->GroundButton->activeSelf());
    EXPECT_TRUE(flying->Arrow->activeSelf());
    EXPECT_EQ(game->VehicleMinimap->GetComponent<Minimap>()->target.get(), &flying->transform());
}

TEST_F(RescueFlying, TakeOffWithoutTheSettingCopiesTheLocalPose) {
    fly->FlyControlsHandler();
    EXPECT_TRUE(near(flying->transform().localPosition(), ambulance->transform().localPosition()));
    EXPECT_TRUE(sameTurn(flying->transform().localRotation(), ambulance->transform().localRotation()));
}

TEST_F(RescueFlying, LandingPutsTheGroundAmbulanceAtTheFlyingPoseAndHidesTakeOffForThreeSeconds) {
    fly->pehlidafa = true;
    fly->FlyControlsHandler();
    // Moved and turned away from the take-off pose, so landing must read where the flying
    // ambulance is now and not where it started.
    flying->transform().setPosition({40.0f, 18.0f, 25.0f});  // flown somewhere
    flying->transform().setEulerAngles({0.0f, 200.0f, 0.0f});
    const glm::vec3 flownTo = flying->transform().position();
    const glm::quat heading = flying->transform().rotation();

    fly->GroundControlsHandler();
    EXPECT_FALSE(fly->isFly);
    // The whole position is taken over, height included: the ambulance appears at y = 18 and is
    // not snapped to the ground here.
    EXPECT_TRUE(near(ambulance->transform().position(), flownTo));
    EXPECT_TRUE(sameTurn(ambulance->transform().rotation(), heading));
    EXPECT_TRUE(ambulance->gameObject().activeSelf());
    EXPECT_FALSE(flying->gameObject().activeSelf());
    EXPECT_FALSE(flying->Arrow->activeSelf());
    EXPECT_TRUE(allActive(fly->GroundControls, true));
    EXPECT_TRUE(allActive(fly->FlyControls, false));
    EXPECT_TRUE(allActive(fly->FlyingAmbulance, false));
    EXPECT_FALSE(fly->GroundButton->activeSelf());
    EXPECT_EQ(game->VehicleMinimap->GetComponent<Minimap>()->target.get(), &ambulance->transform());

    // 2.9 seconds and then 0.2 more make 3.1, so the two checks sit on either side of the 3 second
    // delay.
    seconds(2.9);
    EXPECT_FALSE(fly->FlyButton->activeSelf()) << "no second take-off within 3 seconds";
    seconds(0.2);
    EXPECT_TRUE(fly->FlyButton->activeSelf());
}

TEST_F(RescueFlying, RouteMarkersRiseTheFrameAfterTakeOffAndComeDownTheFrameAfterLanding) {
    GameObject* toPick = game->level()->WayToPick.get();
    GameObject* toDrop = game->level()->WaytoDrop.get();
    fly->FlyControlsHandler();
    EXPECT_FLOAT_EQ(toPick->transform().localPosition().y, 0.0f) << "not before the next frame";
    frames(1);
    // Only the height changes: x and z keep the authored 3 and 4, and -5 and 6 for the drop
    // marker.
    EXPECT_TRUE(near(toPick->transform().localPosition(), {3.0f, 20.0f, 4.0f}));
    EXPECT_TRUE(near(toDrop->transform().localPosition(), {-5.0f, 20.0f, 6.0f}));
    EXPECT_FALSE(fly->checkOnce);

    fly->GroundControlsHandler();
    frames(1);
    EXPECT_TRUE(near(toPick->transform().localPosition(), {3.0f, 0.0f, 4.0f}));
    EXPECT_TRUE(near(toDrop->transform().localPosition(), {-5.0f, 0.0f, 6.0f}));
}

TEST_F(RescueFlying, TheArrowLeadsToTheAccidentBeforeItAndToTheHospitalAfter) {
    // The accident and the hospital lie on opposite sides, at x = 100 and x = -100, and the arrow
    // is compared by target transform, so one cannot be mistaken for the other.
    BoxCollider& accident = zone("PickCollider", {100.0f, 0.0f, 0.0f});
    game->AfterIntPickCollider = &accident.gameObject();
    fly->FlyControlsHandler();
    EXPECT_EQ(arrowTarget(flying->Arrow.get()), &accident.gameObject().transform());

    // The accident is reached, the robot works, the hospital zone is placed.
    fly->GroundControlsHandler();
    // The trigger is called by hand on the ground ambulance, which is why the landing comes before
    // it.
    ambulance->OnTriggerEnter(accident);
    frames(1);
    BoxCollider& hospital = zone("DropCollider", {-100.0f, 0.0f, 0.0f});
    game->AfterIntDropCollider = &hospital.gameObject();
    // Waits past the 3 seconds during which take-off is hidden after a landing.
    seconds(3.1);
    fly->FlyControlsHandler();
    EXPECT_EQ(arrowTarget(flying->Arrow.get()), &hospital.gameObject().transform());
}

TEST_F(RescueFlying, SwitchingEveryControlSetOff) {
    // Taking off first turns the fly controls on, so that switching them off is a real change.
    fly->FlyControlsHandler();
    fly->DisableAllControls();
    EXPECT_TRUE(allActive(fly->FlyingAmbulance, false));
    EXPECT_TRUE(allActive(fly->ambulance, false));
    EXPECT_TRUE(allActive(fly->GroundControls, false));
    EXPECT_TRUE(allActive(fly->FlyControls, false));

    // Flies again and moves away, so the position checked below can only come from the landing
    // that DisableAllFlyControls does itself.
    fly->FlyControlsHandler();
    flying->transform().setPosition({70.0f, 10.0f, 70.0f});
    fly->DisableAllFlyControls();
    EXPECT_FALSE(fly->isFly) << "landed first";
    EXPECT_TRUE(ambulance->gameObject().activeSelf());
    EXPECT_TRUE(near(ambulance->transform().position(), {70.0f, 10.0f, 70.0f}));
    // An ordinary landing switches the ground controls on; here they must end up off as well.
    EXPECT_TRUE(allActive(fly->GroundControls, false));
    EXPECT_TRUE(allActive(fly->FlyControls, false));

    // Again on the ground (the end of the level): the parked ambulance stays put.
    ambulance->transform().setPosition({5.0f, 0.0f, 5.0f});
    // Now isFly is already false, so no landing may run: it would copy the flying ambulance's old
    // pose, {70, 10, 70}, over the parked one.
    fly->DisableAllFlyControls();
    EXPECT_TRUE(near(ambulance->transform().position(), {5.0f, 0.0f, 5.0f}));
    EXPECT_TRUE(ambulance->gameObject().activeSelf());
}

TEST_F(RescueFlying, TakeOffWithoutAGroundAmbulanceIsRefusedWithOneLine) {
    // The refusal must come before anything is switched, otherwise the player would be left with
    // neither ambulance. So the flag, the flying ambulance and the button all keep their parked
    // state.
    fly->MianGroundAmbulance = nullptr;
    fly->FlyControlsHandler();
    EXPECT_FALSE(fly->isFly);
    EXPECT_FALSE(flying->gameObject().activeSelf());
    EXPECT_TRUE(fly->FlyButton->activeSelf());
    EXPECT_EQ(Log::count("take-off refused"), 1);
}

TEST_F(RescueFlying, DivingRobotLandsOnceOnItsTargetAndNothingElseWithoutAStuntLevel) {
    GameObject& diver = obj("Diver");
    auto* animator = diver.AddComponent<Animator>();
    diver.AddComponent<Rigidbody>();
    auto* landing = diver.AddComponent<Landing>();
    landing->heroAnim = animator;
    BoxCollider& ground = zone("Untagged");
    landing->OnTriggerEnter(ground);
    EXPECT_FALSE(animator->GetBool("Land")) << "only the \"Destiny\" target";

    BoxCollider& target = zone("Destiny");
    landing->OnTriggerEnter(target);
    EXPECT_TRUE(animator->GetBool("Land"));
    // Clearing the tag is what makes the target work once: at the second contact below it counts
    // as plain ground.
    EXPECT_EQ(target.gameObject().tag(), "Untagged");
    frames(1);
    EXPECT_EQ(diver.GetComponent<Rigidbody>(), nullptr) << "the fall is over";
    EXPECT_EQ(Log::count("no stunt level controller"), 1);

    landing->OnTriggerEnter(target);
    EXPECT_EQ(Log::count("no stunt level controller"), 1) << "the target works once";
}
