/*
 * Stores a material's look and counts its changes. The main texture and main colour have members
 * of their own, and the named setters and getters lead "_MainTex" and "_Color" to them, so both
 * ways of access see one value. Setters raise version_ even when the value is the same, while
 * keywords raise it only when the set really changes.
 */
#include "engine/render/Material.h"

#include "engine/platform/Log.h"

namespace engine {

namespace {
constexpr std::string_view kMainTex = "_MainTex";
constexpr std::string_view kColor = "_Color";
}  // namespace

Material::Material(std::string name) : name_(std::move(name)) {}

std::shared_ptr<Material> Material::clone(std::string name) const {
    // The property maps are copied but the textures in them are still shared with the original.
    // The copy starts with an empty reported_ set, so it logs missing properties anew. Cloning
    // "Red" without a name gives "Red (Instance)".
    auto copy = std::make_shared<Material>(*this);
    copy->name_ = name.empty() ? name_ + " (Instance)" : std::move(name);
    copy->reported_.clear();
    copy->version_ = 0;
    return copy;
}

void Material::setShader(std::string shader) {
    shader_ = std::move(shader);
    ++version_;
}

void Material::setColor(const glm::vec4& c) {
    color_ = c;
    ++version_;
}

void Material::setMainTexture(TexturePtr texture) {
    mainTexture_ = std::move(texture);
    ++version_;
}

void Material::setMainTextureScale(const glm::vec2& s) {
    textureScale_ = s;
    ++version_;
}

void Material::setMainTextureOffset(const glm::vec2& o) {
    textureOffset_ = o;
    ++version_;
}

void Material::missing(std::string_view kind, std::string_view property) const {
    // One set serves all kinds: a name already reported as a missing texture isn't reported again
    // as a missing float.
    if (reported_.emplace(std::string(property)).second)
        Log::infof("material '{}' has no {} property '{}'", name_, kind, property);
}

void Material::SetTexture(std::string_view property, TexturePtr texture) {
    if (property == kMainTex) {
        setMainTexture(std::move(texture));
        return;
    }
    // A null texture is stored too, so the property then counts as present and reading it gives
    // null without a log line.
    textures_[std::string(property)] = std::move(texture);
    ++version_;
}

TexturePtr Material::GetTexture(std::string_view property) const {
    if (property == kMainTex) return mainTexture_;
    if (auto it = textures_.find(property); it != textures_.end()) return it->second;
    missing("texture", property);
    return nullptr;
}

void Material::SetFloat(std::string_view property, float value) {
    floats_[std::string(property)] = value;
    ++version_;
}

float Material::GetFloat(std::string_view property) const {
    if (auto it = floats_.find(property); it != floats_.end()) return it->second;
    missing("float", property);
    return 0.0f;
}

void Material::SetColor(std::string_view property, const glm::vec4& value) {
    if (property == kColor) {
        setColor(value);
        return;
    }
    colors_[std::string(property)] = value;
    ++version_;
}

glm::vec4 Material::GetColor(std::string_view property) const {
    if (property == kColor) return color_;
    if (auto it = colors_.find(property); it != colors_.end()) return it->second;
    missing("colour", property);
    return glm::vec4(1.0f);
}

bool Material::HasProperty(std::string_view property) const {
    // The two main properties are present on every material, even when no main texture is set.
    return property == kMainTex || property == kColor || textures_.count(property) || floats_.count(property) ||
           colors_.count(property);
}

void Material::EnableKeyword(std::string_view keyword) {
    if (keywords_.emplace(std::string(keyword)).second) ++version_;
}

void Material::DisableKeyword(std::string_view keyword) {
    if (auto it = keywords_.find(keyword); it != keywords_.end()) {
        keywords_.erase(it);
        ++version_;
    }
}

bool Material::IsKeywordEnabled(std::string_view keyword) const { return keywords_.count(keyword) != 0; }

}  // namespace engine
