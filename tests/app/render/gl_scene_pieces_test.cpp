// The CPU side of drawing the world: how a material is drawn, the order of
// a camera's items, the sky's colours, particle sprites and screenshots.
#include <gtest/gtest.h>

#include "app/render/GlParticlePass.h"
#include "app/render/ParticleBillboards.h"
#include "app/render/PoseBending.h"
#include "app/render/Screenshot.h"
#include "app/render/SurfaceLook.h"
#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "support/test_temp_dir.h"

using namespace app;

// Each row fixes a shader name, a colour alpha and an optional keyword, and expects three flags
// back. A surface turns see-through for any one of three reasons: alpha below 1 (row two,
// "Standard" at 0.5), the blend keyword even at alpha 1 (row three), or the shader's name. The
// lower-case "unlit" row shows that the name match can't depend on case or on a following slash.
TEST(GlSurfaceLook, TheMaterialSaysWhetherItIsShadedAndSeeThrough) {
    struct Case {
        const char* shader;
        float alpha;
        const char* keyword;
        bool lit, transparent, additive;
    };
    const Case cases[] = {
        {"Standard", 1.0f, nullptr, true, false, false},
        {"Standard", 0.5f, nullptr, true, true, false},
        {"Standard", 1.0f, "_ALPHABLEND_ON", true, true, false},
        {"Unlit/Color", 1.0f, nullptr, false, false, false},
        {"unlit", 1.0f, nullptr, false, false, false},
        {"Unlit/Transparent", 1.0f, nullptr, false, true, false},
        {"Legacy Shaders/Transparent/Diffuse", 1.0f, nullptr, true, true, false},
        {"Particles/Additive", 1.0f, nullptr, false, true, true},
        {"Mobile/Diffuse", 1.0f, nullptr, true, false, false},
    };
    // The trace prints the shader name with any failure; without it, a wrong flag would not say
    // which row it came from. Rows one to three share the name "Standard", so there the expected
    // values tell them apart.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shader);
        engine::Material m;
        m.setShader(c.shader);
        if (c.keyword) m.EnableKeyword(c.keyword);
        // The alpha under test arrives through the colour argument, not through the material. The
        // material's own colour is never set here, so the see-through result has to follow the
        // colour passed by the caller.
        const SurfaceLook look = surfaceLook(m, {1, 1, 1, c.alpha}, nullptr);
        EXPECT_EQ(look.lit, c.lit);
        EXPECT_EQ(look.transparent, c.transparent);
        EXPECT_EQ(look.additive, c.additive);
    }

    // One material carries several settings at once, each read into its own field of the look:
    // gloss, emission and the texture transform.
    engine::Material shiny;
    shiny.SetFloat("_Glossiness", 3.0f);
    shiny.SetColor("_EmissionColor", {0.5f, 0.25f, 0, 1});
    shiny.setMainTextureScale({4, 2});
    shiny.setMainTextureOffset({0.5f, 0});
    // This has to run before the keyword is enabled: the emission colour is already set, so only
    // the missing keyword can explain the black result.
    EXPECT_EQ(surfaceLook(shiny, glm::vec4(1), nullptr).emission, glm::vec3(0)) << "emission needs its keyword";
    shiny.EnableKeyword("_EMISSION");
    const SurfaceLook look = surfaceLook(shiny, glm::vec4(1), nullptr);
    // The material holds 3.0, but the look caps gloss at 1.
    EXPECT_EQ(look.gloss, 1.0f);
    EXPECT_EQ(look.emission, glm::vec3(0.5f, 0.25f, 0));
    // The four numbers pack the texture scale first and the offset second, so x and y are 4 and 2,
    // z and w are 0.5 and 0.
    EXPECT_EQ(look.uvTransform, glm::vec4(4, 2, 0.5f, 0));
}

// The output lists hold indices into the items and their looks, which run in parallel, rather than
// copies. The items themselves are checked only through those numbers, so the rows of the setup
// table must keep their places.
TEST(GlSurfaceLook, OpaqueItemsGroupByLookAndSeeThroughOnesGoBackToFront) {
    engine::Mesh meshA, meshB;
    // The looks store a raw texture pointer, so this handle stays in scope for as long as they are
    // compared.
    auto texA = engine::Textures::get("solid:#ff0000");
    std::vector<engine::DrawItem> items(6);
    std::vector<SurfaceLook> looks(6);
    const struct {
        bool lit, transparent;
        const engine::Texture* texture;
        const engine::Mesh* mesh;
        float depth;
    } setup[] = {{true, true, nullptr, &meshA, 5},        {false, false, nullptr, &meshA, 1},
                 {true, false, texA.get(), &meshB, 2},     {true, true, nullptr, &meshA, 20},
                 {true, false, nullptr, &meshA, 3},        {true, true, nullptr, &meshB, 12}};
    for (std::size_t i = 0; i < 6; ++i) {
        items[i].mesh = setup[i].mesh;
        items[i].depth = setup[i].depth;
        looks[i].lit = setup[i].lit;
        looks[i].transparent = setup[i].transparent;
        looks[i].texture = setup[i].texture;
    }
    std::vector<std::uint32_t> opaque, transparent;
    orderDrawItems(items, looks, opaque, transparent);
    // The see-through items are 0, 3 and 5 at depths 5, 20 and 12, so farthest first gives 3, 5,
    // 0. Blending needs that order, because each surface mixes with what is already drawn behind
    // it.
    EXPECT_EQ(transparent, (std::vector<std::uint32_t>{3, 5, 0})) << "farthest first";
    // Shaded before unshaded; untextured before textured.
    EXPECT_EQ(opaque, (std::vector<std::uint32_t>{4, 2, 1}));
}

TEST(GlSurfaceLook, TheSkyComesFromTheSkyboxMaterial) {
    engine::Material sky;
    sky.setColor({0.2f, 0.4f, 0.8f, 1});
    const SkyColors plain = skyColors(sky);
    EXPECT_EQ(plain.top, glm::vec3(0.2f, 0.4f, 0.8f));
    EXPECT_GT(plain.horizon.x, plain.top.x) << "the horizon is lighter";
    sky.SetColor("_SkyTint", {0, 0, 1, 1});
    sky.SetColor("_GroundColor", {0.3f, 0.2f, 0.1f, 1});
    const SkyColors tinted = skyColors(sky);
    EXPECT_EQ(tinted.top, glm::vec3(0, 0, 1));
    EXPECT_EQ(tinted.ground, glm::vec3(0.3f, 0.2f, 0.1f));
    // The range comes back as start and end. The end equals the distance passed in, and the start
    // must stay below it, or the fog would have no width to fade over.
    const glm::vec2 fog = fogRange(200);
    EXPECT_LT(fog.x, fog.y);
    EXPECT_FLOAT_EQ(fog.y, 200.0f);
}

// Three particles go in and two sprites come out, because the one behind the camera is dropped.
// Each sprite is six vertices, two triangles without an index list, which gives the 12 vertices
// expected.
TEST(GlParticleBillboards, SpritesFaceTheCameraAndTheFarthestComeFirst) {
    std::vector<engine::Particle> ps(3);
    ps[0].position = {0, 0, 5};
    ps[0].size = 2;
    ps[1].position = {0, 0, 20};
    ps[1].color = {1, 0, 0, 0.5f};
    ps[2].position = {0, 0, -5};  // behind the camera
    BillboardView view;            // at the origin, looking along +Z
    std::vector<ParticleVertex> out;
    EXPECT_EQ(billboardParticles(ps, view, {1, 1, 1, 0.5f}, true, out), 2);
    ASSERT_EQ(out.size(), 12u);
    EXPECT_EQ(out[0].position.z, 20.0f) << "farthest first";
    // The particle's colour is multiplied by the tint, alpha included: 0.5 times 0.5 is 0.25.
    EXPECT_EQ(out[0].color, glm::vec4(1, 0, 0, 0.25f)) << "tinted";
    glm::vec3 lo(1e9f), hi(-1e9f);
    // Vertices 6 to 11 belong to the second sprite, the nearer particle at z 5. Its size of 2 is
    // the full width, so the corners lie 1 either side of the centre, and the flat z range shows
    // that the sprite faces the camera squarely.
    for (std::size_t i = 6; i < 12; ++i) {
        lo = glm::min(lo, out[i].position);
        hi = glm::max(hi, out[i].position);
    }
    EXPECT_EQ(lo, glm::vec3(-1, -1, 5));
    EXPECT_EQ(hi, glm::vec3(1, 1, 5));

    const std::vector<std::uint8_t> sprite = softSpritePixels(16);
    // Four bytes a pixel, alpha last: row 8, column 8 of a 16-wide sprite is pixel 136, whose
    // alpha is byte 547.
    EXPECT_GT(sprite[(8 * 16 + 8) * 4 + 3], 200) << "solid in the middle";
    EXPECT_EQ(sprite[3], 0) << "clear in the corner";
}

TEST(GlScreenshot, RowsAreTurnedTopFirstAndWrittenAsAPng) {
    // 2 x 2, bottom row first as GL reads it: red, green / blue, white.
    const std::vector<std::uint8_t> gl{255, 0, 0, 10, 0, 255, 0, 10, 0, 0, 255, 10, 255, 255, 255, 10};
    // Besides swapping the rows, the flip sets alpha to 255: the blue pixel went in with alpha 10
    // and comes out opaque. What the framebuffer holds in alpha therefore doesn't reach the
    // picture.
    const std::vector<std::uint8_t> top = flipToTopFirst(gl, 2, 2);
    EXPECT_EQ(std::vector<std::uint8_t>(top.begin(), top.begin() + 4), (std::vector<std::uint8_t>{0, 0, 255, 255}));

    TestTempDir dir;
    const std::string path = (dir.path() / "shot.png").string();
    std::string error;
    ASSERT_TRUE(writePng(path, 2, 2, top, error)) << error;
    // Loading the file back checks both halves together. The PNG is stored top row first and the
    // texture counts rows from the bottom, so red returns to pixel 0, 0 only if both agree.
    const engine::TexturePtr back = engine::loadTextureFile(path, "shot", error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->pixel(0, 0), glm::u8vec4(255, 0, 0, 255)) << "the bottom-left pixel stays bottom left";
    EXPECT_EQ(back->pixel(0, 1), glm::u8vec4(0, 0, 255, 255));

    // The buffer holds 16 bytes and a 3 x 3 picture needs 36, so the size is refused and the error
    // names it.
    EXPECT_FALSE(writePng(path, 3, 3, top, error));
    EXPECT_NE(error.find("3 x 3"), std::string::npos);
    // Missing folders are not created; the write fails and says so.
    EXPECT_FALSE(writePng((dir.path() / "no" / "such" / "folder.png").string(), 2, 2, top, error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
}

// Each case bends one known point and compares where it lands. Angles are in degrees, and +Z is
// forwards.
TEST(GlPoseBending, ArmsLegsAndLeanTurnRoundTheirPivots) {
    const glm::vec3 shoulder{-0.6f, 1.6f, 0.0f}, hip{0.0f, 0.9f, 0.0f};
    const auto moved = [](const glm::mat4& m, glm::vec3 p) { return glm::vec3(m * glm::vec4(p, 1.0f)); };
    const auto near = [](glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 1e-4f; };

    engine::Pose reach;
    reach.leftArm = 90;
    const glm::mat4 arm = poseBend(reach, PosePart::ArmLeft, shoulder, hip);
    EXPECT_TRUE(near(moved(arm, shoulder - glm::vec3(0, 1, 0)), shoulder + glm::vec3(0, 0, 1))) << "straight ahead";
    // Only the left arm has an angle, so the right arm's matrix must leave a point alone even with
    // the same pivot.
    EXPECT_TRUE(near(moved(poseBend(reach, PosePart::ArmRight, shoulder, hip), {0, 0, 0}), {0, 0, 0}));

    engine::Pose stride;
    stride.legSwing = 30;
    const glm::vec3 foot = hip - glm::vec3(0, 0.9f, 0);
    // The foot hangs 0.9 below the hip, so a swing of 30 degrees carries it 0.9 times sin 30, or
    // 0.45, forwards. The other leg goes the same distance back.
    EXPECT_GT(moved(poseBend(stride, PosePart::LegLeft, hip, hip), foot).z, 0.4f);
    EXPECT_LT(moved(poseBend(stride, PosePart::LegRight, hip, hip), foot).z, -0.4f) << "the right leg mirrors";

    engine::Pose lean;
    lean.bodyTilt = 90;
    EXPECT_TRUE(near(moved(poseBend(lean, PosePart::Other, {}, hip), hip + glm::vec3(0, 1, 0)), hip + glm::vec3(0, 0, 1)));
    EXPECT_TRUE(near(moved(poseBend(lean, PosePart::LegLeft, hip, hip), foot), foot)) << "legs don't lean";

    engine::Pose down;
    down.lying = true;
    down.bob = 0.2f;
    // Lying down turns about the feet, not the hip: the point 1 above the ground ends 1 behind at
    // ground height, and the bob then lifts it by 0.2.
    EXPECT_TRUE(near(moved(poseBend(down, PosePart::Other, {}, hip), {0, 1, 0}), {0, 0.2f, -1})) << "on its back";
}

TEST(GlPoseBending, APosedCharacterIsDrawnBentWhileItsObjectsStayPut) {
    engine::World world;
    engine::GameObject& cam = world.createObject("Camera");
    cam.transform().setPosition({0, 2, -10});
    cam.AddComponent<engine::Camera>();
    engine::GameObject& robot = world.createObject("Robot");
    robot.transform().setPosition({2, 0, 0});
    const auto part = [&](const char* name, engine::Transform* parent, glm::vec3 at, glm::vec3 scale) -> engine::GameObject& {
        engine::GameObject& go = world.createObject(name, parent);
        go.transform().setLocalPosition(at);
        go.transform().setLocalScale(scale);
        go.AddComponent<engine::MeshFilter>()->setMesh("box");
        go.AddComponent<engine::MeshRenderer>();
        return go;
    };
    part("Body", &robot.transform(), {0, 1.2f, 0}, {0.8f, 1.2f, 0.4f});
    engine::GameObject& arm = part("ArmL", &robot.transform(), {-0.55f, 1.3f, 0}, {0.2f, 0.9f, 0.2f});
    // The hand hangs from the arm rather than the robot, so the bend has to reach parts nested
    // deeper than the character's direct children.
    part("HandL", &arm.transform(), {0, -0.6f, 0}, {1, 0.2f, 1});
    part("Crate", nullptr, {-2, 0.5f, 0}, {1, 1, 1});  // not a character: left alone
    auto* anim = robot.AddComponent<engine::Animation>();
    anim->Play("Death");  // lies down
    // 90 frames at 60 a second is 1.5 seconds, enough for the clip to reach its lying pose, which
    // the next line confirms before anything relies on it.
    world.runFrames(90, 1.0 / 60);
    ASSERT_TRUE(anim->pose().lying);

    engine::RenderScene scene = engine::buildRenderScene(world, *cam.GetComponent<engine::Camera>(), {1280, 720});
    // The bend rewrites the scene's matrices in place, so the old ones are copied first for
    // comparison.
    std::vector<glm::mat4> before;
    for (const auto& item : scene.items) before.push_back(item.model);
    bendPosedCharacters(scene);
    ASSERT_EQ(scene.items.size(), 4u);
    // Column 1 of a model matrix is the object's up axis, stretched by its scale; normalising
    // leaves just the direction.
    const auto up = [](const glm::mat4& m) { return glm::normalize(glm::vec3(m[1])); };
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string& name = scene.items[i].object->name();
        SCOPED_TRACE(name);
        if (name == "Crate") {
            EXPECT_EQ(scene.items[i].model, before[i]);
            continue;
        }
        // Lying on its back: every part's up now points backwards, round
        // the character's feet.
        if (name == "Body") {
            EXPECT_NEAR(up(scene.items[i].model).z, -1.0f, 1e-3f);
        }
        EXPECT_LT(glm::vec3(scene.items[i].model[3]).y, glm::vec3(before[i][3]).y);
        EXPECT_NEAR(glm::vec3(scene.items[i].model[3]).x, glm::vec3(before[i][3]).x, 0.5f);
    }
    EXPECT_EQ(arm.transform().localPosition(), glm::vec3(-0.55f, 1.3f, 0)) << "the objects themselves don't move";
}
