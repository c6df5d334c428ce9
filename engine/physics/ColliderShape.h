#pragma once
// What a collider asks the physics to build: a plain description of one
// shape in its object's own frame, before the object's scale. Values are
// already made sane (sizes positive), so the physics can build it as it is.
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

struct ColliderShape {
    enum class Kind { None, Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::None;  // None: nothing to build (a mesh collider without a mesh)
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};  // box: full edge lengths
    float radius = 0.5f;   // sphere, capsule
    float height = 2.0f;   // capsule, from end to end
    int axis = 1;          // capsule: 0 x, 1 y, 2 z
    // Mesh: the triangle list (owned by the collider or a primitive), and
    // what tells a changed mesh apart: sizes, storage and a revision count.
    const std::vector<glm::vec3>* vertices = nullptr;
    const std::vector<int>* indices = nullptr;
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    const void* vertexStorage = nullptr;
    std::uint64_t meshRevision = 0;
    bool convex = false;  // mesh: use its convex hull

    bool operator==(const ColliderShape&) const = default;
};

}  // namespace engine
