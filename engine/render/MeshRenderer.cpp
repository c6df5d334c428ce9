/*
 * Settles what a renderer draws with: its own material or the shared default, and its own colour
 * or that material's.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/reflect/Reflect.h"

namespace engine {

std::string FieldCodec<OptionalColor, void>::label() { return "a colour or null"; }

bool FieldCodec<OptionalColor, void>::load(OptionalColor& out, const json& v, LoadContext& ctx) {
    if (v.is_null()) {
        out = {};
        return true;
    }
    std::string error;
    // Parsed into a local, so a bad value leaves `out` as it was.
    glm::vec4 c;
    if (!parseColor(v, c, error)) {
        ctx.error(error);
        return false;
    }
    out = {true, c};
    return true;
}

json FieldCodec<OptionalColor, void>::save(const OptionalColor& v) {
    return v.set ? FieldCodec<glm::vec4>::save(v.value) : json(nullptr);
}

HR_REGISTER_TYPE(MeshRenderer, [](auto& t) {
    t.field("material", &MeshRenderer::material);
    t.field("color", &MeshRenderer::color);
    t.field("castShadows", &MeshRenderer::castShadows);
    t.field("receiveShadows", &MeshRenderer::receiveShadows);
});

const MaterialPtr& defaultMaterial() {
    // Built on the first call and then kept, so the returned reference stays valid between calls.
    static const MaterialPtr m = std::make_shared<Material>("Default");
    return m;
}

const Material& MeshRenderer::sharedMaterial() const { return material ? *material : *defaultMaterial(); }

glm::vec4 MeshRenderer::drawColor() const { return color.set ? color.value : sharedMaterial().color(); }

const MaterialPtr& MeshRenderer::instanceMaterial() {
    // A null material yields a clone of the default one, so changes don't reach other renderers
    // without a material.
    if (!ownsMaterial_ || !material) {
        material = sharedMaterial().clone();
        ownsMaterial_ = true;
    }
    return material;
}

}  // namespace engine
