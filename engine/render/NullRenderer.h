#pragma once
// The renderer of headless runs: builds every camera's render scene, as the
// GL renderer would, and counts what would be drawn, so culling runs and can
// be checked without a display.
#include <cstdint>
#include <vector>

#include "engine/render/RenderScene.h"
#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
public:
    void render(World& world) override;

    std::uint64_t frames() const { return frames_; }
    // Items the last frame would have drawn, over all cameras.
    int lastDrawCount() const { return lastDrawCount_; }
    std::uint64_t totalDrawCount() const { return totalDrawCount_; }
    // The last frame's scenes, one per camera by depth.
    const std::vector<RenderScene>& lastScenes() const { return scenes_; }

private:
    std::vector<RenderScene> scenes_;
    std::uint64_t frames_ = 0;
    int lastDrawCount_ = 0;
    std::uint64_t totalDrawCount_ = 0;
};

}  // namespace engine
