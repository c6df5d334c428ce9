#pragma once
// The window's renderer: draws a frame into the current GL 3.3 core context.
// Every enabled camera in depth order (sky or clear, opaque then
// see-through surfaces, particles), then the UI's canvases and the app's
// overlays on top. The frame is drawn at the game's rendering resolution
// (Screen::width() x height()); when that differs from the window
// (Screen::nativeWidth() x nativeHeight(), the drawable size in pixels) it
// goes to an offscreen picture scaled up to the window at the end, so a
// lower resolution really costs less.
//
// Make it after the GL context, and destroy it while the context is current.
#include <memory>
#include <vector>

#include "app/render/GlFrameStats.h"
#include "app/render/GlMeshCache.h"
#include "app/render/GlParticlePass.h"
#include "app/render/GlRenderTarget.h"
#include "app/render/GlScenePass.h"
#include "app/render/GlTextureCache.h"
#include "app/render/GlUiPass.h"
#include "app/render/OverlayDrawer.h"
#include "app/render/UiBatcher.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIDrawList.h"

namespace app {

class GlRenderer : public engine::Renderer {
public:
    GlRenderer();
    ~GlRenderer() override;

    void render(engine::World& world) override;

    // Drawn after the UI each frame (the minimap, ads, consent); null for none.
    void setOverlays(std::shared_ptr<OverlayDrawer> overlays) { overlays_ = std::move(overlays); }
    void setUpscaleFilter(UpscaleFilter filter) { filter_ = filter; }

    // Whether the shaders built; a renderer that isn't ready clears to black.
    bool ready() const;
    const GlFrameStats& lastFrame() const { return stats_; }
    std::uint64_t frames() const { return frames_; }

private:
    GlMeshCache meshes_;
    GlTextureCache textures_;
    GlScenePass scenePass_;
    GlParticlePass particlePass_;
    GlUiPass uiPass_;
    GlRenderTarget target_;
    UiBatcher uiBatcher_;
    UiBatch uiBatch_;
    std::shared_ptr<OverlayDrawer> overlays_;
    UpscaleFilter filter_ = UpscaleFilter::Linear;
    engine::RenderScene scene_;
    std::vector<engine::UIDrawItem> uiItems_;
    std::vector<engine::UIRect> occluders_;
    GlFrameStats stats_;
    struct {
        std::int64_t drawCalls = 0, items = 0, triangles = 0;
        double cpuMilliseconds = 0.0;
    } totals_;  // over every frame, for the closing log line
    std::uint64_t frames_ = 0;
};

}  // namespace app
