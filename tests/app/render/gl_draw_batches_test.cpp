// Which of a camera's items the scene pass draws together in one instanced
// call, and what each instance carries, without a GL context.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "app/render/DrawBatches.h"
#include "app/render/SurfaceLook.h"
#include "engine/render/Material.h"
#include "engine/render/TextureLibrary.h"

using namespace app;

namespace {

// Items and looks run in parallel: entry i of one belongs to entry i of the other, and the index
// that add() returns is the name by which the tests follow an item through ordering and batching.
// An item holds only pointers to its mesh, material and texture, so those must stay alive while
// the scene is being batched.
struct Scene {
    std::vector<engine::DrawItem> items;
    std::vector<SurfaceLook> looks;
    MaterialTraitsCache traits;

    std::uint32_t add(const engine::Mesh* mesh, const engine::Material& material, glm::vec4 color = glm::vec4(1),
                      glm::mat4 model = glm::mat4(1), const engine::Texture* texture = nullptr, float depth = 0) {
        engine::DrawItem item;
        item.mesh = mesh;
        item.material = &material;
        item.color = color;
        item.model = model;
        item.texture = texture;
        item.depth = depth;
        items.push_back(item);
        // The look is worked out here from the material as it stands, so a test sets shader and
        // properties before it adds the item.
        looks.push_back(traits.look(item));
        return static_cast<std::uint32_t>(items.size() - 1);
    }
};

using Groups = std::vector<std::vector<std::uint32_t>>;

// The batches as lists of item indices, in drawing order.
Groups groups(const std::vector<std::uint32_t>& drawn, const std::vector<DrawBatch>& batches) {
    // A batch is a run of count entries in drawn, starting at first, and the entries themselves
    // are indices into the scene's items.
    Groups out;
    for (const DrawBatch& b : batches)
        out.emplace_back(drawn.begin() + b.first, drawn.begin() + b.first + b.count);
    return out;
}

glm::mat4 at(float x) { return glm::translate(glm::mat4(1), {x, 0, 0}); }

}  // namespace

TEST(GlDrawBatches, OpaqueItemsOnOneMeshAndSurfaceShareADrawWhateverTheirColourAndPlace) {
    engine::Mesh box, cylinder;
    // The twin is a separate object with the same settings as plain, which shows that batches are
    // formed by look and not by material address.
    engine::Material plain, twin, shiny, unlit;
    shiny.SetFloat("_Glossiness", 0.9f);
    unlit.setShader("Unlit/Color");
    auto bricks = engine::Textures::get("solid:#aa4422");

    Scene s;
    // The depths of the four plain boxes, 30, 10, 20 and 5, are deliberately not in the order of
    // adding, so the near-to-far check below can't pass by accident.
    const std::uint32_t red = s.add(&box, plain, {1, 0, 0, 1}, at(0), nullptr, 30);
    const std::uint32_t pole = s.add(&cylinder, plain);
    const std::uint32_t blue = s.add(&box, plain, {0, 0, 1, 1}, at(5), nullptr, 10);
    const std::uint32_t glossy = s.add(&box, shiny);
    // A negative scale on one axis turns the winding of the triangles round, so this box can't
    // share a draw with the unmirrored ones.
    const std::uint32_t mirrored = s.add(&box, plain, glm::vec4(1), glm::scale(glm::mat4(1), {-1, 1, 1}));
    s.add(nullptr, plain);                                                   // no mesh
    // This item and the one before it still take indices 5 and 6, so the items that follow count
    // on from 7 although neither of the two is drawn.
    s.add(&box, plain, glm::vec4(1), glm::scale(glm::mat4(1), {1, 0, 1}));  // squashed flat
    const std::uint32_t sameLook = s.add(&box, twin, {0, 1, 0, 1}, at(-3), nullptr, 20);  // another material, alike
    const std::uint32_t flat = s.add(&box, unlit);
    const std::uint32_t textured = s.add(&box, plain, glm::vec4(1), at(2), bricks.get());
    // The factors 1, -2 and 1 multiply to -2. Only the sign matters for the winding, so this box
    // joins the other mirrored one despite its different size.
    const std::uint32_t mirroredToo = s.add(&box, plain, {1, 1, 0, 1}, glm::scale(at(9), {1, -2, 1}));
    const std::uint32_t green = s.add(&box, plain, {0, 1, 0, 1}, at(7), nullptr, 5);

    std::vector<std::uint32_t> opaque, transparent, drawn;
    std::vector<DrawBatch> batches;
    // Ordering comes first and splits the items into two index lists; batching then walks one list
    // and joins neighbours that can share a draw.
    orderDrawItems(s.items, s.looks, opaque, transparent);
    appendDrawBatches(s.items, s.looks, opaque, drawn, batches);

    Groups got = groups(drawn, batches);
    // The plain boxes form the only batch of four, so its size is enough to find it.
    const auto plainBatch = std::find_if(got.begin(), got.end(), [&](const auto& g) { return g.size() == 4; });
    ASSERT_NE(plainBatch, got.end());
    EXPECT_EQ(*plainBatch, (std::vector<std::uint32_t>{green, blue, sameLook, red})) << "near to far";
    // From here only membership counts. The order of the batches among themselves is left open, so
    // both sides are sorted before they are compared, after the near-to-far check has used the
    // real order.
    for (auto& g : got) std::sort(g.begin(), g.end());
    std::sort(got.begin(), got.end());
    const Groups want = {{red, blue, sameLook, green}, {pole}, {glossy}, {mirrored, mirroredToo}, {flat},
                         {textured}};
    Groups sortedWant = want;
    std::sort(sortedWant.begin(), sortedWant.end());
    EXPECT_EQ(got, sortedWant);
    EXPECT_EQ(drawn.size(), 10u) << "nothing to see without a mesh or when squashed flat";
    for (const DrawBatch& b : batches) {
        const std::uint32_t head = drawn[b.first];
        // Either mirrored box may lead the batch they share, so both indices are accepted.
        EXPECT_EQ(b.mirrored, head == mirrored || head == mirroredToo) << "item " << head;
    }
    EXPECT_TRUE(sameBatch(s.items[red], s.looks[red], s.items[sameLook], s.looks[sameLook]));
    EXPECT_FALSE(sameBatch(s.items[red], s.looks[red], s.items[mirrored], s.looks[mirrored]));

    // Appending the see-through items after the opaque ones numbers their
    // instances on from there.
    engine::Material glass;
    glass.setShader("Legacy Shaders/Transparent/Diffuse");
    const std::uint32_t pane = s.add(&box, glass);
    orderDrawItems(s.items, s.looks, opaque, transparent);
    const std::size_t opaqueDrawn = drawn.size();
    appendDrawBatches(s.items, s.looks, transparent, drawn, batches);
    ASSERT_EQ(batches.size(), want.size() + 1);
    // Ten opaque instances are already in drawn, so the pane's batch starts at 10. If it started
    // at 0 again, it would draw the first box's instance in place of the glass.
    EXPECT_EQ(batches.back().first, opaqueDrawn);
    EXPECT_EQ(drawn.back(), pane);
}

// Blending depends on what is already drawn behind, so see-through items can't be gathered by look
// across the list as opaque ones can. Joining nearA at depth 20 with farA at 40 would draw it
// before the ball at 30.
TEST(GlDrawBatches, SeeThroughItemsKeepTheirBackToFrontOrderAndOnlyNeighboursShare) {
    engine::Mesh box, sphere;
    engine::Material glass, smoke;
    glass.setShader("Legacy Shaders/Transparent/Diffuse");
    smoke.setShader("Particles/Additive");

    Scene s;
    // Depths: the far panes, then a sphere, then nearer panes, then smoke.
    const std::uint32_t farA = s.add(&box, glass, {1, 0, 0, 0.5f}, at(0), nullptr, 40);
    const std::uint32_t farB = s.add(&box, glass, {0, 1, 0, 0.5f}, at(1), nullptr, 39);
    const std::uint32_t ball = s.add(&sphere, glass, glm::vec4(1), at(2), nullptr, 30);
    const std::uint32_t nearA = s.add(&box, glass, {0, 0, 1, 0.5f}, at(3), nullptr, 20);
    const std::uint32_t puff = s.add(&box, smoke, glm::vec4(1), at(4), nullptr, 15);
    const std::uint32_t nearB = s.add(&box, glass, glm::vec4(1), at(5), nullptr, 10);
    const std::uint32_t nearC = s.add(&box, glass, glm::vec4(1), at(6), nullptr, 9);

    std::vector<std::uint32_t> opaque, transparent, drawn;
    std::vector<DrawBatch> batches;
    orderDrawItems(s.items, s.looks, opaque, transparent);
    ASSERT_TRUE(opaque.empty());
    appendDrawBatches(s.items, s.looks, transparent, drawn, batches);
    EXPECT_EQ(drawn, (std::vector<std::uint32_t>{farA, farB, ball, nearA, puff, nearB, nearC})) << "order kept";
    // nearA has the mesh and material of farA and nearB, yet it stands alone because the ball and
    // the puff lie between them in the order.
    EXPECT_EQ(groups(drawn, batches), (Groups{{farA, farB}, {ball}, {nearA}, {puff}, {nearB, nearC}}));
}

TEST(GlDrawBatches, AnInstanceCarriesItsMatrixItsColourAndNormalsThatStayUpright) {
    engine::DrawItem item;
    // The scale applies first, then the turn, then the move. The stretch is uneven on purpose:
    // with an even one, the plain model matrix would keep normals square too and the test would
    // prove little.
    item.model = glm::rotate(glm::translate(glm::mat4(1), {3, 1, 2}), glm::radians(30.0f), glm::vec3(0, 0, 1)) *
                 glm::scale(glm::mat4(1), {4, 1, 0.5f});
    SurfaceLook look;
    // The item's own colour is left unset, so the check below shows that the record takes its
    // colour from the look.
    look.color = {0.2f, 0.4f, 0.6f, 1};
    const InstanceRecord r = instanceRecord(item, look);
    EXPECT_EQ(r.model, item.model);
    EXPECT_EQ(r.color, look.color);
    // A slanted face of the unscaled box: after the stretch its normal still
    // stands square on the face's edges.
    const glm::vec3 edgeA(1, -1, 0), edgeB(0, 0, 1), normal = glm::normalize(glm::cross(edgeA, edgeB));
    // Before the turn, edgeA (1, -1, 0) stretches to (4, -1, 0). The normal points along (-1, -1,
    // 0); stretched the same way it would be (-4, -1, 0), with a dot product of -15. Dividing by
    // the scale instead gives (-0.25, -1, 0) and a dot product of 0.
    const glm::mat3 linear(item.model);
    const glm::vec3 n = r.normalMatrix * normal;
    EXPECT_NEAR(glm::dot(linear * edgeA, n), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(linear * edgeB, n), 0.0f, 1e-5f);
    // A normal pointing inwards would pass both dot products above, so the side it faces is
    // checked separately.
    EXPECT_GT(glm::dot(glm::cross(linear * edgeA, linear * edgeB), n), 0.0f) << "still facing out";
}
