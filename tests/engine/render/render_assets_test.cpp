// The render assets: primitive meshes, generated and file textures, the
// material library and its named properties, and how scene data names them.
#include "engine/core/World.h"
#include "engine/io/ContentPaths.h"
#include "engine/platform/Log.h"
#include "engine/reflect/LoadContext.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/TexturePatterns.h"
#include "../../support/test_temp_dir.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <cmath>
#include <fstream>

using namespace engine;

// Meshes, textures and materials are fetched by name from tables shared by the whole process, and
// the tests check both what comes back and how a bad name is reported. Tests that fill the
// material library or move the content root put it back at the end, so that later tests start
// clean. Faults arrive as returned text or as Log lines, and the log is cleared just before it is
// examined. The last test sends JSON through the reflected component fields and expects the same
// shared assets that a direct lookup gives.
TEST(PrimitiveMeshes, CountsNormalsAndWindingAreSound) {
    struct Case {
        const char* name;
        std::size_t vertices, indices;  // 0: not checked
        bool closed;
        glm::vec3 inside;  // a point inside a closed shape
        glm::vec3 lo, hi;  // bounds
    };
    // The exact counts fit flat faces that share no vertices, as each face needs normals of its
    // own. Six box faces give 6 * 4 = 24 vertices and 6 * 6 = 36 indices; the ramp's two triangles
    // and three rectangles give 6 + 12 = 18 and 6 + 18 = 24.
    const Case cases[] = {
        {"box", 24, 36, true, {0, 0, 0}, glm::vec3(-0.5f), glm::vec3(0.5f)},
        {"sphere", 0, 0, true, {0, 0, 0}, glm::vec3(-0.5f), glm::vec3(0.5f)},
        {"cylinder", 0, 0, true, {0, 0, 0}, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {"capsule", 0, 0, true, {0, 0, 0}, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {"cone", 0, 0, true, {0, -0.25f, 0}, glm::vec3(-0.5f), glm::vec3(0.5f)},
        {"ramp", 18, 24, true, {0, -0.25f, 0.25f}, glm::vec3(-0.5f), glm::vec3(0.5f)},
        {"plane", 4, 6, false, {}, {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}},
        {"quad", 4, 6, false, {}, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        MeshPtr m = Meshes::get(c.name);
        ASSERT_TRUE(m) << c.name;
        EXPECT_EQ(Meshes::get(c.name), m) << "made once and shared";
        if (c.vertices) {
            EXPECT_EQ(m->vertexCount(), c.vertices) << c.name;
        }
        if (c.indices) {
            EXPECT_EQ(m->indices.size(), c.indices) << c.name;
        }
        // Asserted rather than expected, because the loops below index the normals with vertex
        // numbers and would read out of range if the arrays differed in length.
        ASSERT_EQ(m->normals.size(), m->vertexCount()) << c.name;
        ASSERT_EQ(m->uvs.size(), m->vertexCount()) << c.name;
        // Whole triangles only: the winding loop reads i, i + 1 and i + 2 without a further check.
        ASSERT_EQ(m->indices.size() % 3, 0u) << c.name;
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(m->boundsMin[k], c.lo[k], 1e-4) << c.name;
            EXPECT_NEAR(m->boundsMax[k], c.hi[k], 1e-4) << c.name;
        }
        for (const glm::vec3& n : m->normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4) << c.name;
        int wrongWinding = 0, facingIn = 0;
        for (std::size_t i = 0; i < m->indices.size(); i += 3) {
            const std::uint32_t a = m->indices[i], b = m->indices[i + 1], d = m->indices[i + 2];
            // Must come before the positions are read, since a stray index would reach past the
            // arrays.
            ASSERT_LT(std::max({a, b, d}), m->vertexCount()) << c.name;
            const glm::vec3 cr = glm::cross(m->positions[b] - m->positions[a], m->positions[d] - m->positions[a]);
            // Left unnormalised, as only the sign of the dot products matters.
            const glm::vec3 n = m->normals[a] + m->normals[b] + m->normals[d];
            // A triangle with no area has a zero cross product and is counted as wrong too.
            if (glm::dot(cr, n) >= 0.0f) ++wrongWinding;  // the cross must point into the shape
            const glm::vec3 centroid = (m->positions[a] + m->positions[b] + m->positions[d]) / 3.0f;
            // The direction from the inside point to the triangle's middle must agree with the
            // normals. Winding alone wouldn't notice a shape turned inside out as a whole, with
            // normals and winding both flipped. Open shapes have no inside and are skipped.
            if (c.closed && glm::dot(n, centroid - c.inside) <= 0.0f) ++facingIn;
        }
        EXPECT_EQ(wrongWinding, 0) << c.name;
        EXPECT_EQ(facingIn, 0) << c.name << ": normals point out of the shape";
    }
    // Cleared so that the line count below covers just the two failing lookups.
    Log::clear();
    EXPECT_FALSE(Meshes::get("pyramid"));
    EXPECT_FALSE(Meshes::get("pyramid"));
    EXPECT_EQ(Log::lines().size(), 1u) << "an unknown mesh is reported once";
}

TEST(TexturePatterns, DrawWhatTheirNamesSay) {
    std::string error;
    // Two cells across 4 texels make cells 2 texels wide. Pixel (2, 0) is in cell (1, 0), the
    // second colour; pixel (3, 3) is in cell (1, 1), back to the first.
    TexturePtr checker = makePatternTexture("checker:#ff0000:#0000ff:2:4", error);
    ASSERT_TRUE(checker) << error;
    EXPECT_EQ(checker->width(), 4);
    EXPECT_EQ(checker->pixel(0, 0), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(checker->pixel(2, 0), glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(checker->pixel(3, 3), glm::u8vec4(255, 0, 0, 255));

    TexturePtr gradient = makePatternTexture("gradient:#000000:#ffffff:16", error);
    ASSERT_TRUE(gradient) << error;
    // With 16 rows, each covers about 256 / 16 = 16 levels, so the first row must stay below 16
    // and the last above 239. The limits hold whether a row is sampled at its edge or at its
    // middle.
    EXPECT_LT(gradient->pixel(0, 0).x, 16) << "the first colour at the bottom";
    EXPECT_GT(gradient->pixel(0, 15).x, 239);

    TexturePtr disc = makePatternTexture("circle:#ffffff", error);
    ASSERT_TRUE(disc) << error;
    // Alpha alone is compared: the corner lies outside the disc, and (32, 32) lies inside it at
    // the default size.
    EXPECT_EQ(disc->pixel(0, 0).w, 0);
    EXPECT_EQ(disc->pixel(32, 32).w, 255);

    TexturePtr noise = makePatternTexture("noise:#000000:#ffffff:7", error);
    ASSERT_TRUE(noise) << error;
    // The last part of the name selects the noise: 7 twice gives equal pixels, 8 gives others.
    EXPECT_EQ(noise->pixels(), makePatternTexture("noise:#000000:#ffffff:7", error)->pixels()) << "repeatable";
    EXPECT_NE(noise->pixels(), makePatternTexture("noise:#000000:#ffffff:8", error)->pixels());

    const std::pair<const char*, const char*> bad[] = {
        {"checker:#ff0000", "needs 2 colours"},  {"checker:#ff0000:#00ff00:0", "cell count"}, {"solid:red", "colour"},
        {"solid:#ffffff:4:5", "too many parts"}, {"stripes:#ffffff:#000000:4:99999", "size"},
    };
    for (auto [name, fault] : bad) {
        // Emptied for each case, so a message left by the one before can't satisfy the searches
        // below.
        error.clear();
        EXPECT_FALSE(makePatternTexture(name, error)) << name;
        // The message has to quote the whole pattern name as well as the fault, so that a bad
        // entry can be found in the data it came from.
        EXPECT_NE(error.find(name), std::string::npos) << error;
        EXPECT_NE(error.find(fault), std::string::npos) << error;
    }
}

TEST(TextureLibrary, ReadsPicturesFromTheContentFolderBottomRowFirst) {
    TestTempDir dir;
    std::filesystem::create_directories(dir.path() / "textures");
    // 1 x 2: red on top, blue below, as a file stores it (top row first).
    const unsigned char px[] = {255, 0, 0, 255, 0, 0, 255, 255};
    // The last argument is the length of a row in bytes: 1 pixel * 4 channels.
    ASSERT_TRUE(stbi_write_png((dir.path() / "textures" / "flag.png").string().c_str(), 1, 2, 4, px, 4));
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything reads it.
    std::ofstream(dir.path() / "textures" / "junk.png") << "not a picture";
    ContentPaths::setRoot(dir.path());
    // Follows the change of root, so that the names below are looked up in the new folder and not
    // answered from earlier loads.
    Textures::reset();

    TexturePtr flag = Textures::get("flag");
    ASSERT_TRUE(flag);
    // The name works with or without its extension; pixels are compared, not pointers.
    EXPECT_EQ(Textures::get("flag.png")->pixels(), flag->pixels());
    // The file's second row, blue, has to end up as row 0, so the rows are flipped on loading.
    EXPECT_EQ(flag->pixel(0, 0), glm::u8vec4(0, 0, 255, 255)) << "row 0 is the bottom";
    EXPECT_EQ(flag->pixel(0, 1), glm::u8vec4(255, 0, 0, 255));

    std::string error;
    // This file exists but can't be decoded, which must read differently from a name that matches
    // no file.
    EXPECT_FALSE(Textures::load("junk", error));
    EXPECT_NE(error.find("can't read"), std::string::npos) << error;
    EXPECT_FALSE(Textures::load("missing", error));
    EXPECT_NE(error.find("unknown texture \"missing\""), std::string::npos) << error;

    // Both are put back while the temporary folder still exists, so later tests don't look for
    // content in it.
    ContentPaths::resetRoot();
    Textures::reset();
}

TEST(MaterialLibrary, ReadsEntriesAndReportsEachFaultByName) {
    Materials::reset();
    // Returns one text per fault. A faulty entry doesn't stop the others from loading, so Robot is
    // usable although three of its neighbours are not.
    const auto faults = Materials::loadText(R"({
        // comments are allowed, as in scene files
        "Robot": {"color": "#336699", "texture": "solid:#ffffff",
                  "textures": {"_DetailAlbedoMap": "checker:#000000:#ffffff"},
                  "floats": {"_Width": 0.2}, "keywords": ["_DetailAlbedoMap"], "shader": "Standard"},
        "BadColour": {"color": "blue"},
        "BadKey": {"colour": "#ffffff"},
        "BadTexture": {"texture": "nowhere"}
    })",
                                            "materials.json");
    // Guards the fixed subscripts 0 to 2 that follow.
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_NE(faults[0].find("materials.json: BadColour: color:"), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("materials.json: BadKey: unknown key \"colour\""), std::string::npos) << faults[1];
    EXPECT_NE(faults[2].find("materials.json: BadTexture: texture: unknown texture"), std::string::npos) << faults[2];
    EXPECT_FALSE(Materials::find("BadColour")) << "faulty entries are left out";

    MaterialPtr robot = Materials::get("Robot");
    ASSERT_TRUE(robot);
    // Each pair of hex digits is divided by 255: 0x33 is 51, and 51 / 255 = 0.2. Six digits carry
    // no alpha, which then is 1.
    EXPECT_EQ(robot->color(), glm::vec4(0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1));
    EXPECT_TRUE(robot->IsKeywordEnabled("_DetailAlbedoMap"));
    EXPECT_TRUE(robot->GetTexture("_DetailAlbedoMap"));
    // The "texture" key and the property _MainTex are two ways to the same slot.
    EXPECT_EQ(robot->GetTexture("_MainTex"), robot->mainTexture());
    EXPECT_FLOAT_EQ(robot->GetFloat("_Width"), 0.2f);

    Log::clear();
    EXPECT_FALSE(Materials::get("Nobody"));
    EXPECT_TRUE(Log::contains("unknown material \"Nobody\""));
    Materials::reset();
}

TEST(MaterialProperties, NamedPropertiesKeywordsAndCopies) {
    Material m("Shine");
    // Taken before the first change; the renderer can compare such numbers to see that a material
    // was altered.
    const auto v0 = m.version();
    m.SetFloat("_TimeController", 0.5f);
    m.SetColor("_Color", {1, 0, 0, 1});
    m.EnableKeyword("_EmissionMap");
    EXPECT_GT(m.version(), v0) << "changes are visible to the renderer";
    EXPECT_EQ(m.color(), glm::vec4(1, 0, 0, 1)) << "_Color is the main colour";
    EXPECT_TRUE(m.IsKeywordEnabled("_EmissionMap"));
    m.DisableKeyword("_EmissionMap");
    EXPECT_FALSE(m.IsKeywordEnabled("_EmissionMap"));

    Log::clear();
    // A missing property reads as zero and logs a line; the second read gives the same value
    // silently.
    EXPECT_EQ(m.GetFloat("_Missing"), 0.0f);
    EXPECT_EQ(m.GetFloat("_Missing"), 0.0f);
    EXPECT_EQ(Log::lines().size(), 1u) << "a property never set is reported once";

    MaterialPtr copy = m.clone();
    // Set to another value than the original's 0.5, so that storage shared between the two would
    // show in the next check.
    copy->SetFloat("_TimeController", 0.9f);
    EXPECT_FLOAT_EQ(m.GetFloat("_TimeController"), 0.5f) << "a copy has properties of its own";
    EXPECT_EQ(copy->name(), "Shine (Instance)");
}

TEST(RenderAssetFields, SceneDataNamesMeshesMaterialsAndColours) {
    Materials::reset();
    Materials::add(std::make_shared<Material>("Road"));
    World world;
    GameObject& go = world.createObject("Ramp");
    auto* filter = go.AddComponent<MeshFilter>();
    auto* renderer = go.AddComponent<MeshRenderer>();
    // Loads one field the way scene data does: looks it up by name in the component's type and
    // hands it the parsed JSON. The context is new on each call and errors is overwritten, so the
    // caller sees the faults of the latest load alone. The field name must be registered, as the
    // lookup result is used directly.
    const auto load = [](Component* c, const char* field, const char* text, std::vector<std::string>& errors) {
        SimpleLoadContext ctx;
        const bool ok = c->type()->findField(field)->load(c, nlohmann::json::parse(text), ctx);
        errors = ctx.errors;
        return ok;
    };
    std::vector<std::string> errors;
    EXPECT_TRUE(load(filter, "mesh", R"("ramp")", errors));
    EXPECT_EQ(filter->mesh, Meshes::get("ramp"));
    EXPECT_FALSE(load(filter, "mesh", R"("pyramid")", errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("unknown mesh \"pyramid\""), std::string::npos);

    EXPECT_TRUE(load(renderer, "material", R"("Road")", errors));
    // Compares pointers: naming a library material must not make a copy, or later changes to Road
    // wouldn't reach this renderer.
    EXPECT_EQ(renderer->material, Materials::get("Road")) << "the library's shared material";
    EXPECT_FALSE(load(renderer, "material", R"("Lava")", errors));
    EXPECT_NE(errors[0].find("unknown material \"Lava\""), std::string::npos);
    // An object in place of a string describes the material inline, with no name in the library.
    EXPECT_TRUE(load(renderer, "material", R"({"color": "#00ff00"})", errors)) << "a material of its own, in place";
    EXPECT_EQ(renderer->material->color(), glm::vec4(0, 1, 0, 1));

    EXPECT_FALSE(renderer->hasColorOverride());
    EXPECT_TRUE(load(renderer, "color", R"("#ff0000")", errors));
    EXPECT_TRUE(renderer->hasColorOverride());
    // The material assigned above is green, so red shows that the override wins over it.
    EXPECT_EQ(renderer->drawColor(), glm::vec4(1, 0, 0, 1));
    // JSON null takes the override away, which is different from setting it to some colour.
    EXPECT_TRUE(load(renderer, "color", "null", errors));
    EXPECT_FALSE(renderer->hasColorOverride());
    Materials::reset();
}
