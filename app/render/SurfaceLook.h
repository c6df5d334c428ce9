#pragma once
// How the scene pass draws each item and in what order, read from its
// material: shaded or not, see-through or not, and the uniforms of its
// surface; the sky's gradient from the skybox material; the fog's range
// from the camera's far plane. CPU only.
#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderScene.h"

namespace app {

struct SurfaceLook {
    bool lit = true;
    bool transparent = false;
    bool additive = false;
    glm::vec4 color{1.0f};
    const engine::Texture* texture = nullptr;
    glm::vec4 uvTransform{1.0f, 1.0f, 0.0f, 0.0f};  // scale, offset
    float gloss = 0.15f;
    glm::vec3 emission{0.0f};
};

// What a material alone says about how it is drawn.
struct MaterialTraits {
    bool lit = true;
    bool additive = false;
    bool blended = false;  // see-through whatever the colour's alpha
    glm::vec4 uvTransform{1.0f, 1.0f, 0.0f, 0.0f};
    float gloss = 0.15f;
    glm::vec3 emission{0.0f};
};

// Unlit: a shader named "Unlit...", "UI...", "Particles..." or "Skybox...".
// Transparent: a colour with alpha below 1, a shader naming "Transparent",
// "Fade" or "Additive", or the alpha-blend keywords. Gloss from
// "_Glossiness" (or "_Smoothness"); emission from "_EmissionColor" with the
// "_EMISSION" keyword.
MaterialTraits materialTraits(const engine::Material& material);
SurfaceLook surfaceLook(const MaterialTraits& traits, const glm::vec4& color, const engine::Texture* texture);
SurfaceLook surfaceLook(const engine::Material& material, const glm::vec4& color, const engine::Texture* texture);
SurfaceLook surfaceLook(const engine::DrawItem& item);

// Traits looked up once per material for the items of one camera (the
// materials can't change while a frame is drawn).
class MaterialTraitsCache {
public:
    void clear() { traits_.clear(); }
    const MaterialTraits& get(const engine::Material* material);
    SurfaceLook look(const engine::DrawItem& item);

private:
    std::unordered_map<const engine::Material*, MaterialTraits> traits_;
};

// Item indices: `opaque` grouped by look (shaded or not, texture, mesh, the
// surface's gloss, emission and uv transform, mirrored or not) so like items
// follow one another and draw together, and near to far among like items;
// `transparent` from the farthest to the nearest (ties keep the scene's
// order).
void orderDrawItems(std::span<const engine::DrawItem> items, std::span<const SurfaceLook> looks,
                    std::vector<std::uint32_t>& opaque, std::vector<std::uint32_t>& transparent);

struct SkyColors {
    glm::vec3 top{0.0f};
    glm::vec3 horizon{0.0f};
    glm::vec3 ground{0.0f};
};
// From the skybox material's "_SkyTint" (top) and "_GroundColor" (below the
// horizon), or from its colour alone; the horizon is the top lightened.
SkyColors skyColors(const engine::Material& skybox);

// Fog over the last part of the view: the far plane hides in it.
glm::vec2 fogRange(float farClip);

}  // namespace app
