/*
 * Boils materials down to the values drawing needs and settles the order of the draw items.
 * materialTraits() reads the shader name, keywords and properties, and surfaceLook() adds an
 * item's colour and texture. MaterialTraitsCache keeps the traits per material, so the string
 * searches are not repeated for each item. orderDrawItems() takes the finished looks, matched to
 * the items by index, and fills an opaque and a transparent index list.
 */
#include "app/render/SurfaceLook.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <string>
#include <string_view>

#include "engine/render/Material.h"

namespace app {

namespace {

// Ignores case. The casts matter because tolower() is undefined for negative char values.
bool contains(std::string_view text, std::string_view word) {
    const auto it = std::search(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    return it != text.end();
}

// The text is cut to the word's length, so contains() can match only at its start.
bool startsWith(std::string_view text, std::string_view word) {
    return text.size() >= word.size() && contains(text.substr(0, word.size()), word);
}

// Null means the key is absent, which lets callers tell an unset property from one set to zero.
// The pointer leads into the map itself.
template <typename Map>
auto lookup(const Map& map, std::string_view key) -> const typename Map::mapped_type* {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

// The surface's numbers as bits: an order that puts equal surfaces together
// (and holds for any float, NaN included).
std::array<std::uint32_t, 8> surfaceKey(const SurfaceLook& l) {
    // Comparing bits also means that 0.0 and -0.0 count as different surfaces.
    const auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    return {bits(l.gloss),          bits(l.emission.x),     bits(l.emission.y),     bits(l.emission.z),
            bits(l.uvTransform.x), bits(l.uvTransform.y), bits(l.uvTransform.z), bits(l.uvTransform.w)};
}

}  // namespace

MaterialTraits materialTraits(const engine::Material& m) {
    MaterialTraits t;
    const std::string_view shader = m.shader();
    // These names must start the shader's name, while the words below may stand anywhere in it:
    // "Particles/Additive" comes out unlit, additive and blended.
    t.lit = !(startsWith(shader, "Unlit") || startsWith(shader, "UI") || startsWith(shader, "Particles") ||
              startsWith(shader, "Skybox"));
    t.additive = contains(shader, "Additive");
    t.blended = t.additive || contains(shader, "Transparent") || contains(shader, "Fade") ||
                m.IsKeywordEnabled("_ALPHABLEND_ON") || m.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON");
    t.uvTransform = {m.mainTextureScale(), m.mainTextureOffset()};
    // _Glossiness wins when both are set, even at zero. With neither, the default gloss stays.
    if (const float* g = lookup(m.floats(), "_Glossiness"))
        t.gloss = std::clamp(*g, 0.0f, 1.0f);
    else if (const float* sm = lookup(m.floats(), "_Smoothness"))
        t.gloss = std::clamp(*sm, 0.0f, 1.0f);
    // An emission colour is ignored unless its keyword is on.
    if (m.IsKeywordEnabled("_EMISSION"))
        if (const glm::vec4* e = lookup(m.colors(), "_EmissionColor")) t.emission = glm::vec3(*e);
    return t;
}

SurfaceLook surfaceLook(const MaterialTraits& t, const glm::vec4& color, const engine::Texture* texture) {
    SurfaceLook look;
    look.lit = t.lit;
    look.additive = t.additive;
    // Item alpha counts too, so an opaque material drawn at 0.5 moves to the transparent list. The
    // margin below 1 keeps tiny rounding errors from doing the same.
    look.transparent = t.blended || color.w < 0.999f;
    look.color = color;
    look.texture = texture;
    look.uvTransform = t.uvTransform;
    look.gloss = t.gloss;
    look.emission = t.emission;
    return look;
}

SurfaceLook surfaceLook(const engine::Material& m, const glm::vec4& color, const engine::Texture* texture) {
    return surfaceLook(materialTraits(m), color, texture);
}

SurfaceLook surfaceLook(const engine::DrawItem& item) {
    if (!item.material) return surfaceLook(engine::Material{}, item.color, item.texture);
    return surfaceLook(*item.material, item.color, item.texture);
}

// Entries are keyed by address and filled once, so a material edited later keeps its first traits
// while its entry remains. Null is a key as well, with default traits.
const MaterialTraits& MaterialTraitsCache::get(const engine::Material* material) {
    auto [it, fresh] = traits_.try_emplace(material);
    if (fresh) it->second = material ? materialTraits(*material) : MaterialTraits{};
    return it->second;
}

SurfaceLook MaterialTraitsCache::look(const engine::DrawItem& item) {
    return surfaceLook(get(item.material), item.color, item.texture);
}

// `looks` needs an entry for each item at the same index. The lists receive indices into `items`,
// replacing what they held.
void orderDrawItems(std::span<const engine::DrawItem> items, std::span<const SurfaceLook> looks,
                    std::vector<std::uint32_t>& opaque, std::vector<std::uint32_t>& transparent) {
    opaque.clear();
    transparent.clear();
    for (std::uint32_t i = 0; i < items.size(); ++i) (looks[i].transparent ? transparent : opaque).push_back(i);
    std::stable_sort(opaque.begin(), opaque.end(), [&](std::uint32_t a, std::uint32_t b) {
        const SurfaceLook &la = looks[a], &lb = looks[b];
        // Lit surfaces go first. Each test below decides only between items equal in all the
        // earlier ones, which keeps items sharing a texture and mesh together.
        if (la.lit != lb.lit) return la.lit;
        // std::less gives a total order for pointers to unrelated objects, which a plain < does
        // not promise.
        if (la.texture != lb.texture) return std::less<>{}(la.texture, lb.texture);
        const engine::DrawItem &ia = items[a], &ib = items[b];
        if (ia.mesh != ib.mesh) return std::less<>{}(ia.mesh, ib.mesh);
        // Alike surfaces next to one another, whichever material they come from.
        const auto ka = surfaceKey(la), kb = surfaceKey(lb);
        if (ka != kb) return ka < kb;
        // Mirrored objects after the others, so each kind draws in one instanced call.
        const bool ma = glm::determinant(glm::mat3(ia.model)) < 0.0f, mb = glm::determinant(glm::mat3(ib.model)) < 0.0f;
        // A negative determinant marks mirroring, such as a scale of (-1, 1, 1). The two differ
        // here, so a goes first exactly when b is the mirrored one.
        if (ma != mb) return mb;
        // Near to far within a call: what is hidden fails the depth test before it is shaded.
        return ia.depth < ib.depth;
    });
    // Blending needs the farthest first. Items at equal depth keep their scene order.
    std::stable_sort(transparent.begin(), transparent.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return items[a].depth > items[b].depth; });
}

SkyColors skyColors(const engine::Material& skybox) {
    const auto* tint = lookup(skybox.colors(), "_SkyTint");
    const auto* ground = lookup(skybox.colors(), "_GroundColor");
    SkyColors c;
    c.top = tint ? glm::vec3(*tint) : glm::vec3(skybox.color());
    // The horizon is the top colour moved 45% towards white: a channel of 0.2 becomes 0.56, and
    // the ground without its own colour 0.448.
    c.horizon = glm::mix(c.top, glm::vec3(1.0f), 0.45f);
    c.ground = ground ? glm::vec3(*ground) : c.horizon * 0.8f;
    return c;
}

// Fog starts at 60% of the far plane and ends on it: 100 gives 60 to 100. The floor of 0.01 keeps
// the end beyond the start for a zero or negative distance.
glm::vec2 fogRange(float farClip) {
    const float far = std::max(farClip, 0.01f);
    return {far * 0.6f, far};
}

}  // namespace app
