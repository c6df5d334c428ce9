#pragma once
// Draws what one camera sees: clears its part of the target as the camera
// says (the sky gradient, its background colour, depth only or nothing),
// then the opaque items grouped by look and the see-through ones back to
// front, lit by the scene's lights with the ambient light and fog.
#include <cstdint>
#include <vector>

#include "app/render/GlFrameStats.h"
#include "app/render/GlMeshCache.h"
#include "app/render/GlShader.h"
#include "app/render/GlTextureCache.h"
#include "app/render/SurfaceLook.h"
#include "engine/render/RenderScene.h"

namespace app {

class GlScenePass {
public:
    GlScenePass(GlMeshCache& meshes, GlTextureCache& textures);
    bool ready() const { return surface_.valid() && sky_.valid(); }
    void draw(const engine::RenderScene& scene, GlFrameStats& stats);

    // The colour far things fade to in the last scene drawn.
    glm::vec3 fogColor() const { return fogColor_; }

private:
    void clear(const engine::RenderScene& scene);
    void setLights(const engine::RenderScene& scene);
    void drawItems(const engine::RenderScene& scene, const std::vector<std::uint32_t>& order, bool blended,
                   GlFrameStats& stats);

    GlMeshCache& meshes_;
    GlTextureCache& textures_;
    GlShader surface_;
    GlShader sky_;
    GLuint skyVao_ = 0;
    struct {
        GLint model, normalMatrix, uvTransform, color, lit, gloss, emission;
    } u_{};
    MaterialTraitsCache traits_;
    std::vector<SurfaceLook> looks_;
    std::vector<std::uint32_t> opaque_, transparent_;
    glm::vec3 fogColor_{0.0f};
};

}  // namespace app
