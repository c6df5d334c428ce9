#include "app/render/GlScenePass.h"

#include <algorithm>

#include "app/render/GlShaderSources.h"
#include "engine/render/Camera.h"

namespace app {

namespace {

// A scene without lights still shows its shapes: a soft sun from behind the
// viewer's left shoulder, looking north.
const engine::LightItem kDefaultSun{engine::LightType::Directional, {0, 0, 0}, glm::normalize(glm::vec3(0.35f, -0.8f, 0.5f)),
                                    glm::vec3(0.85f), 0.0f, false};

}  // namespace

GlScenePass::GlScenePass(GlMeshCache& meshes, GlTextureCache& textures) : meshes_(meshes), textures_(textures) {
    surface_.build("surface", glsl::kSurfaceVertex, glsl::kSurfaceFragment);
    sky_.build("sky", glsl::kSkyVertex, glsl::kSkyFragment);
    glGenVertexArrays(1, &skyVao_);
    u_.model = surface_.location("uModel");
    u_.normalMatrix = surface_.location("uNormalMatrix");
    u_.uvTransform = surface_.location("uUvTransform");
    u_.color = surface_.location("uColor");
    u_.lit = surface_.location("uLit");
    u_.gloss = surface_.location("uGloss");
    u_.emission = surface_.location("uEmission");
}

void GlScenePass::clear(const engine::RenderScene& scene) {
    const engine::RenderView& v = scene.view;
    const bool skybox = v.clearFlags == engine::CameraClearFlags::Skybox && scene.skybox;
    fogColor_ = glm::vec3(v.background);
    SkyColors sky;
    if (skybox) {
        sky = skyColors(*scene.skybox);
        fogColor_ = sky.horizon;
    }
    switch (v.clearFlags) {
        case engine::CameraClearFlags::Skybox:
        case engine::CameraClearFlags::SolidColor:
            glClearColor(v.background.x, v.background.y, v.background.z, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case engine::CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case engine::CameraClearFlags::Nothing: break;
    }
    if (!skybox) return;
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    sky_.use();
    sky_.set("uInverseViewProjection", glm::inverse(v.projection * v.view));
    sky_.set("uCameraPosition", v.position);
    sky_.set("uTop", sky.top);
    sky_.set("uHorizon", sky.horizon);
    sky_.set("uGround", sky.ground);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
}

void GlScenePass::setLights(const engine::RenderScene& scene) {
    std::vector<const engine::LightItem*> suns, points;
    for (const engine::LightItem& l : scene.lights)
        (l.type == engine::LightType::Directional ? suns : points).push_back(&l);
    if (scene.lights.empty()) suns.push_back(&kDefaultSun);
    const auto strength = [](const engine::LightItem* l) { return l->color.x + l->color.y + l->color.z; };
    std::stable_sort(suns.begin(), suns.end(), [&](auto* a, auto* b) { return strength(a) > strength(b); });
    const glm::vec3 eye = scene.view.position;
    std::stable_sort(points.begin(), points.end(), [&](auto* a, auto* b) {
        return glm::length(a->position - eye) - a->range < glm::length(b->position - eye) - b->range;
    });
    const int sunCount = static_cast<int>(std::min<std::size_t>(suns.size(), 2));
    const int pointCount = static_cast<int>(std::min<std::size_t>(points.size(), 4));
    glm::vec3 dirs[2]{}, sunColors[2]{}, pointColors[4]{};
    glm::vec4 pointPlaces[4]{};
    for (int i = 0; i < sunCount; ++i) {
        dirs[i] = glm::normalize(suns[static_cast<std::size_t>(i)]->direction);
        sunColors[i] = suns[static_cast<std::size_t>(i)]->color;
    }
    for (int i = 0; i < pointCount; ++i) {
        const engine::LightItem* l = points[static_cast<std::size_t>(i)];
        pointPlaces[i] = {l->position, l->range};
        pointColors[i] = l->color;
    }
    surface_.set("uDirectionalCount", sunCount);
    glUniform3fv(surface_.location("uLightDirection"), 2, &dirs[0].x);
    glUniform3fv(surface_.location("uLightColor"), 2, &sunColors[0].x);
    surface_.set("uPointCount", pointCount);
    glUniform4fv(surface_.location("uPointLight"), 4, &pointPlaces[0].x);
    glUniform3fv(surface_.location("uPointColor"), 4, &pointColors[0].x);
}

void GlScenePass::draw(const engine::RenderScene& scene, GlFrameStats& stats) {
    if (!ready()) return;
    const engine::RenderView& v = scene.view;
    const glm::ivec4 vp = glm::ivec4(glm::round(v.viewport));
    if (vp.z <= 0 || vp.w <= 0) return;
    glViewport(vp.x, vp.y, vp.z, vp.w);
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x, vp.y, vp.z, vp.w);
    clear(scene);

    looks_.clear();
    traits_.clear();
    for (const engine::DrawItem& item : scene.items) looks_.push_back(traits_.look(item));
    orderDrawItems(scene.items, looks_, opaque_, transparent_);

    surface_.use();
    surface_.set("uViewProjection", v.projection * v.view);
    surface_.set("uCameraPosition", v.position);
    surface_.set("uAmbient", scene.ambient);
    surface_.set("uFogColor", fogColor_);
    surface_.set("uFogRange", fogRange(v.camera ? v.camera->farClipPlane : 1000.0f));
    surface_.set("uTexture", 0);
    setLights(scene);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, textures_.worldSampler());

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    drawItems(scene, opaque_, false, stats);
    if (!transparent_.empty()) {
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        drawItems(scene, transparent_, true, stats);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
    glBindSampler(0, 0);
    glDisable(GL_SCISSOR_TEST);
    ++stats.cameras;
}

void GlScenePass::drawItems(const engine::RenderScene& scene, const std::vector<std::uint32_t>& order, bool blended,
                            GlFrameStats& stats) {
    GLuint boundTexture = ~0u;
    int lit = -1;
    int additive = -1;
    bool mirrored = false;
    glFrontFace(GL_CCW);
    for (std::uint32_t index : order) {
        const engine::DrawItem& item = scene.items[index];
        const SurfaceLook& look = looks_[index];
        if (!item.mesh) continue;
        const glm::mat3 linear(item.model);
        const float det = glm::determinant(linear);
        if (det == 0.0f) continue;  // squashed flat: nothing to see
        const GlMesh* mesh = meshes_.get(*item.mesh);
        if (!mesh) continue;

        if (blended && additive != static_cast<int>(look.additive)) {
            additive = look.additive;
            if (look.additive)
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            else
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        const GLuint texture = textures_.get(look.texture);
        if (texture != boundTexture) {
            glBindTexture(GL_TEXTURE_2D, texture);
            boundTexture = texture;
        }
        if (lit != static_cast<int>(look.lit)) {
            lit = look.lit;
            glUniform1i(u_.lit, lit);
        }
        // A mirrored object (negative scale) turns its triangles' winding.
        if ((det < 0.0f) != mirrored) {
            mirrored = det < 0.0f;
            glFrontFace(mirrored ? GL_CW : GL_CCW);
        }
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
        glUniformMatrix4fv(u_.model, 1, GL_FALSE, &item.model[0][0]);
        glUniformMatrix3fv(u_.normalMatrix, 1, GL_FALSE, &normalMatrix[0][0]);
        glUniform4fv(u_.uvTransform, 1, &look.uvTransform.x);
        glUniform4fv(u_.color, 1, &look.color.x);
        glUniform1f(u_.gloss, look.gloss);
        glUniform3fv(u_.emission, 1, &look.emission.x);
        glBindVertexArray(mesh->vao);
        glDrawElements(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr);
        ++stats.drawCalls;
        ++stats.items;
        stats.triangles += mesh->indexCount / 3;
    }
}

}  // namespace app
