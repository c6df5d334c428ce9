#pragma once
// Draws what one camera sees: clears its part of the target as the camera
// says (the sky gradient, its background colour, depth only or nothing),
// then the opaque items grouped by look and the see-through ones back to
// front, lit by the scene's lights with the ambient light and fog. Runs of
// like items go in one instanced draw call (DrawBatches.h).
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "app/render/DrawBatches.h"
#include "app/render/GlFrameStats.h"
#include "app/render/GlMeshCache.h"
#include "app/render/GlShader.h"
#include "app/render/GlShaderSources.h"
#include "app/render/GlTextureCache.h"
#include "app/render/SurfaceLook.h"
#include "engine/render/RenderScene.h"
#include "engine/ui/UIRect.h"

namespace app {

class GlScenePass {
public:
    GlScenePass(GlMeshCache& meshes, GlTextureCache& textures);
    ~GlScenePass();
    GlScenePass(const GlScenePass&) = delete;
    GlScenePass& operator=(const GlScenePass&) = delete;
    bool ready() const { return sky_.valid(); }
    void draw(const engine::RenderScene& scene, GlFrameStats& stats);
    // The opaque UI rectangles over the frame of `screen` pixels (UiOcclusion.h):
    // each camera leaves the world under them unshaded.
    void setOccluders(std::span<const engine::UIRect> rects, glm::vec2 screen);

    // The colour far things fade to in the last scene drawn.
    glm::vec3 fogColor() const { return fogColor_; }

private:
    void clear(const engine::RenderScene& scene);
    void drawSky(const engine::RenderScene& scene);
    void drawOccluders();
    void setLights(const engine::RenderScene& scene);
    void uploadInstances(const engine::RenderScene& scene);
    void drawBatches(const engine::RenderScene& scene, std::span<const DrawBatch> batches,
                     std::span<const std::uint32_t> parts, bool blended, GlFrameStats& stats);

    GlMeshCache& meshes_;
    GlTextureCache& textures_;
    // What a surface program is built for (see kSurfaceVertex): the lights
    // come from the camera, the rest from the look and the mesh.
    struct SurfaceKind {
        bool lit = true, shiny = false, textured = false, fog = true, flatNormals = false;
    };
    struct Surface {
        GlShader shader;
        GLint uvTransform = -1, shine = -1, emission = -1;
        std::uint64_t preparedFor = 0;  // the camera it last took settings from
    };
    Surface& surfaceFor(int suns, int points, SurfaceKind kind);
    // Makes the right surface shader current, with this camera's settings.
    Surface* useSurface(const engine::RenderScene& scene, int points, SurfaceKind kind);
    // Sorts each opaque batch's items by what they need beyond the suns
    // (fog, the point lights) and counts them in parts_; a see-through batch
    // keeps its far-to-near order and needs what any of its items needs.
    void splitByNeeds(const engine::RenderScene& scene);
    std::vector<std::unique_ptr<Surface>> surfaces_;
    std::uint64_t cameraStamp_ = 0;
    struct {
        glm::vec3 dirs[2]{}, sunColors[2]{}, pointColors[4]{};
        glm::vec4 pointPlaces[4]{};
        int suns = 0, points = 0;
    } lights_;
    GlShader sky_;
    bool skyPending_ = false;
    struct {
        glm::vec3 top, horizon, ground;
    } skyColors_{};
    GLuint skyVao_ = 0;
    GLuint instanceVbo_ = 0;
    GlShader occluder_;
    bool occluderBuilt_ = false;
    GLuint occluderVao_ = 0, occluderVbo_ = 0;
    GLsizei occluderVertices_ = 0;
    glm::vec2 occluderScreen_{0.0f};
    MaterialTraitsCache traits_;
    std::vector<SurfaceLook> looks_;
    std::vector<std::uint32_t> opaque_, transparent_;
    std::vector<std::uint32_t> drawn_;  // the opaque items' instances, then the see-through ones'
    std::vector<DrawBatch> batches_;    // over drawn_: the opaque ones first
    std::size_t opaqueBatches_ = 0;
    // Per batch, how many of its items need nothing more, fog, point lights, both (in that order).
    std::vector<std::uint32_t> parts_;
    std::vector<std::pair<std::uint8_t, std::uint32_t>> needs_;  // what each item of a batch needs, while sorting
    std::vector<InstanceRecord> instances_;
    glm::vec3 fogColor_{0.0f};
};

}  // namespace app
