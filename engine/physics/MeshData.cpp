/*
 * Builds the three primitive meshes and hands them out by name as pointers to shared, constant
 * copies.
 */
#include "engine/physics/MeshData.h"

namespace engine {

namespace {

MeshData makeBox() {
    MeshData m;
    m.vertices = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f},
                  {-0.5f, -0.5f, 0.5f},  {0.5f, -0.5f, 0.5f},  {0.5f, 0.5f, 0.5f},  {-0.5f, 0.5f, 0.5f}};
    // The winding can be checked by hand: for 0, 2, 1 the edges are (1,1,0) and (1,0,0), whose
    // cross product is (0,0,-1), out of the -z face.
    m.indices = {0, 2, 1, 0, 3, 2,   // -z
                 4, 5, 6, 4, 6, 7,   // +z
                 0, 1, 5, 0, 5, 4,   // -y
                 3, 7, 6, 3, 6, 2,   // +y
                 0, 4, 7, 0, 7, 3,   // -x
                 1, 2, 6, 1, 6, 5};  // +x
    return m;
}

MeshData makeRamp() {
    MeshData m;
    // 0..3 the bottom corners, 4..5 the top edge at the back.
    m.vertices = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, 0.5f},
                  {-0.5f, -0.5f, 0.5f},  {-0.5f, 0.5f, 0.5f},  {0.5f, 0.5f, 0.5f}};
    m.indices = {0, 1, 2, 0, 2, 3,  // bottom
                 3, 2, 5, 3, 5, 4,  // back
                 0, 4, 5, 0, 5, 1,  // slope
                 0, 3, 4,           // left side
                 1, 5, 2};          // right side
    return m;
}

MeshData makePlane() {
    MeshData m;
    m.vertices = {{-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, {-5.0f, 0.0f, 5.0f}};
    // Edges (10,0,10) and (10,0,0) give the cross product (0,100,0), so the square faces up.
    m.indices = {0, 2, 1, 0, 3, 2};
    return m;
}

}  // namespace

const MeshData* primitiveMesh(std::string_view name) {
    // Built once, on the first call, and kept until the program ends, so a ColliderShape may hold
    // pointers into them.
    static const MeshData box = makeBox();
    static const MeshData ramp = makeRamp();
    static const MeshData plane = makePlane();
    if (name == "box") return &box;
    if (name == "ramp") return &ramp;
    if (name == "plane") return &plane;
    return nullptr;
}

}  // namespace engine
