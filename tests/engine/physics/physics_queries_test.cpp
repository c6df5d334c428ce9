// Rays (nearest hit, layer masks, triggers, compound bodies), mesh colliders
// and the field checks that catch impossible sizes and masses.
#include <functional>

#include "engine/physics/PhysicsChecks.h"
#include "engine/platform/Log.h"
#include "engine/reflect/LoadContext.h"
#include "physics_fixture.h"

using namespace physics_test;

namespace {

// Casts rays, mostly from the origin along z, so an expected distance can be read off as the
// coordinate of the face that is hit: a unit box centred at z = 5 is met at 4.5. Several tests
// cast without running a step, so a query has to pick up pending changes by itself.
struct PhysicsQueryTest : PhysicsFixture {
    // Along +z from the origin: a trigger at 2, boxes at 5 (layer 0),
    // 10 (layer 8, scaled up twice) and 15 (layer 9).
    void lineUp() {
        box("gate", {0, 0, 2}, glm::vec3(1.0f), true);
        box("near", {0, 0, 5});
        GameObject& mid = box("middle", {0, 0, 10});
        mid.setLayer(8);
        // The scale turns the unit box into one with an edge of 2, so its front face stands at 10
        // - 1 = 9, not at 9.5.
        mid.transform().setLocalScale(glm::vec3(2.0f));
        box("far", {0, 0, 15}).setLayer(9);
    }
};

}  // namespace

TEST_F(PhysicsQueryTest, RaycastFindsTheNearestColliderOnTheLayersAsked) {
    lineUp();
    struct Case {
        const char* what;
        int mask;
        QueryTriggers triggers;
        float maxDistance;
        const char* hit;  // null: no hit
        float distance;
    };
    // A mask holds one bit per layer: ~1 clears bit 0 and drops "near", 1 << 9 leaves layer 9
    // alone, and 0 matches nothing even with triggers included. The limit of 4 ends half a unit
    // before the first solid face at 4.5.
    const Case cases[] = {
        {"every layer", kAllLayers, QueryTriggers::Ignore, 100, "near", 4.5f},
        {"triggers too", kAllLayers, QueryTriggers::Collide, 100, "gate", 1.5f},
        {"not layer 0", ~1, QueryTriggers::Ignore, 100, "middle", 9.0f},  // a box of 2 once scaled
        {"layer 9 only", 1 << 9, QueryTriggers::Ignore, 100, "far", 14.5f},
        {"too short", kAllLayers, QueryTriggers::Ignore, 4.0f, nullptr, 0},
        {"no layer", 0, QueryTriggers::Collide, 100, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        // The direction has length 3, yet distances are expected in world units: "near" at 4.5,
        // not at 1.5.
        const bool got = physics.raycast({0, 0, 0}, {0, 0, 3}, c.maxDistance, c.mask, hit, c.triggers);
        ASSERT_EQ(got, c.hit != nullptr);
        if (!got) continue;
        EXPECT_EQ(hit.gameObject()->name(), c.hit);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f) << "facing the ray";
    }
    const std::vector<RaycastHit> all = physics.raycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].gameObject()->name(), "near");
    EXPECT_EQ(all[1].gameObject()->name(), "middle");
    EXPECT_EQ(all[2].gameObject()->name(), "far");
    EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 0})) << "no direction, no hit";
}

// No step runs in this test, so each ray has to see the position, enabled flag or size written
// before it.
TEST_F(PhysicsQueryTest, RaysSeeWhatGameCodeChangedBeforeAnyStep) {
    GameObject& wall = box("wall", {0, 0, 5});
    EXPECT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}));
    wall.transform().setPosition({0, 0, -5});
    EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 1})) << "a moved static collider is seen at once";
    wall.GetComponent<BoxCollider>()->setEnabled(false);
    EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, -1}));
    wall.GetComponent<BoxCollider>()->setEnabled(true);
    wall.GetComponent<BoxCollider>()->size = {1, 1, 9};  // now reaches z = -0.5
    RaycastHit hit;
    ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, -1}, 100, kAllLayers, hit));
    EXPECT_NEAR(hit.distance, 0.5f, 1e-3f);
}

// Between two rays only one field is written, nothing moves and nothing comes
// or goes: the second ray must still see the change.
TEST_F(PhysicsQueryTest, RaysSeeAFieldWrittenAloneBetweenThem) {
    SimpleLoadContext ctx;
    struct Case {
        const char* what;
        std::function<Collider*(GameObject&)> make;  // a collider at z = 5 that the ray from the origin hits
        std::function<void(Collider&)> change;
        float distance;  // where the ray along +z hits after the change (-1: no hit)
    };
    // Where a shape grows, the new distance is 5 minus its half length along z: a size of 5 gives
    // 2.5, a size of 7 gives 1.5. Moving the center by -2 puts the unit box at z = 3, so its face
    // is at 2.5.
    const std::vector<Case> cases = {
        {"box size assigned", [](GameObject& go) { return go.AddComponent<BoxCollider>(); },
         [](Collider& c) { static_cast<BoxCollider&>(c).size = {1, 1, 5}; }, 2.5f},
        {"box center moved in place", [](GameObject& go) { return go.AddComponent<BoxCollider>(); },
         [](Collider& c) { c.center += glm::vec3(0, 0, -2); }, 2.5f},
        {"sphere radius scaled", [](GameObject& go) { return go.AddComponent<SphereCollider>(); },
         [](Collider& c) { static_cast<SphereCollider&>(c).radius *= 4.0f; }, 3.0f},
        {"capsule turned along the ray",
         [](GameObject& go) {
             auto* cap = go.AddComponent<CapsuleCollider>();
             // Upright at first, the capsule is hit on its side; turned to axis 2, which is z, its
             // half height of 2 brings the end to 5 - 2 = 3.
             cap->height = 4.0f;
             return cap;
         },
         [](Collider& c) { static_cast<CapsuleCollider&>(c).direction = 2; }, 3.0f},
        {"made a trigger", [](GameObject& go) { return go.AddComponent<BoxCollider>(); },
         [](Collider& c) { c.isTrigger = true; }, -1.0f},
        {"mesh given triangles",
         [](GameObject& go) {
             auto* m = go.AddComponent<MeshCollider>();
             // The name stays "box" when the triangles are added later, so the expected 4 also
             // shows that given triangles win over a named primitive.
             m->mesh = "box";
             return m;
         },
         [](Collider& c) {
             auto& m = static_cast<MeshCollider&>(c);
             m.vertices = std::vector<glm::vec3>{{-2, -2, -1}, {2, -2, -1}, {0, 2, -1}};
             m.indices = std::vector<int>{0, 1, 2};
         },
         4.0f},
        {"size written by name, as scripts and scene files do",
         [](GameObject& go) { return go.AddComponent<BoxCollider>(); },
         [&](Collider& c) {
             typeInfoOf<BoxCollider>().findField("size")->load(static_cast<Component*>(&c),
                                                                nlohmann::json::array({1, 1, 7}), ctx);
         },
         1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& go = world.createObject(c.what);
        go.transform().setPosition({0, 0, 5});
        Collider* collider = c.make(go);
        RaycastHit hit;
        ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, hit));
        // The first ray may still have to build the new collider. Repeating it leaves nothing
        // pending, so the third ray can differ only through the field that was changed.
        ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, hit));  // nothing to pick up now
        c.change(*collider);
        if (c.distance < 0.0f) {
            EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, hit));
        } else {
            ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, hit));
            EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        }
        // The next case puts its collider at the same spot, so this one has to be gone before
        // those rays are cast.
        world.destroyImmediate(go);
    }
    EXPECT_TRUE(ctx.errors.empty());
}

// The cab's front face is at 10 - 2 - 0.5 = 7.5 and the bed's at 10 + 1 - 0.5 = 10.5, so an
// unmasked ray meets the cab first.
TEST_F(PhysicsQueryTest, ARayNamesTheChildColliderOfABodyAndSkipsChildrenOnMaskedLayers) {
    GameObject& truck = world.createObject("truck");
    truck.transform().setPosition({0, 0, 10});
    auto* rb = truck.AddComponent<Rigidbody>();
    rb->setIsKinematic(true);
    GameObject& cab = world.createObject("cab", &truck.transform());
    cab.transform().setLocalPosition({0, 0, -2});
    cab.AddComponent<BoxCollider>();
    // Layers are read per child collider, not per body: masking out layer 5 removes the cab while
    // the bed of the same truck can still be hit.
    cab.setLayer(5);
    GameObject& bed = world.createObject("bed", &truck.transform());
    bed.transform().setLocalPosition({0, 0, 1});
    bed.AddComponent<BoxCollider>();

    RaycastHit hit;
    ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, hit));
    EXPECT_EQ(hit.gameObject(), &cab);
    // The hit names the child that owns the collider, while the body comes from the parent above
    // it.
    EXPECT_EQ(hit.rigidbody.get(), rb);
    ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, 100, ~(1 << 5), hit));
    EXPECT_EQ(hit.gameObject(), &bed);
    EXPECT_NEAR(hit.distance, 10.5f, 1e-3f);
}

TEST_F(PhysicsQueryTest, PrimitiveMeshesCarryBodiesAndAnswerRays) {
    GameObject& floor = world.createObject("floor");
    floor.AddComponent<MeshCollider>()->mesh = "plane";
    GameObject& ramp = world.createObject("ramp");
    ramp.transform().setPosition({20, 1, 0});
    // Scaled to 2 high and 4 long around y = 1, z = 0, the ramp climbs from y = 0 at z = -2 to y =
    // 2 at z = 2. At z = 1 that is 3/4 of the way, hence 1.5.
    ramp.transform().setLocalScale({4, 2, 4});
    ramp.AddComponent<MeshCollider>()->mesh = "ramp";

    RaycastHit hit;
    // The slope rises along +z: halfway along it stands halfway up.
    ASSERT_TRUE(physics.raycast({20, 10, 0}, {0, -1, 0}, 100, kAllLayers, hit));
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
    ASSERT_TRUE(physics.raycast({20, 10, 1}, {0, -1, 0}, 100, kAllLayers, hit));
    EXPECT_NEAR(hit.point.y, 1.5f, 1e-3f);

    // The plane is at y = 0, so a unit crate comes to rest with its centre at 0.5; 100 steps give
    // it 2 seconds to fall and settle.
    Rigidbody& crate = dynamicBox("crate", {0, 2, 0});
    steps(100);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f) << "rests on the plane mesh";

    // Custom triangles: one upright square facing -z at z = 3.
    GameObject& sign = world.createObject("sign");
    sign.AddComponent<MeshCollider>()->setMesh({{-1, -1, 3}, {1, -1, 3}, {1, 1, 3}, {-1, 1, 3}}, {0, 2, 1, 0, 3, 2});
    // This ray starts in the middle of the crate, which rests at y = 0.5 over the origin; the hit
    // must be the sign, not the crate around the start point.
    ASSERT_TRUE(physics.raycast({0, 0.5f, 0}, {0, 0, 1}, 100, kAllLayers, hit));
    EXPECT_EQ(hit.gameObject(), &sign);
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
}

// Runs the checks directly on single components, without a step. Components of earlier cases stay
// on the same holder, but the check is given one component and must report that one's problems
// alone.
TEST_F(PhysicsQueryTest, FieldChecksNameEachImpossibleValue) {
    GameObject& holder = world.createTemplate("holder");  // templates get no engine calls
    struct Case {
        const char* what;
        std::function<Component*()> make;
        std::vector<std::string> startsWith;  // each problem's beginning, in order
    };
    const std::vector<Case> cases = {
        {"a sound body", [&] { return holder.AddComponent<Rigidbody>(); }, {}},
        {"a sound box", [&] { return holder.AddComponent<BoxCollider>(); }, {}},
        {"negative mass",
         [&]() -> Component* {
             auto* rb = holder.AddComponent<Rigidbody>();
             SimpleLoadContext ctx;
             typeInfoOf<Rigidbody>().findField("mass")->load(static_cast<Component*>(rb), -2.0, ctx);
             typeInfoOf<Rigidbody>().findField("drag")->load(static_cast<Component*>(rb), -1.0, ctx);
             return rb;
         },
         {"mass: -2 is not above 0", "drag: -1 is not 0 or more"}},
        {"flat and negative box",
         [&]() -> Component* {
             auto* b = holder.AddComponent<BoxCollider>();
             // Edge y is reported as negative but used as 2, and edge z of 0 is reported as too
             // thin. Edge x is sound and gives no message.
             b->size = {1, -2, 0};
             return b;
         },
         {"size: edge y -2 is negative; 2 is used", "size: edge z 0 is too thin"}},
        {"zero sphere",
         [&]() -> Component* {
             auto* s = holder.AddComponent<SphereCollider>();
             s->radius = 0;
             return s;
         },
         {"radius: 0 is too thin"}},
        {"capsule along no axis",
         [&]() -> Component* {
             auto* c = holder.AddComponent<CapsuleCollider>();
             // The messages follow the order of the check, height before direction, not the order
             // of these writes.
             c->direction = 5;
             c->height = -1;
             return c;
         },
         {"height: -1 is negative", "direction: 5 is not an axis"}},
        {"mesh without a mesh", [&] { return holder.AddComponent<MeshCollider>(); }, {"mesh: no mesh is given"}},
        {"unknown primitive",
         [&]() -> Component* {
             auto* m = holder.AddComponent<MeshCollider>();
             m->mesh = "donut";
             return m;
         },
         {"mesh: unknown primitive \"donut\""}},
        {"index past the vertices",
         [&]() -> Component* {
             auto* m = holder.AddComponent<MeshCollider>();
             // Three vertices allow indices 0 to 2, so the 3 at position 2 is one past the end.
             // The mesh name is left empty, and with vertices given that is no problem of its own.
             m->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
             m->indices = {0, 1, 3};
             return m;
         },
         {"indices: [2] = 3 names no vertex"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> problems = checkPhysicsFields(*c.make());
        ASSERT_EQ(problems.size(), c.startsWith.size());
        for (std::size_t i = 0; i < problems.size(); ++i)
            EXPECT_EQ(problems[i].rfind(c.startsWith[i], 0), 0u) << problems[i];
    }
    EXPECT_TRUE(checkPhysicsFields(holder.transform()).empty()) << "not a physics component";
}

TEST_F(PhysicsQueryTest, BadShapesAreLoggedOnceAndNeverBreakTheStep) {
    // The log is reached through static calls, not through the world, so messages from before this
    // test must go before any are counted.
    Log::clear();
    GameObject& hollow = world.createObject("hollow");
    hollow.AddComponent<MeshCollider>();  // no mesh: left out
    GameObject& flat = box("flat", {0, 0, 5}, {2, 0, 2});
    // A warning repeated on each step would be counted three times; one is expected.
    steps(3);
    EXPECT_EQ(Log::count("mesh: no mesh is given"),
              1);
    EXPECT_TRUE(Log::contains("MeshCollider on 'hollow'"));
    EXPECT_TRUE(Log::contains("BoxCollider on 'flat': size: edge y 0 is too thin"));
    EXPECT_FALSE(physics.raycast({0, 10, 0}, {0, -1, 0})) << "nothing was built for the empty mesh";
    RaycastHit hit;
    ASSERT_TRUE(physics.raycast({0, 10, 5}, {0, -1, 0}, 100, kAllLayers, hit)) << "the flat box is a thin one";
    EXPECT_EQ(hit.gameObject(), &flat);

    // No step follows, so the earlier failure must not be remembered: the next ray has to find the
    // new mesh.
    hollow.GetComponent<MeshCollider>()->setPrimitive("box");
    EXPECT_TRUE(physics.raycast({0, 10, 0}, {0, -1, 0})) << "given a mesh later, it is built";
}
