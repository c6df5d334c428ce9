#pragma once
// How a surface looks: a colour, a main texture and named properties
// (textures, floats, colours) with shader keywords, read by the renderer's
// shader of that material. Materials are shared assets: renderers, images and
// behaviours hold them by std::shared_ptr, so a change shows on every object
// that uses the material. A renderer that needs its own copy asks for one
// (MeshRenderer::instanceMaterial).
//
// Property names follow the shaders' conventions: "_MainTex" is the main
// texture and "_Color" the main colour; anything else ("_DetailAlbedoMap",
// "_EmissionMap", "_Width", "_TimeController") is kept by name.
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class Material {
public:
    explicit Material(std::string name = "Material");

    // A copy with properties of its own, named `name` (or "<name> (Instance)").
    std::shared_ptr<Material> clone(std::string name = {}) const;

    const std::string& name() const { return name_; }
    // The shader the renderer draws it with: "Standard" (lit), "Unlit", "Skybox", "UI", ...
    const std::string& shader() const { return shader_; }
    void setShader(std::string shader);

    glm::vec4 color() const { return color_; }
    void setColor(const glm::vec4& c);
    const TexturePtr& mainTexture() const { return mainTexture_; }
    void setMainTexture(TexturePtr texture);
    // Offset and scale of the main texture's coordinates.
    glm::vec2 mainTextureScale() const { return textureScale_; }
    glm::vec2 mainTextureOffset() const { return textureOffset_; }
    void setMainTextureScale(const glm::vec2& s);
    void setMainTextureOffset(const glm::vec2& o);

    // Named properties. Reading one that was never set gives null / 0 /
    // white and writes one debug line, once per material and name.
    void SetTexture(std::string_view property, TexturePtr texture);
    TexturePtr GetTexture(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetColor(std::string_view property, const glm::vec4& value);
    glm::vec4 GetColor(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

    const std::map<std::string, TexturePtr, std::less<>>& textures() const { return textures_; }
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, glm::vec4, std::less<>>& colors() const { return colors_; }
    const std::set<std::string, std::less<>>& keywords() const { return keywords_; }

    // Moves on with every change; lets the renderer refresh what it keeps.
    std::uint64_t version() const { return version_; }

private:
    void missing(std::string_view kind, std::string_view property) const;
    std::string name_;
    std::string shader_ = "Standard";
    glm::vec4 color_{1.0f};
    TexturePtr mainTexture_;
    glm::vec2 textureScale_{1.0f};
    glm::vec2 textureOffset_{0.0f};
    std::map<std::string, TexturePtr, std::less<>> textures_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, glm::vec4, std::less<>> colors_;
    std::set<std::string, std::less<>> keywords_;
    mutable std::set<std::string, std::less<>> reported_;
    std::uint64_t version_ = 0;
};

using MaterialPtr = std::shared_ptr<Material>;

// Scene files name a material of the library (Materials::get), or describe
// one of their own in place as an object (the library's entry form); an
// unknown name is a load fault.
template <typename T, typename>
struct FieldCodec;
template <>
struct FieldCodec<std::shared_ptr<Material>, void> {
    static std::string label();
    static bool load(std::shared_ptr<Material>& out, const nlohmann::json& v, LoadContext& ctx);
    static nlohmann::json save(const std::shared_ptr<Material>& v);
};

}  // namespace engine
