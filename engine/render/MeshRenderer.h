#pragma once
// Draws the object's MeshFilter mesh with a shared material. A renderer may
// carry its own colour over the material's (like a property block): it tints
// this object only and leaves the shared material alone.
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

// A colour that may be unset; scene files write the colour or null.
struct OptionalColor {
    bool set = false;
    glm::vec4 value{1.0f};
};

template <>
struct FieldCodec<OptionalColor, void> {
    static std::string label();
    static bool load(OptionalColor& out, const nlohmann::json& v, LoadContext& ctx);
    static nlohmann::json save(const OptionalColor& v);
};

class MeshRenderer : public Component {
public:
    // Shared with every renderer naming the same material; null draws the
    // default material (plain white, lit).
    MaterialPtr material;
    // Scene field "color": this renderer's own colour over the material's.
    OptionalColor color;
    bool castShadows = true;
    bool receiveShadows = true;

    void setColorOverride(const glm::vec4& c) { color = {true, c}; }
    void clearColorOverride() { color = {}; }
    bool hasColorOverride() const { return color.set; }

    // The material drawn with (the default one when none is set).
    const Material& sharedMaterial() const;
    // The colour drawn with: the override, else the material's colour.
    glm::vec4 drawColor() const;
    // Gives this renderer a copy of its material, made on first call, for
    // changes that only this object should show.
    const MaterialPtr& instanceMaterial();

private:
    bool ownsMaterial_ = false;
};

// The material of renderers without one.
const MaterialPtr& defaultMaterial();

}  // namespace engine
