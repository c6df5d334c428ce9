#pragma once
// Drawing sits behind this interface: the window's GL renderer, or the null
// renderer of headless runs. The render system calls the installed renderer
// once per frame, in the frame's drawing phase.
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/World.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws the world's cameras (and the UI) for this frame.
    virtual void render(World& world) = 0;
};

// The world's look beyond its objects.
struct RenderSettings {
    MaterialPtr skybox;  // drawn by cameras that clear to the skybox; null: their background colour
    glm::vec3 ambientLight{0.35f, 0.38f, 0.42f};
};

class RenderSystem : public WorldSystem {
public:
    explicit RenderSystem(World&) {}
    void setRenderer(std::unique_ptr<Renderer> renderer) { renderer_ = std::move(renderer); }
    Renderer* renderer() const { return renderer_.get(); }
    RenderSettings& settings() { return settings_; }
    void draw(World& world) override {
        if (renderer_) renderer_->render(world);
    }

private:
    std::unique_ptr<Renderer> renderer_;
    RenderSettings settings_;
};

}  // namespace engine
