/*
 * Registers the mesh field and sets it by library name.
 */
#include "engine/render/MeshFilter.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/PrimitiveMeshes.h"

namespace engine {

HR_REGISTER_TYPE(MeshFilter, [](auto& t) { t.field("mesh", &MeshFilter::mesh); });

bool MeshFilter::setMesh(std::string_view name) {
    MeshPtr m = Meshes::get(name);
    if (m) mesh = std::move(m);
    // After a failed lookup the kept mesh's name is compared.
    return mesh && mesh->name == name;
}

}  // namespace engine
