#pragma once
// The shapes the game's world is built from, made by code and kept by name:
//
//   "box" ("cube")  1 x 1 x 1, centred
//   "sphere"        diameter 1
//   "cylinder"      diameter 1, height 2 (y -1..1)
//   "capsule"       diameter 1, height 2 (y -1..1)
//   "cone"          base diameter 1 at y -0.5, tip at y 0.5
//   "plane"         1 x 1 in x and z, facing +Y
//   "quad"          1 x 1 in x and y, facing -Z (towards a camera looking along +Z)
//   "ramp"          a wedge in the 1 x 1 x 1 box: flat on the ground, rising
//                   along +Z from the front bottom edge to the full-height back
//
// Hard edges have their own vertices (flat normals); round surfaces share
// smooth normals.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

Mesh makeBox();
Mesh makeSphere(int segments = 24, int rings = 16);
Mesh makeCylinder(int segments = 24);
Mesh makeCapsule(int segments = 24, int ringsPerCap = 8);
Mesh makeCone(int segments = 24);
Mesh makePlane();
Mesh makeQuad();
Mesh makeRamp();

class Meshes {
public:
    // The mesh of that name (a primitive above or one added); null with one
    // log line (once per name) when there is none.
    static MeshPtr get(std::string_view name);
    // The same, silently.
    static MeshPtr find(std::string_view name);
    // Adds (or replaces) a mesh under its own name.
    static void add(MeshPtr mesh);
    static std::vector<std::string> primitiveNames();
};

}  // namespace engine
