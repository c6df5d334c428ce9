/*
 * Supplies the physics with a triangle list, either the collider's own or a named primitive's, and
 * explains in words why a mesh cannot be built. shape() and validate() make the same choice
 * between the two sources and share triangleProblem(), so what is left out is also reported. A
 * revision count, raised by meshChanged(), marks new content for both the shape comparison and the
 * stored check result.
 */
#include "engine/physics/MeshCollider.h"

#include <fmt/format.h>

#include "engine/physics/MeshData.h"
#include "engine/physics/ShapeChecks.h"
#include "engine/reflect/Reflect.h"

namespace engine {

namespace {

// "" when the triangle list can be built.
std::string triangleProblem(const std::vector<glm::vec3>& vertices, const std::vector<int>& indices) {
    // Stops at the first problem found. With 4 vertices the indices 0 to 3 pass and 4 is refused;
    // 7 indices are refused as two triangles and a rest. Every vertex must be finite, even one no
    // triangle uses.
    if (indices.empty()) return "indices: a mesh needs at least one triangle (three indices)";
    if (indices.size() % 3 != 0)
        return fmt::format("indices: {} indices do not make whole triangles (three per triangle)", indices.size());
    for (std::size_t i = 0; i < indices.size(); ++i)
        if (indices[i] < 0 || static_cast<std::size_t>(indices[i]) >= vertices.size())
            return fmt::format("indices: [{}] = {} names no vertex (there are {})", i, indices[i], vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
        if (!shapecheck::finite(vertices[i]))
            return fmt::format("vertices: [{}] = {} is not a usable point", i, shapecheck::show(vertices[i]));
    return {};
}

}  // namespace

void MeshCollider::setMesh(std::vector<glm::vec3> newVertices, std::vector<int> newIndices) {
    vertices = std::move(newVertices);
    indices = std::move(newIndices);
    meshChanged();
}

void MeshCollider::setPrimitive(std::string name) {
    mesh = std::move(name);
    // Emptying the vertices is what makes the name count, because shape() prefers custom vertices
    // whenever there are any.
    vertices = std::vector<glm::vec3>();
    indices = std::vector<int>();
    meshChanged();
}

// Keeps the last verdict so that the full scan is not repeated each time the physics asks for the
// shape. Changes that leave the vertex storage and both counts as they were are noticed only
// through revision_. The stored revision starts at the largest value, so the first call does the
// scan.
bool MeshCollider::customMeshUsable() const {
    if (checked_.vertices != vertices.data() || checked_.vertexCount != vertices.size() ||
        checked_.indexCount != indices.size() || checked_.revision != revision_) {
        checked_.vertices = vertices.data();
        checked_.vertexCount = vertices.size();
        checked_.indexCount = indices.size();
        checked_.revision = revision_;
        checked_.usable = triangleProblem(vertices, indices).empty();
    }
    return checked_.usable;
}

// The kind stays None until a usable triangle list is found, so each early return means nothing is
// built.
ColliderShape MeshCollider::shape() const {
    ColliderShape s;
    s.center = shapecheck::position(center);
    s.convex = convex;
    s.meshRevision = revision_;
    const std::vector<glm::vec3>* v = &vertices.value();
    const std::vector<int>* i = &indices.value();
    if (vertices.empty()) {
        const MeshData* primitive = primitiveMesh(mesh.value());
        if (!primitive) return s;  // nothing to build; validate() says why
        v = &primitive->vertices;
        i = &primitive->indices;
    } else if (!customMeshUsable()) {
        return s;
    }
    s.kind = ColliderShape::Kind::Mesh;
    // These pointers are borrowed from this collider or the primitive, so the shape must not
    // outlive them.
    s.vertices = v;
    s.indices = i;
    s.vertexCount = v->size();
    s.indexCount = i->size();
    s.vertexStorage = v->data();
    return s;
}

std::vector<std::string> MeshCollider::validate() const {
    std::vector<std::string> problems = Collider::validate();
    if (!vertices.empty()) {
        // Scans again instead of using the stored verdict, which holds no text.
        if (std::string p = triangleProblem(vertices, indices); !p.empty())
            problems.push_back(p + "; the collider is left out");
    } else if (mesh.empty()) {
        problems.push_back(
            "mesh: no mesh is given (name a primitive \"box\", \"ramp\" or \"plane\", or give vertices and indices); "
            "the collider is left out");
    } else if (!primitiveMesh(mesh.value())) {
        problems.push_back(
            fmt::format("mesh: unknown primitive \"{}\" (one of: box, ramp, plane); the collider is left out", mesh.value()));
    }
    return problems;
}

// The revision and the stored check are working state and are not registered as fields.
HR_REGISTER_TYPE(MeshCollider, [](auto& t) {
    t.template base<Collider>();
    t.field("mesh", &MeshCollider::mesh);
    t.field("vertices", &MeshCollider::vertices);
    t.field("indices", &MeshCollider::indices);
    t.field("convex", &MeshCollider::convex);
});

}  // namespace engine
