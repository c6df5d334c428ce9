#pragma once
// A picture the renderer puts on surfaces and UI images: RGBA8 pixels, row 0
// at the bottom (v = 0), as OpenGL uploads them. Textures are shared assets:
// materials and images hold them by std::shared_ptr and never change them.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

class LoadContext;

class Texture {
public:
    // `rgba` holds width * height * 4 bytes, bottom row first; a buffer of
    // the wrong size is replaced by opaque magenta so the fault shows.
    Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // The pixel at (x, y), clamped to the edges; y counts from the bottom.
    glm::u8vec4 pixel(int x, int y) const;
    // Unique per texture made in this run; the GL renderer keys uploads by it.
    std::uint64_t id() const { return id_; }

private:
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t id_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

// Scene files name a texture by its library name (see Textures::get); an
// unknown name is a load fault.
template <typename T, typename>
struct FieldCodec;
template <>
struct FieldCodec<std::shared_ptr<Texture>, void> {
    static std::string label();
    static bool load(std::shared_ptr<Texture>& out, const nlohmann::json& v, LoadContext& ctx);
    static nlohmann::json save(const std::shared_ptr<Texture>& v);
};

}  // namespace engine
