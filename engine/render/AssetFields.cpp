// How scene files name the shared render assets: textures, materials and
// meshes by their library names.
#include "engine/reflect/FieldCodec.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"

namespace engine {

std::string FieldCodec<std::shared_ptr<Texture>, void>::label() { return "a texture name"; }

// Null clears the field and counts as success. A value that is neither null nor text is refused
// with out left as it was.
bool FieldCodec<std::shared_ptr<Texture>, void>::load(std::shared_ptr<Texture>& out, const json& v, LoadContext& ctx) {
    if (v.is_null()) {
        out.reset();
        return true;
    }
    if (!v.is_string()) {
        ctx.error("expected a texture name, got " + describeJson(v));
        return false;
    }
    std::string error;
    // The result goes straight into out, so a name that can't be loaded leaves the field null
    // rather than holding its former texture.
    out = Textures::load(v.get<std::string>(), error);
    if (!out) ctx.error(error);
    return out != nullptr;
}

json FieldCodec<std::shared_ptr<Texture>, void>::save(const std::shared_ptr<Texture>& v) {
    return v ? json(v->name()) : json(nullptr);
}

std::string FieldCodec<std::shared_ptr<Material>, void>::label() { return "a material name or object"; }

bool FieldCodec<std::shared_ptr<Material>, void>::load(std::shared_ptr<Material>& out, const json& v,
                                                       LoadContext& ctx) {
    if (v.is_null()) {
        out.reset();
        return true;
    }
    // An object describes a material in place. It is built for this field alone and isn't added to
    // the library, so two fields with equal objects get two separate materials. One fault makes
    // the whole material null, and each fault is passed on to ctx.
    if (v.is_object()) {
        std::vector<std::string> errors;
        out = materialFromJson("Material", v, errors);
        for (const auto& e : errors) ctx.error(e);
        return out != nullptr;
    }
    if (!v.is_string()) {
        ctx.error("expected a material name or a material object, got " + describeJson(v));
        return false;
    }
    // find rather than get, because get would write a warning of its own while the fault is
    // already reported through ctx.
    out = Materials::find(v.get<std::string>());
    if (!out) ctx.error("unknown material " + describeJson(v) + " (not in the material library)");
    return out != nullptr;
}

json FieldCodec<std::shared_ptr<Material>, void>::save(const std::shared_ptr<Material>& v) {
    return v ? json(v->name()) : json(nullptr);
}

std::string FieldCodec<std::shared_ptr<const Mesh>, void>::label() { return "a mesh name"; }

bool FieldCodec<std::shared_ptr<const Mesh>, void>::load(std::shared_ptr<const Mesh>& out, const json& v,
                                                         LoadContext& ctx) {
    if (v.is_null()) {
        out.reset();
        return true;
    }
    if (!v.is_string()) {
        ctx.error("expected a mesh name, got " + describeJson(v));
        return false;
    }
    // find gives no reason for a miss, so the message is put together here and lists the built-in
    // names. The field then holds null, as with an unknown texture.
    out = Meshes::find(v.get<std::string>());
    if (!out)
        ctx.error("unknown mesh " + describeJson(v) +
                  " (box, cube, sphere, cylinder, capsule, cone, plane, quad, ramp or one added)");
    return out != nullptr;
}

json FieldCodec<std::shared_ptr<const Mesh>, void>::save(const std::shared_ptr<const Mesh>& v) {
    return v ? json(v->name) : json(nullptr);
}

}  // namespace engine
