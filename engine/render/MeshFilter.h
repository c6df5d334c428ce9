#pragma once
// Which mesh an object is drawn with; scene files name it ("box", "ramp").
#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    MeshPtr mesh;
    // Sets the mesh by library name; an unknown name logs a line and leaves it.
    bool setMesh(std::string_view name);
};

}  // namespace engine
