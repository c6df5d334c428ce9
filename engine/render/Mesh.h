#pragma once
// Triangle meshes: positions, normals, texture coordinates and indices, with
// their bounds. Meshes are shared assets (std::shared_ptr<const Mesh>).
//
// Winding: seen from outside, a triangle's corners run clockwise in the
// engine's axes (+X right, +Y up, +Z forward), so cross(b - a, c - a) points
// into the mesh. The camera's view matrix turns the world into GL's
// right-handed eye space, where the same triangles run counter-clockwise:
// GL's default front face.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

class LoadContext;

struct Mesh {
    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};

    std::size_t vertexCount() const { return positions.size(); }
    std::size_t triangleCount() const { return indices.size() / 3; }
    glm::vec3 boundsCenter() const { return (boundsMin + boundsMax) * 0.5f; }
    // Radius of the sphere around boundsCenter() that holds every vertex.
    float boundingRadius() const { return radius_; }
    void recalculateBounds();

private:
    float radius_ = 0.0f;
};

using MeshPtr = std::shared_ptr<const Mesh>;

// Scene files name a mesh by its library name (Meshes::get); an unknown name
// is a load fault.
template <typename T, typename>
struct FieldCodec;
template <>
struct FieldCodec<std::shared_ptr<const Mesh>, void> {
    static std::string label();
    static bool load(std::shared_ptr<const Mesh>& out, const nlohmann::json& v, LoadContext& ctx);
    static nlohmann::json save(const std::shared_ptr<const Mesh>& v);
};

}  // namespace engine
