#pragma once
// A triangle mesh for level geometry: either `vertices` with `indices`
// (three per triangle) or, when no vertices are given, the named primitive
// `mesh` ("box", "ramp", "plane", see MeshData.h).
//
// A mesh is hollow: a trigger made of it reports only while surfaces cross.
// `convex` uses the hull of the points instead, which is solid. A mesh
// collider that belongs to a Rigidbody is always used as its hull.
// meshChanged() has the physics build the mesh anew at its next step or query.
#include <cstdint>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
public:
    PhysicsField<std::string> mesh;
    PhysicsField<std::vector<glm::vec3>> vertices;
    PhysicsField<std::vector<int>> indices;
    PhysicsField<bool> convex = false;

    void setMesh(std::vector<glm::vec3> newVertices, std::vector<int> newIndices);
    void setPrimitive(std::string name);
    void meshChanged() {
        ++revision_;
        physicsfield::noteWrite();
    }

    ColliderShape shape() const override;
    std::vector<std::string> validate() const override;

private:
    // Whether the custom triangles can be built, for the mesh last looked at.
    bool customMeshUsable() const;
    std::uint64_t revision_ = 0;
    mutable struct {
        const void* vertices = nullptr;
        std::size_t vertexCount = 0, indexCount = 0;
        std::uint64_t revision = ~0ull;
        bool usable = false;
    } checked_;
};

}  // namespace engine
