#pragma once
// A triangle list: vertices and three indices per triangle. Used by mesh
// colliders, given by a scene file or taken from a named primitive.
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

namespace engine {

struct MeshData {
    std::vector<glm::vec3> vertices;
    std::vector<int> indices;  // three per triangle
};

// The built-in primitive meshes, all centred on the origin of the object:
//   "box"   the unit cube, -0.5..0.5 on every axis;
//   "ramp"  a wedge on the unit cube's footprint: flat bottom at y = -0.5, a
//           vertical back face at z = +0.5 and the slope rising from the
//           bottom edge at z = -0.5 to the top edge at z = +0.5 (drive
//           towards +z to go up);
//   "plane" a flat 10 x 10 square in the XZ plane at y = 0, facing +y.
// Triangles wind so that cross(b - a, c - a) points out of the solid.
// Returns null for any other name.
const MeshData* primitiveMesh(std::string_view name);

}  // namespace engine
