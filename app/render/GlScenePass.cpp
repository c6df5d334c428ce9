/*
 * Draws one camera's view into the bound target, with a surface program built on demand for each
 * mix of lights and material traits. draw() drives the rest: it clears, sorts the items into
 * batches, picks the lights, splits the batches by what their items need and uploads one record
 * per instance. Then come the UI's near depth, the opaque batches, the sky and the blended
 * batches. The steps share drawn_, batches_, parts_ and lights_, so their order matters: the split
 * reads the chosen lights and reorders drawn_, and the upload copies that final order.
 */
#include "app/render/GlScenePass.h"

#include <algorithm>
#include <cmath>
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

// Needs the mesh's vertex array and the instance buffer bound, as GL stores both the pointer and
// its buffer in the vertex array. `offset` is in bytes; the divisor of 1 steps the attribute once
// per instance instead of per vertex.
void pointInstanceAttribute(GLuint location, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(InstanceRecord), reinterpret_cast<void*>(offset));
    glVertexAttribDivisor(location, 1);
}

// Points the bound vertex array's instance attributes at the records from `first` on.
void pointInstances(GLuint buffer, std::uint32_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // GL 3.3 has no draw call that takes a first instance, so the start goes into the offsets:
    // with first = 10, instance 0 reads the eleventh record.
    const std::size_t base = first * sizeof(InstanceRecord);
    // A matrix attribute takes one location per column: 3 to 6 for the model, 7 to 9 for the
    // normals, then 10 for the colour. These must match the layout in kSurfaceVertex.
    for (GLuint c = 0; c < 4; ++c)
        pointInstanceAttribute(3 + c, 4, base + offsetof(InstanceRecord, model) + c * sizeof(glm::vec4));
    for (GLuint c = 0; c < 3; ++c)
        pointInstanceAttribute(7 + c, 3, base + offsetof(InstanceRecord, normalMatrix) + c * sizeof(glm::vec3));
    pointInstanceAttribute(10, 4, base + offsetof(InstanceRecord, color));
}

}  // namespace

// The sky program is built up front because ready() tests it, and draw() does nothing without it.
// skyVao_ stays without attributes: the core profile wants a vertex array bound even though the
// sky's corners come from gl_VertexID.
GlScenePass::GlScenePass(GlMeshCache& meshes, GlTextureCache& textures) : meshes_(meshes), textures_(textures) {
    sky_.build("sky", glsl::kSkyVertex, glsl::kSkyFragment);
    glGenVertexArrays(1, &skyVao_);
    glGenBuffers(1, &instanceVbo_);
}

// Finds the program for this mix, building it on first use. The result may be invalid, so callers
// check shader.valid().
GlScenePass::Surface& GlScenePass::surfaceFor(int suns, int points, SurfaceKind kind) {
    // Unlit surfaces take no light: one program each, whatever the lights.
    if (!kind.lit) suns = points = 0, kind.shiny = kind.flatNormals = false;
    // Lights and traits pack into one unique index, which holds only while points stays below 5.
    // One sun, two points, lit, textured and fogged: 1 * 5 + 2 = 7, then the bits 10110 give 7 *
    // 32 + 22 = 246. The largest is 14 * 32 + 31 = 479.
    std::size_t index = static_cast<std::size_t>(suns * 5 + points);
    for (const bool bit : {kind.lit, kind.shiny, kind.textured, kind.fog, kind.flatNormals})
        index = index * 2 + (bit ? 1 : 0);
    // Growing the vector moves the pointers, not the surfaces, so a Surface held by a caller stays
    // valid.
    if (surfaces_.size() <= index) surfaces_.resize(index + 1);
    if (!surfaces_[index]) {
        auto made = std::make_unique<Surface>();
        // Matte surfaces under suns alone are lit at their corners.
        const bool vertexLight = kind.lit && !kind.shiny && points == 0;
        const auto flag = [](const char* name, bool on) { return std::string("#define ") + name + (on ? " 1\n" : " 0\n"); };
        const std::string defines = "#define SUN_COUNT " + std::to_string(suns) + "\n#define POINT_COUNT " +
                                    std::to_string(points) + "\n" + flag("LIT", kind.lit) + flag("SHINY", kind.shiny) +
                                    flag("TEXTURED", kind.textured) + flag("FOG", kind.fog) +
                                    flag("FLAT_NORMALS", kind.flatNormals) + flag("VERTEX_LIGHT", vertexLight);
        const auto withDefines = [&defines](std::string source) {
            // GLSL wants #version before anything else, so the defines go in just after the first
            // line break.
            source.insert(source.find('\n') + 1, defines);
            return source;
        };
        const std::string vertex = withDefines(glsl::kSurfaceVertex);
        const std::string fragment = withDefines(glsl::kSurfaceFragment);
        made->shader.build("surface", vertex.c_str(), fragment.c_str());
        made->uvTransform = made->shader.location("uUvTransform");
        made->shine = made->shader.location("uShine");
        made->emission = made->shader.location("uEmission");
        // Stored even when the build failed, so a broken program is not compiled again for every
        // batch.
        surfaces_[index] = std::move(made);
    }
    return *surfaces_[index];
}

// Needs the GL context current. The occluder objects exist only once setOccluders() has been given
// a rectangle.
GlScenePass::~GlScenePass() {
    if (occluderVbo_) glDeleteBuffers(1, &occluderVbo_);
    if (occluderVao_) glDeleteVertexArrays(1, &occluderVao_);
    if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
    if (skyVao_) glDeleteVertexArrays(1, &skyVao_);
}

// Relies on draw() having set the scissor, which keeps glClear inside this camera's viewport, and
// on the colour and depth masks being on, since glClear obeys them too.
void GlScenePass::clear(const engine::RenderScene& scene) {
    const engine::RenderView& v = scene.view;
    // A camera that asks for a skybox in a scene without one gets its background colour, and no
    // sky is drawn later.
    const bool skybox = v.clearFlags == engine::CameraClearFlags::Skybox && scene.skybox;
    fogColor_ = glm::vec3(v.background);
    SkyColors sky;
    if (skybox) {
        sky = skyColors(*scene.skybox);
        // With a sky, far things fade into its horizon rather than into the background colour.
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
    // The sky's corners lie at depth 1, the same as a cleared pixel, so GL_LESS would reject it
    // everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    // The last opaque batch may have been mirrored and left GL_CW as the front face, which would
    // cull the sky's counter-clockwise triangle.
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

// Replaces the earlier rectangles, and they stay in force for each later draw() until the next
// call. An empty list turns occlusion off.
void GlScenePass::setOccluders(std::span<const engine::UIRect> rects, glm::vec2 screen) {
    occluderVertices_ = 0;
    if (rects.empty()) return;
    if (!occluderBuilt_) {
        // Set before the build, so a failed program is not tried again every frame.
        occluderBuilt_ = true;
        occluder_.build("ui occluder", glsl::kUiOccluderVertex, glsl::kDepthOnlyFragment);
        glGenVertexArrays(1, &occluderVao_);
        glGenBuffers(1, &occluderVbo_);
        glBindVertexArray(occluderVao_);
        glBindBuffer(GL_ARRAY_BUFFER, occluderVbo_);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
        glBindVertexArray(0);
    }
    if (!occluder_.valid()) return;
    std::vector<glm::vec2> corners;
    corners.reserve(rects.size() * 6);
    for (const engine::UIRect& r : rects) {
        // A hair inside the rectangle: a pixel on its very edge is shaded
        // rather than risk a hole beside it.
        const glm::vec2 a = r.min + 1.0f / 64.0f, b = r.max - 1.0f / 64.0f;
        // A rectangle 1/32 of a pixel or less across turns inside out or vanishes when shrunk.
        // Writing the test as a negation also drops NaN corners.
        if (!(a.x < b.x && a.y < b.y)) continue;
        corners.insert(corners.end(), {a, {b.x, a.y}, b, a, b, {a.x, b.y}});
    }
    glBindBuffer(GL_ARRAY_BUFFER, occluderVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(glm::vec2)), corners.data(),
                 GL_STREAM_DRAW);
    occluderVertices_ = static_cast<GLsizei>(corners.size());
    occluderScreen_ = screen;
}

// Writes the nearest depth under the rectangles, so the surfaces and the sky that follow fail
// their depth test there.
void GlScenePass::drawOccluders() {
    if (occluderVertices_ == 0) return;
    occluder_.use();
    occluder_.set("uScreen", occluderScreen_);
    // The rectangles are in pixels of the whole frame, so the viewport covers all of it while the
    // scissor still keeps the writes to this camera. draw() puts the camera's viewport back
    // afterwards.
    glViewport(0, 0, static_cast<GLsizei>(occluderScreen_.x), static_cast<GLsizei>(occluderScreen_.y));
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDisable(GL_CULL_FACE);
    // GL writes no depth while the test is off, so it is enabled and set to pass whatever is
    // there.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    glBindVertexArray(occluderVao_);
    glDrawArrays(GL_TRIANGLES, 0, occluderVertices_);
    // Without this, later draws and clears would write no colour.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Chooses the lights for the whole camera: up to two suns by strength and four others by reach.
// They are not chosen per item.
void GlScenePass::setLights(const engine::RenderScene& scene) {
    std::vector<const engine::LightItem*> suns, points;
    for (const engine::LightItem& l : scene.lights)
        (l.type == engine::LightType::Directional ? suns : points).push_back(&l);
    // A scene with point lights alone gets no default sun.
    if (scene.lights.empty()) suns.push_back(&kDefaultSun);
    const auto strength = [](const engine::LightItem* l) { return l->color.x + l->color.y + l->color.z; };
    std::stable_sort(suns.begin(), suns.end(), [&](auto* a, auto* b) { return strength(a) > strength(b); });
    const glm::vec3 eye = scene.view.position;
    // Orders by the distance from the eye to the edge of the light's range. A light 10 away with
    // range 8 scores 2 and beats one 5 away with range 1, which scores 4; a negative score means
    // the eye is inside the range.
    std::stable_sort(points.begin(), points.end(), [&](auto* a, auto* b) {
        return glm::length(a->position - eye) - a->range < glm::length(b->position - eye) - b->range;
    });
    // These caps match the shaders' array sizes and keep the index in surfaceFor() unique.
    const int sunCount = static_cast<int>(std::min<std::size_t>(suns.size(), 2));
    const int pointCount = static_cast<int>(std::min<std::size_t>(points.size(), 4));
    // Unused slots stay zero, so the fallback program, which loops over every slot, gets no light
    // from them.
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

GlScenePass::Surface* GlScenePass::useSurface(const engine::RenderScene& scene, int points, SurfaceKind kind) {
    Surface* s = &surfaceFor(lights_.suns, points, kind);
    // The fallback stays correct for simpler surfaces: unused lights are black, zero gloss gives a
    // highlight of zero strength, and the white texture leaves the colour as it is.
    if (!s->shader.valid()) {
        // The full shader does every case of its kind of lighting.
        kind.shiny = kind.textured = kind.fog = true;
        kind.flatNormals = false;
        s = &surfaceFor(2, 4, kind);
    }
    if (!s->shader.valid()) return nullptr;
    GlShader& shader = s->shader;
    shader.use();
    // Uniform values stay with their program, so the settings below are sent once per program and
    // camera. The stamp is at least 1 by the time anything is drawn, so 0 means not yet prepared.
    if (s->preparedFor == cameraStamp_) return s;
    s->preparedFor = cameraStamp_;
    const engine::RenderView& v = scene.view;
    // The whole arrays are sent whatever the program's light counts; GL ignores a missing uniform
    // and elements beyond those the program uses.
    glUniform3fv(shader.location("uLightDirection"), 2, &lights_.dirs[0].x);
    glUniform3fv(shader.location("uLightColor"), 2, &lights_.sunColors[0].x);
    glUniform4fv(shader.location("uPointLight"), 4, &lights_.pointPlaces[0].x);
    glUniform3fv(shader.location("uPointColor"), 4, &lights_.pointColors[0].x);
    shader.set("uViewProjection", v.projection * v.view);
    shader.set("uCameraPosition", v.position);
    shader.set("uAmbient", scene.ambient);
    shader.set("uFogColor", fogColor_);
    // Must use the same far plane and the same default of 1000 as splitByNeeds(), or items could
    // be given a program without fog where fog is due.
    shader.set("uFogRange", fogRange(v.camera ? v.camera->farClipPlane : 1000.0f));
    shader.set("uTexture", 0);
    return s;
}

void GlScenePass::draw(const engine::RenderScene& scene, GlFrameStats& stats) {
    if (!ready()) return;
    const engine::RenderView& v = scene.view;
    // The viewport is x, y, width and height in pixels; one that rounds to nothing is skipped,
    // without a clear or a count in the stats.
    const glm::ivec4 vp = glm::ivec4(glm::round(v.viewport));
    if (vp.z <= 0 || vp.w <= 0) return;
    glViewport(vp.x, vp.y, vp.z, vp.w);
    // The viewport alone does not limit glClear, so the scissor must be on before clear() runs.
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x, vp.y, vp.z, vp.w);
    clear(scene);

    looks_.clear();
    traits_.clear();
    // looks_ runs parallel to scene.items. drawn_ holds indices into both, and a batch's `first`
    // is a position in drawn_.
    for (const engine::DrawItem& item : scene.items) looks_.push_back(traits_.look(item));
    orderDrawItems(scene.items, looks_, opaque_, transparent_);
    drawn_.clear();
    batches_.clear();
    appendDrawBatches(scene.items, looks_, opaque_, drawn_, batches_);
    opaqueBatches_ = batches_.size();
    appendDrawBatches(scene.items, looks_, transparent_, drawn_, batches_);
    setLights(scene);
    splitByNeeds(scene);
    uploadInstances(scene);

    const std::span<const DrawBatch> batches(batches_);
    // The world under opaque UI is never seen: those pixels keep the near depth.
    drawOccluders();
    glViewport(vp.x, vp.y, vp.z, vp.w);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // No depth pass first: with the cheap surface programs, drawing the
    // items' triangles twice costs more than shading what a nearer item
    // later covers (near to far within each batch keeps that small).

    ++cameraStamp_;  // every surface shader takes this camera's settings on its first use
    // uTexture is set to unit 0, so the textures and the sampler must go there.
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, textures_.worldSampler());

    const std::span<const std::uint32_t> parts(parts_);
    drawBatches(scene, batches.first(opaqueBatches_), parts.first(opaqueBatches_ * 4), false, stats);
    drawSky(scene);
    if (batches.size() > opaqueBatches_) {
        glEnable(GL_BLEND);
        // See-through surfaces are still hidden by nearer opaque ones, but with depth writes off
        // they do not hide each other.
        glDepthMask(GL_FALSE);
        drawBatches(scene, batches.subspan(opaqueBatches_), parts.subspan(opaqueBatches_ * 4), true, stats);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    // A mirrored last batch leaves GL_CW behind, so the winding is reset along with the vertex
    // array, sampler and scissor for whoever draws next.
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
    glBindSampler(0, 0);
    glDisable(GL_SCISSOR_TEST);
    ++stats.cameras;
}

// Record i belongs to drawn_[i], which lets a batch's `first` serve as its offset in the buffer.
// Any reordering of drawn_ must come before this.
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


void GlScenePass::splitByNeeds(const engine::RenderScene& scene) {
    parts_.assign(batches_.size() * 4, 0);
    // Only the start of the fog matters here: an item wholly nearer than this has a fog factor of
    // zero.
    const float fogStart = fogRange(scene.view.camera ? scene.view.camera->farClipPlane : 1000.0f).x;
    const glm::vec3 eye = scene.view.position;
    // What an item's bounding sphere reaches: past the fog's start (1), into
    // the range of a point light in use (2). Out of a light's range its
    // light is nothing, and short of the fog there is none.
    const auto needs = [&](std::uint32_t index) {
        const engine::DrawItem& item = scene.items[index];
        const glm::mat3 m(item.model);
        // The longest column is the largest scale along an axis: scales of 1, 2 and 3 turn a
        // bounding radius of 0.5 into 1.5.
        const float scale = std::sqrt(std::max({glm::dot(m[0], m[0]), glm::dot(m[1], m[1]), glm::dot(m[2], m[2])}));
        const glm::vec3 centre = glm::vec3(item.model * glm::vec4(item.mesh->boundsCenter(), 1.0f));
        // The slight padding lets rounding err towards a need that isn't there, which costs a
        // little work, rather than drop fog or light that would show.
        const float radius = item.mesh->boundingRadius() * scale * 1.001f + 0.001f;
        // Tests the sphere's farthest point: a centre 90 away with radius 15 reaches 105, past a
        // fog start of 100.
        int need = glm::length(centre - eye) + radius >= fogStart ? 1 : 0;
        for (int i = 0; i < lights_.points; ++i) {
            const glm::vec4& light = lights_.pointPlaces[i];
            // True when the sphere and the light's range overlap: 10 apart with radius 3 and range
            // 8 gives 10 < 11. The floor of 0.001 is the one the fragment shader puts under the
            // range.
            if (glm::length(centre - glm::vec3(light)) < radius + std::max(light.w, 0.001f) * 1.001f) need |= 2;
        }
        return need;
    };
    for (std::size_t b = 0; b < batches_.size(); ++b) {
        const DrawBatch& batch = batches_[b];
        std::uint32_t* counts = &parts_[b * 4];
        const auto first = drawn_.begin() + batch.first, last = first + batch.count;
        // Sorting a blended batch would break its far-to-near order, so it stays whole. If one
        // item needs fog and another a point light, all is 3 and the full count goes into
        // counts[3].
        if (b >= opaqueBatches_) {
            int all = 0;
            for (auto it = first; it != last; ++it) all |= needs(*it);
            counts[all] = batch.count;
            continue;
        }
        needs_.clear();
        for (auto it = first; it != last; ++it) {
            needs_.push_back({static_cast<std::uint8_t>(needs(*it)), *it});
            ++counts[needs_.back().first];
        }
        // Near to far within each part, as they came.
        std::stable_sort(needs_.begin(), needs_.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        // Writes back over the batch's own stretch of drawn_, leaving its neighbours alone. Items
        // A, B, C with needs 2, 0, 0 become B, C, A with counts 2, 0, 1, 0.
        for (std::size_t i = 0; i < needs_.size(); ++i) first[static_cast<std::ptrdiff_t>(i)] = needs_[i].second;
    }
}

void GlScenePass::drawBatches(const engine::RenderScene& scene, std::span<const DrawBatch> batches,
                              std::span<const std::uint32_t> parts, bool blended, GlFrameStats& stats) {
    // The trackers start at values that match no real state, so the first batch sets its texture,
    // program and, when blended, its blend function.
    GLuint boundTexture = ~0u;
    Surface* surface = nullptr;
    int additive = -1;
    bool mirrored = false;
    glFrontFace(GL_CCW);
    for (std::size_t b = 0; b < batches.size(); ++b) {
        const DrawBatch& batch = batches[b];
        // The first item stands for the whole batch: its mesh and look are used for every
        // instance.
        const std::uint32_t head = drawn_[batch.first];
        const SurfaceLook& look = looks_[head];
        const GlMesh* mesh = meshes_.get(*scene.items[head].mesh);
        // Skipping is harmless to later batches, since each finds its records from its own
        // `first`.
        if (!mesh) continue;
        const GLuint texture = textures_.get(look.texture);

        // Additive surfaces leave the target's alpha untouched, while ordinary ones build up
        // coverage: alpha 0.5 over 0.5 gives 0.75.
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
        // A mirrored object (negative scale) turns its triangles' winding.
        if (batch.mirrored != mirrored) {
            mirrored = batch.mirrored;
            glFrontFace(mirrored ? GL_CW : GL_CCW);
        }
        glBindVertexArray(mesh->vao);
        // Each part of the batch with the program for what its items need.
        std::uint32_t from = 0;
        // Goes through the needs in the order splitByNeeds() sorted them, so `from` lands on the
        // start of each part.
        for (int need = 0; need < 4; ++need) {
            const std::uint32_t count = parts[b * 4 + static_cast<std::size_t>(need)];
            if (count == 0) continue;
            SurfaceKind kind;
            kind.lit = look.lit;
            kind.shiny = look.gloss > 0.0f;
            kind.textured = texture != textures_.white();
            kind.fog = (need & 1) != 0;
            kind.flatNormals = mesh->flatNormals;
            const int points = (need & 2) != 0 ? lights_.points : 0;
            Surface* wanted = &surfaceFor(lights_.suns, points, kind);
            // After a fallback this differs every time, as the wanted program is not the one in
            // use; useSurface() then repeats only the lookup and the bind.
            if (wanted != surface) {
                surface = useSurface(scene, points, kind);
                // With neither the wanted program nor the full one valid, the rest of this call's
                // batches are dropped.
                if (!surface) return;
            }
            glUniform4fv(surface->uvTransform, 1, &look.uvTransform.x);
            // The shader raises to the power 32 * x: a gloss of 0.5 gives 52 / 32 = 1.625, so a
            // power of 52, at strength 0.3.
            const glm::vec2 shine{(8.0f + 88.0f * look.gloss) / 32.0f, look.gloss * 0.6f};
            glUniform2fv(surface->shine, 1, &shine.x);
            glUniform3fv(surface->emission, 1, &look.emission.x);
            // Changes the mesh's own vertex array, so it must follow the bind above and be redone
            // for each part.
            pointInstances(instanceVbo_, batch.first + from);
            glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(count));
            from += count;
            ++stats.drawCalls;
        }
        stats.items += static_cast<int>(batch.count);
        // Widened to 64 bits before multiplying, so a large mesh with many instances does not
        // overflow.
        stats.triangles += static_cast<std::int64_t>(mesh->indexCount / 3) * batch.count;
    }
}

}  // namespace app
