#pragma once
// The 2D geometry drawn over the world in one frame: the UI's images and
// texts and the overlays (minimap, test ads, consent form), as coloured,
// textured triangles in screen pixels (y up), in drawing order. Runs of
// triangles that sample the same texture share one draw. Built on the CPU;
// the GL UI pass uploads and draws it.
#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/ui/UIRect.h"

namespace engine {
class Texture;
}  // namespace engine

namespace app {

// The texture coordinate of vertices that take no texture: the UI shader
// reads it as "fully covered, white".
inline constexpr glm::vec2 kPlainUv{-2.0f, -2.0f};

struct UiVertex {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
};

// What a draw samples: nothing (plain colour), a picture, or the font atlas
// (its single channel is the coverage).
enum class UiSource : std::uint8_t { Plain, Picture, Font };

struct UiDraw {
    UiSource source = UiSource::Plain;
    const engine::Texture* texture = nullptr;  // Picture only
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// A stretch of one draw's indices that is all plain or not (see plainRuns).
struct UiRun {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    bool plain = false;
};

class UiBatch;
// The draw's triangles as runs for the GL pass: runs of plain triangles
// covering at least `minArea` square pixels go to a program that samples
// nothing (sampling in a branch still costs a software rasteriser for every
// pixel); smaller ones stay in the sampling runs around them. In order.
void plainRuns(const UiBatch& batch, const UiDraw& draw, float minArea, std::vector<UiRun>& out);

class UiBatch {
public:
    void clear();

    // A plain rectangle.
    void rect(const engine::UIRect& r, const glm::vec4& color);
    // A rectangle outline `width` pixels thick, inside `r`.
    void frame(const engine::UIRect& r, float width, const glm::vec4& color);
    // A rectangle showing the part uvMin..uvMax (bottom-left, top-right) of a
    // picture; a null texture draws plain.
    void picture(const engine::UIRect& r, const glm::vec4& color, const engine::Texture* texture,
                 glm::vec2 uvMin = {0.0f, 0.0f}, glm::vec2 uvMax = {1.0f, 1.0f});
    // Any four corners (counter-clockwise or clockwise, in order) with their
    // texture coordinates.
    void quad(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], const glm::vec4& color, UiSource source,
              const engine::Texture* texture = nullptr);
    // Triangles as given (three vertices each).
    void triangles(std::span<const UiVertex> vertices, UiSource source, const engine::Texture* texture = nullptr);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<UiDraw>& draws() const { return draws_; }
    std::size_t triangleCount() const { return indices_.size() / 3; }
    bool empty() const { return indices_.empty(); }
    // Puts in geometry made from this batch's (see UiOcclusion.h).
    void assign(std::vector<UiVertex> vertices, std::vector<std::uint32_t> indices, std::vector<UiDraw> draws);

private:
    // Opens a draw for `source` unless the last one samples the same.
    void use(UiSource source, const engine::Texture* texture);
    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<UiDraw> draws_;
};

}  // namespace app
