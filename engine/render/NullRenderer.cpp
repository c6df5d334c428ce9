/*
 * Builds each camera's scene and counts its items without drawing them; the scenes stay readable
 * until the next render call.
 */
#include "engine/render/NullRenderer.h"

namespace engine {

void NullRenderer::render(World& world) {
    const std::vector<Camera*> cameras = Camera::allCameras(world);
    const glm::vec2 screen = currentScreenSize();
    // Scenes left from the last frame are refilled, which reuses their storage.
    scenes_.resize(cameras.size());
    lastDrawCount_ = 0;
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        buildRenderScene(world, *cameras[i], screen, scenes_[i]);
        lastDrawCount_ += static_cast<int>(scenes_[i].items.size());
    }
    totalDrawCount_ += static_cast<std::uint64_t>(lastDrawCount_);
    ++frames_;
}

}  // namespace engine
