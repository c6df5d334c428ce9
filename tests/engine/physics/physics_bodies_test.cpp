// Rigid bodies: forces, gravity and drag over exact steps, collisions with
// the ground, kinematic freezing, teleports and bodies added or removed
// while the game runs.
#include <algorithm>
#include <glm/gtc/epsilon.hpp>

#include "engine/platform/Log.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/Reflect.h"
#include "physics_fixture.h"

using namespace physics_test;

namespace {

// Adds nothing to the shared fixture; a type of its own gives these tests their suite name.
struct PhysicsBodyTest : PhysicsFixture {};

// The magnitude only; gravity acts along -y, so expected velocities use -kG.
constexpr float kG = 9.81f;

// Pushes its body once, on its first physics step.
class Pusher : public Behaviour {
public:
    glm::vec3 force{0.0f};
    ForceMode mode = ForceMode::Force;
    bool relative = false;
    bool done = false;
    // The push is applied before the same step is simulated, so its effect can be read as soon as
    // that step is over. The done flag limits it to one step and also lets a test confirm that it
    // happened.
    void FixedUpdate() override {
        if (done) return;
        done = true;
        auto* rb = gameObject().GetComponent<Rigidbody>();
        if (relative)
            rb->AddRelativeForce(force, mode);
        else
            rb->AddForce(force, mode);
    }
};

// Fires a bullet from a template on its first physics step and pushes it
// along the bullet's own forward axis, as the gunman of the shooting scene does.
class Gunman : public Behaviour {
public:
    Handle<GameObject> bullet;
    Handle<GameObject> fired;
    // The handle to the fired bullet doubles as the latch: once it is set, no further bullet
    // follows. The new bullet's body accepts a force in the same step in which it is created.
    void FixedUpdate() override {
        if (fired) return;
        fired = &Instantiate(*bullet, {0, 10, 0}, quatFromEuler({0, 90, 0}));
        fired->GetComponent<Rigidbody>()->AddRelativeForce({0, 0, 6000});
    }
};

// Rounds each component to three decimals so that whole vectors can be compared with EXPECT_EQ: a
// fall speed of -0.1962 becomes -0.196 on both sides.
glm::vec3 near(const glm::vec3& v) { return glm::round(v * 1000.0f) / 1000.0f; }

}  // namespace

TEST_F(PhysicsBodyTest, ForceModesOverOneStepOfTwoHundredthsOfASecond) {
    struct Case {
        ForceMode mode;
        float mass;
        float speed;  // after the step, along the push
    };
    // With 6000 along z and a step of 0.02 s, Force gives 6000 * 0.02 / mass, so 120 or 60.
    // Acceleration leaves the mass out, Impulse leaves the time out (6000 / 2 = 3000), and
    // VelocityChange leaves out both.
    const Case cases[] = {
        {ForceMode::Force, 1, 120},           {ForceMode::Force, 2, 60},
        {ForceMode::Acceleration, 1, 120},    {ForceMode::Acceleration, 2, 120},
        {ForceMode::Impulse, 1, 6000},        {ForceMode::Impulse, 2, 3000},
        {ForceMode::VelocityChange, 1, 6000}, {ForceMode::VelocityChange, 2, 6000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << ", mass " << c.mass);
        Rigidbody& rb = dynamicBox("shell", {0, 0, 0});
        rb.setMass(c.mass);
        rb.setUseGravity(false);
        auto* p = rb.gameObject().AddComponent<Pusher>();
        p->force = {0, 0, 6000};
        p->mode = c.mode;
        steps(2);  // the first frame runs Start; the push comes with the second step
        ASSERT_TRUE(p->done);
        // The tolerance grows with the speed: 0.0012 at 120 but 0.06 at 6000, where floats are
        // coarser.
        EXPECT_NEAR(rb.velocity().z, c.speed, c.speed * 1e-5f);
        EXPECT_NEAR(rb.velocity().x, 0.0f, 1e-4f);
        steps();
        EXPECT_NEAR(rb.velocity().z, c.speed, c.speed * 1e-5f) << "a force acts for one step only";
        // Every case starts at the origin, so the previous shell is taken out first.
        DestroyImmediate(rb.gameObject());
    }
}

TEST_F(PhysicsBodyTest, ABulletFiredFromATemplateIsPushedAlongItsOwnForwardAxis) {
    GameObject& tmpl = world.createTemplate("Bullet");
    tmpl.AddComponent<SphereCollider>()->radius = 0.05f;
    tmpl.AddComponent<Rigidbody>();
    GameObject& shooter = world.createObject("shooter");
    shooter.AddComponent<Gunman>()->bullet = &tmpl;
    // As with the pusher, the first frame runs Start and the shot comes with the second step. Only
    // one step of motion has passed when the bullet is checked.
    steps(2);
    GameObject* b = shooter.GetComponent<Gunman>()->fired.get();
    ASSERT_NE(b, nullptr);
    auto* rb = b->GetComponent<Rigidbody>();
    // Yaw 90 turns forward to +x; gravity adds its one step.
    EXPECT_EQ(near(rb->velocity()), near(glm::vec3(120, -kG * kStep, 0)));
    // 120 m/s for 0.02 s is 2.4 m, already visible in the transform and not just in the body.
    EXPECT_NEAR(b->transform().position().x, 120 * kStep, 1e-4f) << "the transform shows the step";
}

TEST_F(PhysicsBodyTest, GravityDragAndConstraintsActPerExactStep) {
    // The three boxes stand 20 m apart, so none can touch another and each shows one effect alone.
    Rigidbody& falling = dynamicBox("falling", {0, 100, 0});
    Rigidbody& dragged = dynamicBox("dragged", {20, 100, 0});
    dragged.setUseGravity(false);
    dragged.setDrag(40);
    dragged.setVelocity({10, 0, 0});
    Rigidbody& pinned = dynamicBox("pinned", {-20, 100, 0});
    // Height and rotation are locked while x and z stay free. Gravity and the torque below are the
    // only influences on this box, so its pose must not change at all.
    pinned.setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    pinned.AddTorque({0, 50, 0}, ForceMode::Impulse);

    steps(10);
    EXPECT_EQ(physics.gravity(), glm::vec3(0, -kG, 0));
    EXPECT_NEAR(falling.velocity().y, -kG * kStep * 10, 1e-4f);
    // Drag 40 divides the speed by 1 + 40 * 0.02 = 1.8 in each step; ten steps take 10 m/s down to
    // about 0.028.
    EXPECT_NEAR(dragged.velocity().x, 10.0f / std::pow(1.0f + 40 * kStep, 10.0f), 1e-4f)
        << "drag: v *= 1 / (1 + drag dt) per step";
    EXPECT_EQ(pinned.transform().position(), glm::vec3(-20, 100, 0));
    EXPECT_EQ(pinned.angularVelocity(), glm::vec3(0.0f));

    physics.setGravity({0, 0, 0});
    const float v = falling.velocity().y;
    steps(3);
    // Exact equality is meant: without gravity nothing may alter the velocity, not even by
    // rounding.
    EXPECT_EQ(falling.velocity().y, v);
}

TEST_F(PhysicsBodyTest, AFallingBoxHitsTheGroundOnceWithTheImpactDetails) {
    ground().AddComponent<ContactLog>();
    Rigidbody& crate = dynamicBox("crate", {0, 3, 0});
    auto* log = crate.gameObject().AddComponent<ContactLog>();
    // Three seconds. The fall of 2.5 m takes about 0.7 s, and the rest is time lying on the
    // ground, during which no further hit may be reported.
    steps(150);
    std::vector<std::string> got = take();
    // Each side logs its own hit; sorting makes the check independent of which side is told first.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::string>{"crate hit ground", "ground hit crate"}));
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f) << "it rests on the ground";
    const Collision& hit = log->last;
    EXPECT_EQ(hit.gameObject()->name(), "ground");
    EXPECT_FALSE(hit.rigidbody) << "the ground is static";
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f) << "pointing from the ground to the crate";
    EXPECT_NEAR(hit.point.y, 0.0f, 0.1f) << "at the ground, give or take the first step's sinking in";
    // A fall of 2.5 m ends at sqrt(2 * 9.81 * 2.5), about 7 m/s downwards. Ground minus crate
    // turns that into a positive y.
    EXPECT_GT(hit.relativeVelocity.y, 6.0f) << "ground minus crate, the crate falling at about 7 m/s";
}

TEST_F(PhysicsBodyTest, KinematicFreezesThePoseInMidAirAndReleasingStartsFromRest) {
    Rigidbody& car = dynamicBox("car", {0, 50, 0});
    car.setVelocity({8, 0, 0});
    steps(10);
    car.setIsKinematic(true);
    // Read after the switch, so it is the pose the body was frozen in. The comparisons below are
    // exact because a kinematic body at rest must not drift.
    const glm::vec3 frozen = car.transform().position();
    const glm::quat frozenRot = car.transform().rotation();
    steps(50);
    EXPECT_EQ(car.transform().position(), frozen);
    EXPECT_EQ(car.transform().rotation(), frozenRot);
    EXPECT_EQ(car.velocity(), glm::vec3(0.0f));
    // The force must not be saved up either: after the release below, the velocity holds one step
    // of gravity and nothing else.
    car.AddForce({0, 1000, 0});
    steps();
    EXPECT_EQ(car.transform().position(), frozen) << "forces don't move a kinematic body";

    car.setIsKinematic(false);
    steps();
    // One step of gravity is -0.196 in y. The zero in x shows that the 8 m/s from before the
    // freeze don't come back.
    EXPECT_EQ(near(car.velocity()), near(glm::vec3(0, -kG * kStep, 0))) << "from rest, gravity again";
    EXPECT_LT(car.transform().position().y, frozen.y);
}

TEST_F(PhysicsBodyTest, RespawnMovesAKinematicBodyAndReleasesItThere) {
    // As the stunt car's respawn: kinematic, move, non-kinematic again.
    Rigidbody& car = dynamicBox("car", {0, 5, 0});
    car.setVelocity({30, 0, 0});
    steps(5);
    car.setIsKinematic(true);
    // The pose is set while the body is kinematic, and releasing it afterwards starts it here from
    // rest. The 30 m/s it was driving at must not survive.
    car.transform().setPositionAndRotation({100, 2, 7}, quatFromEuler({0, 45, 0}));
    car.setIsKinematic(false);
    steps();
    // Gravity changes the speed before the step moves the body, so the first step already drops it
    // by 9.81 * 0.02 * 0.02, about 0.004 m.
    EXPECT_EQ(near(car.transform().position()), near(glm::vec3(100, 2 - kG * kStep * kStep, 7)));
    EXPECT_EQ(near(car.velocity()), near(glm::vec3(0, -kG * kStep, 0)));
    EXPECT_NEAR(car.transform().eulerAngles().y, 45.0f, 1e-3f);
}

TEST_F(PhysicsBodyTest, SettingTheTransformOfADynamicBodyTeleportsItAndKeepsItsVelocity) {
    Rigidbody& rb = dynamicBox("puck", {0, 0, 0});
    rb.setUseGravity(false);
    rb.setVelocity({5, 0, 0});
    steps(3);
    rb.transform().setPosition({-40, 1, 0});
    steps();
    // The step starts from the new place: -40 + 5 * 0.02 = -39.9.
    EXPECT_EQ(near(rb.transform().position()), near(glm::vec3(-40 + 5 * kStep, 1, 0)));
    // The jump of some 40 m is not turned into speed, unlike a move made with MovePosition.
    EXPECT_EQ(rb.velocity(), glm::vec3(5, 0, 0));
}

TEST_F(PhysicsBodyTest, MovePositionCarriesAKinematicBodyThroughTheStep) {
    GameObject& lift = robot("lift", {0, 0, 0});
    auto* rb = lift.GetComponent<Rigidbody>();
    steps();
    // Sets a target for the next step. The body's position() returns that target at once, while
    // the transform stays behind until the step has run.
    rb->MovePosition({1, 0, 0});
    EXPECT_EQ(lift.transform().position(), glm::vec3(0, 0, 0)) << "the move happens in the step";
    EXPECT_EQ(rb->position(), glm::vec3(1, 0, 0));
    steps();
    EXPECT_EQ(near(lift.transform().position()), glm::vec3(1, 0, 0));
    // The velocity comes from the distance covered in the step: 1 m in 0.02 s.
    EXPECT_EQ(near(rb->velocity()), glm::vec3(1 / kStep, 0, 0)) << "it moved at 50 m/s, pushing what it met";
    steps();
    // Without a new target the body stands still, so the speed lasts for the one step only.
    EXPECT_EQ(rb->velocity(), glm::vec3(0.0f));
}

TEST_F(PhysicsBodyTest, ADroppedInstrumentGetsABodyOfItsOwnAndFallsToTheGround) {
    ground().AddComponent<ContactLog>();
    GameObject& hero = robot("hero", {0, 2, 0});
    GameObject& wrench = world.createObject("wrench", &hero.transform());
    wrench.transform().setLocalPosition({1, 0, 0});
    auto* box = wrench.AddComponent<BoxCollider>();
    box->size = glm::vec3(0.2f);
    wrench.AddComponent<ContactLog>();
    // The wrench has no body of its own, so its collider belongs to the one on its parent.
    EXPECT_EQ(box->attachedRigidbody(), hero.GetComponent<Rigidbody>()) << "held: part of the hero's body";
    steps(2);

    // Passing true keeps the world position, so the wrench stays at (1, 2, 0) when it leaves the
    // hero.
    wrench.transform().SetParent(nullptr, true);
    // Brings physics up to date with the new parent without running a step, so the attachment can
    // be checked right away.
    physics.syncTransforms();
    EXPECT_EQ(box->attachedRigidbody(), nullptr) << "let go: a static collider where it is";

    auto* own = wrench.AddComponent<Rigidbody>();
    EXPECT_EQ(box->attachedRigidbody(), own);
    // Throws away what was logged so far; the count below covers the fall alone.
    take();
    steps(100);
    // Half of the 0.2 m box. The fall of 1.9 m takes about 0.6 s of the two seconds, and lying
    // there afterwards must not add a second hit.
    EXPECT_NEAR(wrench.transform().position().y, 0.1f, 0.02f);
    EXPECT_NEAR(wrench.transform().position().x, 1.0f, 0.02f);
    const std::vector<std::string> got = take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "wrench hit ground"), 1);
}

TEST_F(PhysicsBodyTest, RemovingOrSwitchingOffABodyLeavesOrRestoresItsColliders) {
    Rigidbody& rb = dynamicBox("diver", {0, 20, 0});
    GameObject& diver = rb.gameObject();
    steps(10);
    const glm::vec3 at = diver.transform().position();
    // Destroys the component only and leaves rb dangling; the object was put into diver beforehand
    // so that it can still be used.
    DestroyImmediate(rb);
    EXPECT_EQ(physics.bodyCount(), 0u);
    steps(10);
    EXPECT_EQ(diver.transform().position(), at) << "without its body it stays put";
    RaycastHit hit;
    // The ray starts 5 m above the diver and reaches 10 m down, so it hits only if the collider is
    // still where the body left it.
    EXPECT_TRUE(physics.raycast(at + glm::vec3(0, 5, 0), {0, -1, 0}, 10, kAllLayers, hit));
    EXPECT_EQ(hit.gameObject(), &diver) << "still a collider";
    EXPECT_FALSE(hit.rigidbody);

    auto* again = diver.AddComponent<Rigidbody>();
    steps(5);
    EXPECT_LT(diver.transform().position().y, at.y);
    diver.SetActive(false);
    // Switching the object off takes both its body and its collider out of physics, whereas
    // removing the Rigidbody above left the collider in.
    EXPECT_EQ(physics.bodyCount(), 0u);
    EXPECT_EQ(physics.colliderCount(), 0u);
    const glm::vec3 parked = diver.transform().position();
    steps(5);
    diver.SetActive(true);
    // Read before another step runs. The diver was falling when it was switched off, and that
    // speed is gone.
    EXPECT_EQ(again->velocity(), glm::vec3(0.0f)) << "back from rest";
    EXPECT_EQ(again->position(), parked);
}

TEST_F(PhysicsBodyTest, ChildCollidersMakeOneBodyAndTheirScaleCounts) {
    ground();
    GameObject& cart = world.createObject("cart");
    cart.transform().setPosition({0, 3, 0});
    GameObject& left = world.createObject("left", &cart.transform());
    // The box's lower face is 0.5 + 0.5 = 1 m below the cart's origin, hence the resting height of
    // 1.
    left.transform().setLocalPosition({-1, -0.5f, 0});
    left.AddComponent<BoxCollider>();
    GameObject& right = world.createObject("right", &cart.transform());
    right.transform().setLocalPosition({1, -0.5f, 0});
    right.transform().setLocalScale(glm::vec3(2.0f));
    // If the scale were ignored, this box would reach only 0.75 m below the cart and the cart
    // would tip to the right.
    right.AddComponent<BoxCollider>()->size = glm::vec3(0.5f);  // 1 x 1 x 1 once scaled
    // Added last, so the body has to take in colliders that already exist on its children.
    cart.AddComponent<Rigidbody>();
    steps(150);
    EXPECT_NEAR(cart.transform().position().y, 1.0f, 0.02f) << "both wheels of the same size rest on the ground";
    EXPECT_NEAR(glm::dot(cart.transform().up(), glm::vec3(0, 1, 0)), 1.0f, 1e-3f) << "level";
    EXPECT_NEAR(right.transform().position().y, 0.5f, 0.02f) << "children follow the body";
}

TEST_F(PhysicsBodyTest, SleepHoldsABodyUntilWokenUp) {
    Rigidbody& rb = dynamicBox("balloon", {0, 10, 0});
    steps();
    rb.Sleep();
    EXPECT_TRUE(rb.IsSleeping());
    const glm::vec3 at = rb.transform().position();
    // Ten steps of gravity would normally pull the box down almost 2 m over this kind of span if
    // it were awake; asleep it keeps its exact position.
    steps(10);
    EXPECT_EQ(rb.transform().position(), at);
    rb.WakeUp();
    EXPECT_FALSE(rb.IsSleeping());
    steps(2);
    EXPECT_LT(rb.transform().position().y, at.y);
}

TEST_F(PhysicsBodyTest, BadMassesAreRefusedOrReplacedWithAWarning) {
    Log::clear();
    Rigidbody& rb = dynamicBox("crate", {0, 0, 0});
    rb.setMass(-3);
    // The refused value changes nothing: the mass stays at the 1 kg it had before.
    EXPECT_EQ(rb.mass(), 1.0f);
    EXPECT_TRUE(Log::contains("mass -3 refused"));

    // A bad value written straight into the field (a scene file, a copy).
    GameObject& tmpl = world.createTemplate("Heavy");
    tmpl.AddComponent<BoxCollider>();
    auto* field = typeInfoOf<Rigidbody>().findField("mass");
    ASSERT_NE(field, nullptr);
    SimpleLoadContext ctx;
    // Loading through the field goes round setMass, so -5 is stored without complaint. The value
    // is caught only when an object is made from the template.
    ASSERT_TRUE(field->load(static_cast<Component*>(tmpl.AddComponent<Rigidbody>()), nlohmann::json(-5), ctx));
    // Cleared here so that the warning found below must come from instantiating the copy.
    Log::clear();
    GameObject& copy = world.instantiate(tmpl);
    EXPECT_TRUE(Log::contains("mass: -5 is not above 0; 1 kg is used"));
    auto* body = copy.GetComponent<Rigidbody>();
    body->setUseGravity(false);
    body->AddForce({0, 0, 2}, ForceMode::Impulse);
    // An impulse of 2 on 1 kg gives 2 m/s, and it can be read at once without a step in between.
    EXPECT_EQ(body->velocity(), glm::vec3(0, 0, 2)) << "it moves as 1 kg";
}

TEST_F(PhysicsBodyTest, SolidPairsReportCollisionsOnlyWhenADynamicBodyTakesPart) {
    enum class Kind { Static, Kinematic, Dynamic };
    // Builds a box that logs its contacts and, unless static, has a body without gravity, so that
    // only the mover's own motion can bring the pair together.
    auto make = [this](const std::string& name, glm::vec3 at, Kind kind) -> GameObject& {
        GameObject& go = box(name, at);
        go.AddComponent<ContactLog>();
        if (kind != Kind::Static) {
            auto* rb = go.AddComponent<Rigidbody>();
            rb->setUseGravity(false);
            rb->setIsKinematic(kind == Kind::Kinematic);
        }
        return go;
    };
    struct Case {
        Kind mover, other;
        bool hits;
    };
    const Case cases[] = {
        {Kind::Static, Kind::Static, false},       {Kind::Kinematic, Kind::Static, false},
        {Kind::Kinematic, Kind::Kinematic, false}, {Kind::Kinematic, Kind::Dynamic, true},
        {Kind::Dynamic, Kind::Static, true},       {Kind::Dynamic, Kind::Kinematic, true},
        {Kind::Dynamic, Kind::Dynamic, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mover " << static_cast<int>(c.mover) << " other "
                                        << static_cast<int>(c.other));
        GameObject& mover = make("mover", {-3, 0, 0}, c.mover);
        GameObject& other = make("other", {0, 0, 0}, c.other);
        // One step with the boxes 3 m apart, so that physics knows both before they meet.
        steps();
        // A dynamic mover flies in at 20 m/s, or 0.4 m a step, and covers the 2 m gap well within
        // ten steps. The other kinds are placed directly at -0.95, which overlaps one-metre boxes
        // by 5 cm.
        if (c.mover == Kind::Dynamic)
            mover.GetComponent<Rigidbody>()->setVelocity({20, 0, 0});
        else
            mover.transform().setPosition({-0.95f, 0, 0});
        steps(10);
        std::vector<std::string> got = take();
        std::sort(got.begin(), got.end());
        // Both sides report or neither does; one report alone fails as well.
        EXPECT_EQ(got, c.hits ? (std::vector<std::string>{"mover hit other", "other hit mover"})
                              : std::vector<std::string>{});
        // Both go before the next case, which reuses their names and places.
        DestroyImmediate(mover);
        DestroyImmediate(other);
    }
}

// Settings written by name (a script, a scene file's values) are private
// fields that no setter saw: the next step still applies them.
TEST_F(PhysicsBodyTest, SettingsWrittenByNameTakeEffectAtTheNextStep) {
    Rigidbody& rb = dynamicBox("crate", {0, 10, 0});
    steps(10);
    // Makes sure the crate really is falling (about -1.96 m/s after ten steps), so the zero
    // velocity checked later means something.
    ASSERT_LT(rb.velocity().y, -0.5f);
    SimpleLoadContext ctx;
    // Writes the private field directly, so setIsKinematic never runs and the body learns of the
    // change in the next step.
    typeInfoOf<Rigidbody>().findField("isKinematic")->load(static_cast<Component*>(&rb), true, ctx);
    ASSERT_TRUE(ctx.errors.empty());
    // Taken after the write but before any step, so even one more step of falling would show.
    const float height = rb.transform().position().y;
    steps(10);
    EXPECT_TRUE(rb.isKinematic());
    EXPECT_EQ(rb.velocity(), glm::vec3(0.0f)) << "switched to kinematic: from rest";
    EXPECT_FLOAT_EQ(rb.transform().position().y, height) << "gravity no longer moves it";
}
