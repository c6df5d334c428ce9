/*
 * Runs a whole frame: it chooses the target, prepares the 2D batch, draws each camera's world and
 * particles, then lays the 2D batch on top. The batch is built first because its large opaque
 * rectangles tell the scene pass what is covered. The passes share the mesh and texture caches,
 * which are aged once at the end of the frame, and the frame's counts are added to totals that the
 * destructor logs as averages.
 */
#include "app/render/GlRenderer.h"

#include <chrono>

#include "app/render/PoseBending.h"
#include "app/render/UiFont.h"
#include "app/render/UiOcclusion.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace app {

GlRenderer::GlRenderer() : scenePass_(meshes_, textures_), particlePass_(textures_), uiPass_(textures_) {}

GlRenderer::~GlRenderer() {
    // Nothing was drawn, and the averages would divide by zero.
    if (frames_ == 0) return;
    const double n = static_cast<double>(frames_);
    engine::Log::infof("renderer: {} frames, a frame on average {:.1f} draw calls, {:.1f} items, {:.0f} triangles, {:.2f} ms CPU",
                       frames_, static_cast<double>(totals_.drawCalls) / n, static_cast<double>(totals_.items) / n, static_cast<double>(totals_.triangles) / n,
                       totals_.cpuMilliseconds / n);
}

bool GlRenderer::ready() const { return scenePass_.ready(); }

void GlRenderer::render(engine::World& world) {
    const auto started = std::chrono::steady_clock::now();
    stats_ = {};
    const glm::ivec2 screen{engine::Screen::width(), engine::Screen::height()};
    const glm::ivec2 window{engine::Screen::nativeWidth(), engine::Screen::nativeHeight()};
    // The offscreen target is tried only when the sizes differ; if it can't be made, the frame is
    // drawn straight at the window's size.
    stats_.offscreen = screen != window && target_.bind(screen);
    if (!stats_.offscreen) glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const glm::ivec2 drawn = stats_.offscreen ? screen : window;
    const glm::vec2 size(drawn);

    // Scissor and depth mask also limit glClear, so both are reset before it.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawn.x, drawn.y);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // The 2D batch first: what its opaque rectangles cover is left out of it
    // and of the world drawn under it.
    uiBatch_.clear();
    engine::buildUIDrawList(world, size, uiItems_);
    // The font is fetched only when items or overlays may need it; otherwise it is null.
    const engine::FontAtlas* font = uiItems_.empty() && !overlays_ ? nullptr : uiFont();
    uiBatcher_.add(uiItems_, font, uiBatch_);
    if (overlays_) overlays_->draw(world, size, uiBatch_);
    dropHiddenUi(uiBatch_);
    occluders_.clear();
    // Small rectangles hide too little to be worth testing: 32 by 32 is 1024 and counts, 31 by 33
    // is 1023 and doesn't.
    for (const engine::UIRect& r : opaqueUiRects(uiBatch_))
        if ((r.max.x - r.min.x) * (r.max.y - r.min.y) >= 1024.0f) occluders_.push_back(r);
    scenePass_.setOccluders(occluders_, size);

    const std::vector<engine::Camera*> cameras = engine::Camera::allCameras(world);
    // Searched once for all cameras, and not at all when there is none.
    const std::vector<engine::ParticleSystem*> systems =
        cameras.empty() ? std::vector<engine::ParticleSystem*>{} : world.findObjectsOfType<engine::ParticleSystem>();
    for (engine::Camera* camera : cameras) {
        engine::buildRenderScene(world, *camera, size, scene_);
        // Changes the scene just built, so it has to come between building and drawing.
        bendPosedCharacters(scene_);
        scenePass_.draw(scene_, stats_);
        particlePass_.draw(systems, scene_, stats_);
    }

    uiPass_.draw(uiBatch_, size, font, stats_);

    // Scaling comes after the 2D pass, so the interface is drawn at the lower resolution too.
    if (stats_.offscreen) target_.present(window, filter_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window.x, window.y);
    // Once per frame and after the last camera, since the mesh cache counts these calls as frames.
    meshes_.endFrame();
    textures_.endFrame();
    ++frames_;
    // Taken after the drawing and before the totals, which add it up.
    stats_.cpuMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    totals_.drawCalls += stats_.drawCalls;
    totals_.items += stats_.items;
    totals_.triangles += stats_.triangles;
    totals_.cpuMilliseconds += stats_.cpuMilliseconds;
}

}  // namespace app
