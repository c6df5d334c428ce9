#pragma once
// What the GL renderer draws after the UI, supplied by the app: the minimap,
// test ads and the consent form. The renderer hands it the frame's 2D batch.
#include <glm/glm.hpp>

#include "app/render/UiBatch.h"

namespace engine {
class World;
}  // namespace engine

namespace app {

class OverlayDrawer {
public:
    virtual ~OverlayDrawer() = default;
    // Adds this frame's overlays for a screen of `screen` pixels (the
    // rendering resolution) to `batch`, on top of what is there.
    virtual void draw(engine::World& world, const glm::vec2& screen, UiBatch& batch) = 0;
};

}  // namespace app
