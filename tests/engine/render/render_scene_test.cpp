// What a camera's render scene holds: culling by activity, mask, per-layer
// distance, far plane and frustum; shared materials and per-renderer colours;
// the null renderer in the frame loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "engine/core/World.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderScene.h"
#include "engine/render/TextureLibrary.h"

using namespace engine;

namespace {

// Each test puts boxes before a camera, calls buildRenderScene and examines the draw items, lights
// and counters it returns. A scene is a snapshot: changes made to objects or materials afterwards
// show only in the next build. The null renderer goes the same way through world.step, building a
// scene per camera and keeping the counts. The material library is shared by the process, so the
// fixture empties it before and after each test.
const glm::vec2 kScreen{1280, 720};

// Every test gets its own world. The camera pointer refers to a component inside that world, so it
// is good for as long as the Main Camera object exists.
struct SceneFixture : ::testing::Test {
    World world;
    Camera* camera = nullptr;

    void SetUp() override {
        Materials::reset();
        GameObject& cam = world.createObject("Main Camera");
        cam.setTag("MainCamera");
        camera = cam.AddComponent<Camera>();
        camera->farClipPlane = 100.0f;
    }
    void TearDown() override { Materials::reset(); }

    // Makes an object with mesh and renderer and returns the renderer. The box mesh has edges of
    // length 1, so scale is the edge length in world units. No material is set, which leaves the
    // default one.
    MeshRenderer& box(const std::string& name, glm::vec3 at, int layer = 0, float scale = 1.0f) {
        GameObject& go = world.createObject(name);
        go.setLayer(layer);
        go.transform().setPosition(at);
        go.transform().setLocalScale(glm::vec3(scale));
        go.AddComponent<MeshFilter>()->mesh = Meshes::get("box");
        return *go.AddComponent<MeshRenderer>();
    }
    // A set ignores order and merges equal names, so objects in a test need distinct names to be
    // told apart.
    std::set<std::string> drawn(const RenderScene& s) {
        std::set<std::string> names;
        for (const DrawItem& d : s.items) names.insert(d.object->name());
        return names;
    }
    // Returns a reference into the scene's own list, so the scene must outlive its use.
    const DrawItem& item(const RenderScene& s, const std::string& name) {
        auto it =
            std::find_if(s.items.begin(), s.items.end(), [&](const DrawItem& d) { return d.object->name() == name; });
        EXPECT_NE(it, s.items.end()) << name;
        return *it;
    }
};

}  // namespace

TEST_F(SceneFixture, LayerCullDistancesMaskFarPlaneAndFrustumDecideWhatIsDrawn) {
    // Entries left at 0 mean the far plane, here 100; only layer 8 gets a shorter reach.
    std::array<float, Camera::kLayerCount> distances{};
    distances[8] = 20.0f;
    ASSERT_TRUE(camera->setLayerCullDistances(distances));
    // All bits but the one for layer 9.
    camera->cullingMask = ~(1 << 9);

    box("Near8", {0, 0, 15}, 8);
    box("Far8", {0, 0, 30}, 8);         // past layer 8's 20
    box("Mid0", {0, 0, 30}, 0);         // layer 0 uses the far plane
    box("Beyond0", {0, 0, 150}, 0);     // past the far plane
    // The centre is 25 away, past the limit of 20, but half the edge is 10, so the near face is at
    // 15. Testing the centre alone would drop it.
    box("Big8", {0, 0, 25}, 8, 20.0f);  // its near side reaches within 20
    box("Masked", {0, 0, 10}, 9);
    box("Behind", {0, 0, -10});
    box("Aside", {100, 0, 10});
    box("Inactive", {0, 0, 10}).gameObject().SetActive(false);
    box("Disabled", {0, 0, 10}).setEnabled(false);
    world.createObject("NoMesh").AddComponent<MeshRenderer>();

    const RenderScene s = buildRenderScene(world, *camera, kScreen);
    EXPECT_EQ(drawn(s), (std::set<std::string>{"Near8", "Mid0", "Big8"}));
    // The inactive object, the disabled renderer and the one without a mesh aren't counted at all.
    // The other eight split into 1 masked, 2 too far, 2 outside the frustum and 3 drawn.
    EXPECT_EQ(s.stats.considered, 8);
    EXPECT_EQ(s.stats.outsideMask, 1);
    EXPECT_EQ(s.stats.beyondDistance, 2);
    EXPECT_EQ(s.stats.outsideFrustum, 2);
    EXPECT_NEAR(item(s, "Near8").depth, 15.0f, 1e-4);
    // Column 3 of the model matrix is the object's position.
    EXPECT_EQ(item(s, "Near8").model[3], glm::vec4(0, 0, 15, 1));

    // The clip table is lifted: layer 8 sees as far as the far plane again.
    camera->layerCullDistances.fill(0.0f);
    EXPECT_TRUE(drawn(buildRenderScene(world, *camera, kScreen)).count("Far8"));
}

TEST_F(SceneFixture, TheNullRendererBuildsEveryCameraEachFrame) {
    box("A", {0, 0, 10});
    box("B", {0, 0, 500});  // beyond the main camera's far plane
    GameObject& second = world.createObject("Map Camera");
    Camera& map = *second.AddComponent<Camera>();
    map.depth = 1;
    map.farClipPlane = 1000.0f;
    // The render system takes ownership, so the test keeps a reference obtained from the system.
    // The cast below is valid because this line has just installed that type.
    world.system<RenderSystem>().setRenderer(std::make_unique<NullRenderer>());
    auto& renderer = static_cast<NullRenderer&>(*world.system<RenderSystem>().renderer());

    world.step(1.0 / 60);
    EXPECT_EQ(renderer.frames(), 1u);
    ASSERT_EQ(renderer.lastScenes().size(), 2u);
    EXPECT_EQ(renderer.lastScenes()[0].view.camera, camera) << "lower depth first";
    // Box B at 500 is past the first camera's 100 but within the second's 1000: 1 + 2 = 3 draws.
    EXPECT_EQ(renderer.lastDrawCount(), 3) << "one box for the main camera, both for the far-seeing one";

    second.SetActive(false);
    world.step(1.0 / 60);
    EXPECT_EQ(renderer.lastDrawCount(), 1);
    // The total runs on over both frames, 3 + 1 = 4, while the last count starts again with each
    // frame.
    EXPECT_EQ(renderer.totalDrawCount(), 4u);
}

TEST_F(SceneFixture, AChangeToASharedMaterialShowsOnEveryRendererUsingIt) {
    // An empty fault list means that the entry was accepted.
    ASSERT_TRUE(
        Materials::loadText(R"({"CarBody": {"color": "#ff0000", "texture": "solid:#ffffff"}})", "test").empty());
    MeshRenderer& a = box("CarA", {0, 0, 10});
    MeshRenderer& b = box("CarB", {2, 0, 10});
    MeshRenderer& tinted = box("CarC", {-2, 0, 10});
    for (MeshRenderer* r : {&a, &b, &tinted}) r->material = Materials::get("CarBody");
    tinted.setColorOverride({0, 1, 0, 1});

    // A pattern name works here like a file name. The local pointer also keeps the texture alive
    // for the raw pointer comparisons below.
    TexturePtr broken = Textures::get("checker:#000000:#ffffff");
    // The material is changed after the renderers received it, so the new values reach them only
    // if they all hold the same object.
    Materials::get("CarBody")->setMainTexture(broken);
    Materials::get("CarBody")->setColor({0, 0, 1, 1});

    RenderScene s = buildRenderScene(world, *camera, kScreen);
    for (const char* name : {"CarA", "CarB"}) {
        EXPECT_EQ(item(s, name).texture, broken.get()) << name;
        EXPECT_EQ(item(s, name).color, glm::vec4(0, 0, 1, 1)) << name;
    }
    EXPECT_EQ(item(s, "CarC").texture, broken.get()) << "the override changes the colour only";
    EXPECT_EQ(item(s, "CarC").color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(Materials::get("CarBody")->color(), glm::vec4(0, 0, 1, 1)) << "the override leaves the material alone";

    // A renderer's own copy: changes to it stay on that object.
    a.instanceMaterial()->setColor({1, 1, 0, 1});
    // Built again, since the earlier scene still holds the old colours.
    s = buildRenderScene(world, *camera, kScreen);
    EXPECT_EQ(item(s, "CarA").color, glm::vec4(1, 1, 0, 1));
    EXPECT_EQ(item(s, "CarB").color, glm::vec4(0, 0, 1, 1));
}

TEST_F(SceneFixture, LightsAndRenderersWithoutMaterialAreGathered) {
    GameObject& sun = world.createObject("Sun");
    sun.transform().setEulerAngles({90, 0, 0});
    Light& light = *sun.AddComponent<Light>();
    light.intensity = 2.0f;
    box("Plain", {0, 0, 10});

    const RenderScene s = buildRenderScene(world, *camera, kScreen);
    ASSERT_EQ(s.lights.size(), 1u);
    EXPECT_EQ(s.lights[0].type, LightType::Directional);
    // Without rotation a light points along +Z; a pitch of 90 degrees turns that to -Y.
    EXPECT_NEAR(s.lights[0].direction.y, -1.0f, 1e-5) << "pitched down 90 degrees, it shines downwards";
    // Intensity is multiplied into the colour: white times 2 gives 2 in each channel, so values
    // above 1 are not clamped.
    EXPECT_EQ(s.lights[0].color, glm::vec3(2.0f));
    // Comparing pointers works because the default material is one shared object.
    EXPECT_EQ(item(s, "Plain").material, defaultMaterial().get());
    EXPECT_EQ(item(s, "Plain").color, glm::vec4(1.0f));
}
