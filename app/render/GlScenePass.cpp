#include "app/render/GlScenePass.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "app/render/GlShaderSources.h"
#include "engine/render/Camera.h"

namespace app {

namespace {

// A scene without lights still shows its shapes: a soft sun from behind the
// viewer's left shoulder, looking north.
const engine::LightItem kDefaultSun{engine::LightType::Directional, {0, 0, 0}, glm::normalize(glm::vec3(0.35f, -0.8f, 0.5f)),
                                    glm::vec3(0.85f), 0.0f, false};

void pointInstanceAttribute(GLuint location, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(InstanceRecord), reinterpret_cast<void*>(offset));
    glVertexAttribDivisor(location, 1);
}

// Points the bound vertex array's instance attributes at the records from `first` on.
void pointInstances(GLuint buffer, std::uint32_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const std::size_t base = first * sizeof(InstanceRecord);
    for (GLuint c = 0; c < 4; ++c)
        pointInstanceAttribute(3 + c, 4, base + offsetof(InstanceRecord, model) + c * sizeof(glm::vec4));
    for (GLuint c = 0; c < 3; ++c)
        pointInstanceAttribute(7 + c, 3, base + offsetof(InstanceRecord, normalMatrix) + c * sizeof(glm::vec3));
    pointInstanceAttribute(10, 4, base + offsetof(InstanceRecord, color));
}

}  // namespace

GlScenePass::GlScenePass(GlMeshCache& meshes, GlTextureCache& textures) : meshes_(meshes), textures_(textures) {
    sky_.build("sky", glsl::kSkyVertex, glsl::kSkyFragment);
    glGenVertexArrays(1, &skyVao_);
    glGenBuffers(1, &instanceVbo_);
}

GlScenePass::Surface& GlScenePass::surfaceFor(int suns, int points, bool shiny, bool textured) {
    const auto index = static_cast<std::size_t>(((suns * 5 + points) * 2 + (shiny ? 1 : 0)) * 2 + (textured ? 1 : 0));
    if (surfaces_.size() <= index) surfaces_.resize(index + 1);
    if (!surfaces_[index]) {
        auto made = std::make_unique<Surface>();
        // Matte surfaces under suns alone are lit at their corners.
        const bool vertexLight = !shiny && points == 0;
        const std::string defines = "#define SUN_COUNT " + std::to_string(suns) + "\n#define POINT_COUNT " +
                                    std::to_string(points) + "\n#define SHINY " + (shiny ? "1" : "0") +
                                    "\n#define TEXTURED " + (textured ? "1" : "0") + "\n#define VERTEX_LIGHT " +
                                    (vertexLight ? "1" : "0") + "\n";
        const auto withDefines = [&defines](std::string source) {
            source.insert(source.find('\n') + 1, defines);
            return source;
        };
        const std::string vertex = withDefines(glsl::kSurfaceVertex);
        const std::string fragment = withDefines(glsl::kSurfaceFragment);
        made->shader.build("surface", vertex.c_str(), fragment.c_str());
        made->uvTransform = made->shader.location("uUvTransform");
        made->lit = made->shader.location("uLit");
        made->gloss = made->shader.location("uGloss");
        made->emission = made->shader.location("uEmission");
        surfaces_[index] = std::move(made);
    }
    return *surfaces_[index];
}

GlScenePass::~GlScenePass() {
    if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
    if (skyVao_) glDeleteVertexArrays(1, &skyVao_);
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
    // The sky is drawn after the opaque items, only where they left the far depth.
    skyPending_ = skybox;
    skyColors_ = {sky.top, sky.horizon, sky.ground};
}

void GlScenePass::drawSky(const engine::RenderScene& scene) {
    if (!skyPending_) return;
    skyPending_ = false;
    const engine::RenderView& v = scene.view;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    sky_.use();
    sky_.set("uInverseViewProjection", glm::inverse(v.projection * v.view));
    sky_.set("uCameraPosition", v.position);
    sky_.set("uTop", skyColors_.top);
    sky_.set("uHorizon", skyColors_.horizon);
    sky_.set("uGround", skyColors_.ground);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

void GlScenePass::drawDepth(const engine::RenderScene& scene, std::span<const DrawBatch> batches) {
    depth_.use();
    depth_.set("uViewProjection", scene.view.projection * scene.view.view);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    bool mirrored = false;
    glFrontFace(GL_CCW);
    for (const DrawBatch& batch : batches) {
        const GlMesh* mesh = meshes_.get(*scene.items[drawn_[batch.first]].mesh);
        if (!mesh) continue;
        if (batch.mirrored != mirrored) {
            mirrored = batch.mirrored;
            glFrontFace(mirrored ? GL_CW : GL_CCW);
        }
        glBindVertexArray(mesh->vao);
        pointInstances(instanceVbo_, batch.first);
        glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.count));
    }
    glFrontFace(GL_CCW);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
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
    for (int i = 0; i < 2; ++i) {
        lights_.dirs[i] = dirs[i];
        lights_.sunColors[i] = sunColors[i];
    }
    for (int i = 0; i < 4; ++i) {
        lights_.pointPlaces[i] = pointPlaces[i];
        lights_.pointColors[i] = pointColors[i];
    }
    lights_.suns = sunCount;
    lights_.points = pointCount;
}

GlScenePass::Surface* GlScenePass::useSurface(const engine::RenderScene& scene, bool shiny, bool textured) {
    Surface* s = &surfaceFor(lights_.suns, lights_.points, shiny, textured);
    if (!s->shader.valid()) s = &surfaceFor(2, 4, true, true);  // the full shader does every case
    if (!s->shader.valid()) return nullptr;
    GlShader& shader = s->shader;
    shader.use();
    if (s->preparedFor == cameraStamp_) return s;
    s->preparedFor = cameraStamp_;
    const engine::RenderView& v = scene.view;
    glUniform3fv(shader.location("uLightDirection"), 2, &lights_.dirs[0].x);
    glUniform3fv(shader.location("uLightColor"), 2, &lights_.sunColors[0].x);
    glUniform4fv(shader.location("uPointLight"), 4, &lights_.pointPlaces[0].x);
    glUniform3fv(shader.location("uPointColor"), 4, &lights_.pointColors[0].x);
    shader.set("uViewProjection", v.projection * v.view);
    shader.set("uCameraPosition", v.position);
    shader.set("uAmbient", scene.ambient);
    shader.set("uFogColor", fogColor_);
    shader.set("uFogRange", fogRange(v.camera ? v.camera->farClipPlane : 1000.0f));
    shader.set("uTexture", 0);
    return s;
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
    drawn_.clear();
    batches_.clear();
    appendDrawBatches(scene.items, looks_, opaque_, drawn_, batches_);
    opaqueBatches_ = batches_.size();
    appendDrawBatches(scene.items, looks_, transparent_, drawn_, batches_);
    uploadInstances(scene);

    const std::span<const DrawBatch> batches(batches_);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // Depth first: each pixel is then shaded once, by the nearest surface.
    if (opaqueBatches_ > 0 && depthPass()) drawDepth(scene, batches.first(opaqueBatches_));

    setLights(scene);
    ++cameraStamp_;  // every surface shader takes this camera's settings on its first use
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, textures_.worldSampler());

    drawBatches(scene, batches.first(opaqueBatches_), false, stats);
    drawSky(scene);
    if (batches.size() > opaqueBatches_) {
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        drawBatches(scene, batches.subspan(opaqueBatches_), true, stats);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
    glBindSampler(0, 0);
    glDisable(GL_SCISSOR_TEST);
    ++stats.cameras;
}

void GlScenePass::uploadInstances(const engine::RenderScene& scene) {
    instances_.clear();
    instances_.reserve(drawn_.size());
    for (std::uint32_t index : drawn_) instances_.push_back(instanceRecord(scene.items[index], looks_[index]));
    if (instances_.empty()) return;
    // A fresh store each time: the GPU may still read the last camera's.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(InstanceRecord)), instances_.data(),
                 GL_STREAM_DRAW);
}


void GlScenePass::drawBatches(const engine::RenderScene& scene, std::span<const DrawBatch> batches, bool blended,
                              GlFrameStats& stats) {
    GLuint boundTexture = ~0u;
    Surface* surface = nullptr;
    int lit = -1;
    int additive = -1;
    bool mirrored = false;
    glFrontFace(GL_CCW);
    for (const DrawBatch& batch : batches) {
        const std::uint32_t head = drawn_[batch.first];
        const SurfaceLook& look = looks_[head];
        const GlMesh* mesh = meshes_.get(*scene.items[head].mesh);
        if (!mesh) continue;
        const GLuint texture = textures_.get(look.texture);
        const bool shiny = look.gloss > 0.0f, textured = texture != textures_.white();
        Surface* wanted = &surfaceFor(lights_.suns, lights_.points, shiny, textured);
        if (wanted != surface) {
            surface = useSurface(scene, shiny, textured);
            if (!surface) return;
            lit = -1;  // each program keeps its own settings
        }

        if (blended && additive != static_cast<int>(look.additive)) {
            additive = look.additive;
            if (look.additive)
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            else
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        if (texture != boundTexture) {
            glBindTexture(GL_TEXTURE_2D, texture);
            boundTexture = texture;
        }
        if (lit != static_cast<int>(look.lit)) {
            lit = look.lit;
            glUniform1i(surface->lit, lit);
        }
        // A mirrored object (negative scale) turns its triangles' winding.
        if (batch.mirrored != mirrored) {
            mirrored = batch.mirrored;
            glFrontFace(mirrored ? GL_CW : GL_CCW);
        }
        glUniform4fv(surface->uvTransform, 1, &look.uvTransform.x);
        glUniform1f(surface->gloss, look.gloss);
        glUniform3fv(surface->emission, 1, &look.emission.x);
        glBindVertexArray(mesh->vao);
        pointInstances(instanceVbo_, batch.first);
        glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.count));
        ++stats.drawCalls;
        stats.items += static_cast<int>(batch.count);
        stats.triangles += static_cast<std::int64_t>(mesh->indexCount / 3) * batch.count;
    }
}

}  // namespace app
