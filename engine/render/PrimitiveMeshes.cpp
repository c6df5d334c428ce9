/*
 * Generates the built-in meshes and keeps them by name. Each make function lists corners to a
 * MeshBuilder, directly or through revolve for round shapes; the builder fixes the winding, drops
 * empty triangles and computes bounds in finish. Meshes::find returns a stored mesh or builds the
 * primitive on first request and stores it, so later callers share one object. get adds a warning
 * for unknown names, and add puts a mesh made elsewhere into the same store.
 */
#include "engine/render/PrimitiveMeshes.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <map>
#include <set>

#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr float kPi = glm::pi<float>();

// Collects vertices and triangles; every triangle is wound to the engine's
// rule from its corners' normals, so the shapes below only list corners.
class MeshBuilder {
public:
    explicit MeshBuilder(std::string name) { mesh_.name = std::move(name); }

    // Returns the index that triangle and quad expect. The normal may have any length except zero,
    // which can't be normalized.
    std::uint32_t vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
        mesh_.positions.push_back(p);
        mesh_.normals.push_back(glm::normalize(n));
        mesh_.uvs.push_back(uv);
        return static_cast<std::uint32_t>(mesh_.positions.size() - 1);
    }

    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto& p = mesh_.positions;
        const glm::vec3 cr = glm::cross(p[b] - p[a], p[c] - p[a]);
        // The length of cr is twice the area, so the cutoff is an area of 5e-8. An exact zero test
        // would miss the sphere's lower pole, where the float sine of pi is about -8.7e-8 instead
        // of 0.
        if (glm::dot(cr, cr) < 1e-14f) return;  // no area (a pole)
        const glm::vec3 n = mesh_.normals[a] + mesh_.normals[b] + mesh_.normals[c];
        // Example: both discs of a cylinder list their corners the same way round, which makes the
        // cross product point to -Y. That is inwards for the top (+Y normals), so the order stays;
        // for the bottom (-Y normals) the dot product is positive and two corners swap.
        if (glm::dot(cr, n) > 0.0f) std::swap(b, c);  // cross must point inwards
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }

    // The corners must go round the outline in order, since the split runs along a to c. If two
    // neighbours coincide, as at a pole, one half is dropped and the other still closes the
    // surface.
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }

    // A flat face: centre, outward normal and half extents along u and v.
    void face(const glm::vec3& centre, const glm::vec3& n, const glm::vec3& u, const glm::vec3& v) {
        const std::uint32_t a = vertex(centre - u - v, n, {0, 0});
        const std::uint32_t b = vertex(centre + u - v, n, {1, 0});
        const std::uint32_t c = vertex(centre + u + v, n, {1, 1});
        const std::uint32_t d = vertex(centre - u + v, n, {0, 1});
        quad(a, b, c, d);
    }

    // A disc facing `n` (+Y or -Y) at height y.
    void disc(float y, float radius, const glm::vec3& n, int segments) {
        const std::uint32_t centre = vertex({0, y, 0}, n, {0.5f, 0.5f});
        std::uint32_t prev = 0;
        // The last rim vertex repeats the first position, so 24 segments give 26 vertices with the
        // centre and 24 triangles. The first pass only sets prev.
        for (int j = 0; j <= segments; ++j) {
            const float phi = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
            const glm::vec3 p{radius * std::cos(phi), y, radius * std::sin(phi)};
            const std::uint32_t i = vertex(p, n, {0.5f + 0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi)});
            if (j > 0) triangle(centre, prev, i);
            prev = i;
        }
    }

    // Ends the builder's use: the mesh is moved out. Bounds come first because culling relies on
    // them, and the explicit move is needed since a returned member would otherwise be copied.
    Mesh finish() {
        mesh_.recalculateBounds();
        return std::move(mesh_);
    }

private:
    Mesh mesh_;
};

// Rows of a surface of revolution around Y: each row a circle of `radius` at
// height y with the normal's up part `ny` (its horizontal part follows the
// circle). Consecutive rows are joined.
struct Row {
    float y;
    float radius;
    glm::vec2 normal;  // (horizontal, up)
    float v;
};

void revolve(MeshBuilder& b, const std::vector<Row>& rows, int segments) {
    std::vector<std::uint32_t> prev, cur;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        cur.clear();
        // Each row has segments + 1 vertices: columns 0 and 24 of 24 share a position but have u 0
        // and 1. With a single shared column the last strip would run its texture backwards from
        // 23/24 to 0.
        for (int j = 0; j <= segments; ++j) {
            const float phi = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
            const glm::vec3 dir{std::cos(phi), 0.0f, std::sin(phi)};
            const Row& row = rows[r];
            const glm::vec3 n = dir * row.normal.x + glm::vec3(0, row.normal.y, 0);
            cur.push_back(b.vertex(dir * row.radius + glm::vec3(0, row.y, 0), n,
                                   {static_cast<float>(j) / static_cast<float>(segments), row.v}));
        }
        // Joins this row to the one before, so rows must be listed in order along the outline; the
        // first row only fills prev.
        if (r > 0)
            for (int j = 0; j < segments; ++j)
                b.quad(prev[static_cast<std::size_t>(j)], prev[static_cast<std::size_t>(j) + 1],
                       cur[static_cast<std::size_t>(j) + 1], cur[static_cast<std::size_t>(j)]);
        prev.swap(cur);
    }
}

int atLeast(int v, int lo) { return v < lo ? lo : v; }

}  // namespace

Mesh makeBox() {
    MeshBuilder b("box");
    const float h = 0.5f;
    b.face({h, 0, 0}, {1, 0, 0}, {0, 0, h}, {0, h, 0});
    b.face({-h, 0, 0}, {-1, 0, 0}, {0, 0, -h}, {0, h, 0});
    b.face({0, h, 0}, {0, 1, 0}, {h, 0, 0}, {0, 0, h});
    b.face({0, -h, 0}, {0, -1, 0}, {h, 0, 0}, {0, 0, -h});
    b.face({0, 0, h}, {0, 0, 1}, {-h, 0, 0}, {0, h, 0});
    b.face({0, 0, -h}, {0, 0, -1}, {h, 0, 0}, {0, h, 0});
    return b.finish();
}

Mesh makeSphere(int segments, int rings) {
    // The lower limits keep the divisions by segments and rings away from zero and leave a solid
    // shape: 2 rings are two poles and an equator.
    segments = atLeast(segments, 3);
    rings = atLeast(rings, 2);
    MeshBuilder b("sphere");
    std::vector<Row> rows;
    for (int i = 0; i <= rings; ++i) {
        // theta runs from the top pole to the bottom one. With 16 rings, i = 8 is the equator: y
        // 0, radius 0.5, v 0.5. The sphere is centred, so the normal is the position's own
        // direction.
        const float theta = kPi * static_cast<float>(i) / static_cast<float>(rings);
        rows.push_back({0.5f * std::cos(theta),
                        0.5f * std::sin(theta),
                        {std::sin(theta), std::cos(theta)},
                        1.0f - static_cast<float>(i) / static_cast<float>(rings)});
    }
    revolve(b, rows, segments);
    return b.finish();
}

Mesh makeCylinder(int segments) {
    segments = atLeast(segments, 3);
    MeshBuilder b("cylinder");
    // The side has vertices apart from the discs', so horizontal and vertical normals meet at a
    // hard rim.
    revolve(b, {{1.0f, 0.5f, {1, 0}, 1.0f}, {-1.0f, 0.5f, {1, 0}, 0.0f}}, segments);
    b.disc(1.0f, 0.5f, {0, 1, 0}, segments);
    b.disc(-1.0f, 0.5f, {0, -1, 0}, segments);
    return b.finish();
}

Mesh makeCapsule(int segments, int ringsPerCap) {
    segments = atLeast(segments, 3);
    ringsPerCap = atLeast(ringsPerCap, 1);
    MeshBuilder b("capsule");
    std::vector<Row> rows;
    // Two half spheres centred at y 0.5 and -0.5, with theta 0 to 90 degrees in the first and 90
    // to 180 in the second. The straight side needs no rows of its own: revolve joins the last row
    // of the first cap to the first row of the second.
    for (int cap = 0; cap < 2; ++cap) {
        const float centre = cap == 0 ? 0.5f : -0.5f;
        for (int i = 0; i <= ringsPerCap; ++i) {
            const float theta =
                0.5f * kPi * (static_cast<float>(cap) + static_cast<float>(i) / static_cast<float>(ringsPerCap));
            const float y = centre + 0.5f * std::cos(theta);
            // v follows height over the full -1 to 1, so the side between y 0.5 and -0.5 takes
            // 0.75 down to 0.25.
            rows.push_back({y, 0.5f * std::sin(theta), {std::sin(theta), std::cos(theta)}, (y + 1.0f) * 0.5f});
        }
    }
    revolve(b, rows, segments);
    return b.finish();
}

Mesh makeCone(int segments) {
    segments = atLeast(segments, 3);
    MeshBuilder b("cone");
    // Side normals lean up by the slope: height 1 over radius 0.5.
    const glm::vec2 slant = glm::normalize(glm::vec2(1.0f, 0.5f));
    for (int j = 0; j < segments; ++j) {
        const float phi0 = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
        const float phi1 = 2.0f * kPi * static_cast<float>(j + 1) / static_cast<float>(segments);
        const float mid = 0.5f * (phi0 + phi1);
        const auto n = [&](float phi) { return glm::vec3(std::cos(phi) * slant.x, slant.y, std::sin(phi) * slant.x); };
        const float u0 = static_cast<float>(j) / static_cast<float>(segments);
        const float u1 = static_cast<float>(j + 1) / static_cast<float>(segments);
        // Every segment gets its own tip, with the normal and u of its middle angle; one shared
        // tip could hold only one normal for all directions.
        const std::uint32_t tip = b.vertex({0, 0.5f, 0}, n(mid), {0.5f * (u0 + u1), 1});
        const std::uint32_t a = b.vertex({0.5f * std::cos(phi0), -0.5f, 0.5f * std::sin(phi0)}, n(phi0), {u0, 0});
        const std::uint32_t c = b.vertex({0.5f * std::cos(phi1), -0.5f, 0.5f * std::sin(phi1)}, n(phi1), {u1, 0});
        b.triangle(tip, a, c);
    }
    b.disc(-0.5f, 0.5f, {0, -1, 0}, segments);
    return b.finish();
}

Mesh makePlane() {
    MeshBuilder b("plane");
    b.face({0, 0, 0}, {0, 1, 0}, {0.5f, 0, 0}, {0, 0, 0.5f});
    return b.finish();
}

Mesh makeQuad() {
    MeshBuilder b("quad");
    b.face({0, 0, 0}, {0, 0, -1}, {0.5f, 0, 0}, {0, 0.5f, 0});
    return b.finish();
}

Mesh makeRamp() {
    MeshBuilder b("ramp");
    const float h = 0.5f;
    b.face({0, -h, 0}, {0, -1, 0}, {h, 0, 0}, {0, 0, h});  // ground
    b.face({0, 0, h}, {0, 0, 1}, {h, 0, 0}, {0, h, 0});    // back wall
    // The slope from the front bottom edge (z -0.5, y -0.5) to the back top edge.
    const glm::vec3 slopeN = glm::normalize(glm::vec3(0, 1, -1));
    const std::uint32_t s0 = b.vertex({-h, -h, -h}, slopeN, {0, 0});
    const std::uint32_t s1 = b.vertex({h, -h, -h}, slopeN, {1, 0});
    const std::uint32_t s2 = b.vertex({h, h, h}, slopeN, {1, 1});
    const std::uint32_t s3 = b.vertex({-h, h, h}, slopeN, {0, 1});
    b.quad(s0, s1, s2, s3);
    // The triangular sides use the same corner order for both x values and leave the mirrored
    // winding to triangle.
    for (float x : {-h, h}) {
        const glm::vec3 n{x > 0 ? 1.0f : -1.0f, 0, 0};
        const std::uint32_t a = b.vertex({x, -h, -h}, n, {0, 0});
        const std::uint32_t c = b.vertex({x, -h, h}, n, {1, 0});
        const std::uint32_t d = b.vertex({x, h, h}, n, {1, 1});
        b.triangle(a, c, d);
    }
    return b.finish();
}

namespace {

struct MeshStore {
    std::map<std::string, MeshPtr, std::less<>> byName;
    std::set<std::string, std::less<>> reported;
};

MeshStore& meshStore() {
    static MeshStore s;
    return s;
}

MeshPtr makePrimitive(std::string_view name) {
    Mesh m;
    if (name == "box" || name == "cube")
        m = makeBox();
    else if (name == "sphere")
        m = makeSphere();
    else if (name == "lowsphere")  // faceted, for the many leafy crowns and bushes of a forest
        m = makeSphere(10, 6);
    else if (name == "cylinder")
        m = makeCylinder();
    else if (name == "capsule")
        m = makeCapsule();
    else if (name == "cone")
        m = makeCone();
    else if (name == "plane")
        m = makePlane();
    else if (name == "quad")
        m = makeQuad();
    else if (name == "ramp")
        m = makeRamp();
    else
        return nullptr;
    // Puts the requested name over the builder's: "cube" comes from makeBox as "box", "lowsphere"
    // from makeSphere as "sphere".
    m.name = std::string(name);
    return std::make_shared<const Mesh>(std::move(m));
}

}  // namespace

MeshPtr Meshes::find(std::string_view name) {
    auto& s = meshStore();
    // Stored meshes are looked up first, so one added as "box" takes the place of the primitive.
    // "box" and "cube" are kept as two separate meshes.
    if (auto it = s.byName.find(name); it != s.byName.end()) return it->second;
    MeshPtr m = makePrimitive(name);
    if (m) s.byName.emplace(std::string(name), m);
    return m;
}

MeshPtr Meshes::get(std::string_view name) {
    MeshPtr m = find(name);
    if (!m && meshStore().reported.emplace(std::string(name)).second)
        Log::warningf(
            "unknown mesh \"{}\" (box, cube, sphere, lowsphere, cylinder, capsule, cone, plane, quad, ramp or one added)", name);
    return m;
}

// The bounding radius starts at 0 and MeshPtr points to a const Mesh, so recalculateBounds has to
// run before the mesh gets here, or culling treats it as a point. Pointers already handed out keep
// the old mesh.
void Meshes::add(MeshPtr mesh) {
    if (mesh) meshStore().byName[mesh->name] = std::move(mesh);
}

// Kept by hand: a new primitive has to be entered here, in makePrimitive and in the warning of
// get. Added meshes aren't listed.
std::vector<std::string> Meshes::primitiveNames() {
    return {"box", "cube", "sphere", "lowsphere", "cylinder", "capsule", "cone", "plane", "quad", "ramp"};
}

}  // namespace engine
