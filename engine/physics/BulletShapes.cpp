/*
 * Builds the Bullet shape for a collider description at a given scale. buildBulletShape() makes
 * the scale usable, works it into the sizes or vertices and picks the builder by kind. For a
 * triangle mesh the returned BulletShape also owns the arrays Bullet reads, so it must live as
 * long as the shape is in use.
 */
#include "engine/physics/BulletShapes.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kMinScale = 1e-4f;
constexpr btScalar kBoxMargin = 0.04f;

std::unique_ptr<btCollisionShape> makeBox(const glm::vec3& half) {
    auto box = std::make_unique<btBoxShape>(toBt(half));
    // The margin lies inside a box; keep it well inside thin ones.
    const float thinnest = std::min({half.x, half.y, half.z});
    // Half extents of 0.5, 0.5 and 0.02 give a margin of 0.01 instead of 0.04.
    box->setMargin(std::min(kBoxMargin, thinnest * 0.5f));
    return box;
}

std::unique_ptr<btCollisionShape> makeCapsule(float radius, float height, int axis) {
    // Bullet's capsule length leaves out the caps: radius 0.5 and height 2 give a cylinder of 1.
    // At two radii or less it is 0, a ball.
    const float cylinder = std::max(0.0f, height - 2.0f * radius);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    return std::make_unique<btCapsuleShape>(radius, cylinder);
}

void buildMesh(BulletShape& out, const ColliderShape& desc, const glm::vec3& scale, bool hull) {
    const auto& verts = *desc.vertices;
    const auto& idx = *desc.indices;
    if (hull) {
        auto convex = std::make_unique<btConvexHullShape>();
        for (const glm::vec3& v : verts) convex->addPoint(toBt(v * scale), false);
        convex->recalcLocalAabb();
        convex->setMargin(0.01f);
        out.shape = std::move(convex);
        return;
    }
    out.vertices.reserve(verts.size() * 3);
    for (const glm::vec3& v : verts) {
        const glm::vec3 s = v * scale;
        out.vertices.insert(out.vertices.end(), {s.x, s.y, s.z});
    }
    out.indices = idx;
    // The vertex array keeps plain pointers into out.vertices and out.indices, so neither may be
    // resized while the shape lives.
    out.meshInterface = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(out.indices.size() / 3), out.indices.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(verts.size()), out.vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
    out.shape = std::make_unique<btBvhTriangleMeshShape>(out.meshInterface.get(), true);
}

}  // namespace

glm::vec3 usableScale(const glm::vec3& scale) {
    glm::vec3 s;
    // A mirrored axis counts by its size and a non-finite one as 1: (-2, 0, NaN) becomes (2,
    // 0.0001, 1).
    for (int i = 0; i < 3; ++i) s[i] = std::isfinite(scale[i]) ? std::max(std::abs(scale[i]), kMinScale) : 1.0f;
    return s;
}

std::unique_ptr<BulletShape> buildBulletShape(const ColliderShape& desc, const glm::vec3& rawScale, bool hull) {
    auto out = std::make_unique<BulletShape>();
    const glm::vec3 scale = usableScale(rawScale);
    out->offset = toBt(desc.center * scale);
    switch (desc.kind) {
        case ColliderShape::Kind::None: break;
        case ColliderShape::Kind::Box: out->shape = makeBox(desc.size * scale * 0.5f); break;
        case ColliderShape::Kind::Sphere:
            out->shape = std::make_unique<btSphereShape>(desc.radius * std::max({scale.x, scale.y, scale.z}));
            break;
        case ColliderShape::Kind::Capsule: {
            const int a = desc.axis;
            // A Bullet capsule stays round, so the larger cross axis wins. For axis 1, scale (1,
            // 2, 3), radius 0.5 and height 2, the radius becomes 1.5 and the height 4.
            const float across = std::max(scale[(a + 1) % 3], scale[(a + 2) % 3]);
            out->shape = makeCapsule(desc.radius * across, desc.height * scale[a], a);
            break;
        }
        case ColliderShape::Kind::Mesh: buildMesh(*out, desc, scale, hull || desc.convex); break;
    }
    return out;
}

}  // namespace engine
