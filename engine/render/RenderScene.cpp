/*
 * Collects what one camera sees into a RenderScene: view data, environment, lights and the mesh
 * items that survive culling. Each renderer passes the layer mask, then the distance test, then
 * the frustum test, cheapest first, using one world-space bounding sphere. The result holds raw
 * pointers into the world and its assets, so it is valid only while those live.
 */
#include "engine/render/RenderScene.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

template <typename T>
T* componentOf(const GameObject& go) {
    const TypeInfo& want = typeInfoOf<T>();
    // Takes the first live match, derived types included. Whether the component is enabled isn't
    // asked.
    for (const auto& c : go.components())
        if (c->type() && c->type()->isA(want) && !c->destroyed()) return static_cast<T*>(c.get());
    return nullptr;
}

// The side planes and the near plane of a view-projection matrix, each
// facing into the frustum with a unit normal. The far side is left to the
// cull distances.
std::array<glm::vec4, 5> frustumPlanes(const glm::mat4& m) {
    // glm stores columns, so a row is gathered across all four. A point is inside when -w <= x <=
    // w, so row 3 plus row 0 is the left plane; the near plane likewise relies on GL's z >= -w.
    const auto row = [&](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    std::array<glm::vec4, 5> planes{row(3) + row(0), row(3) - row(0), row(3) + row(1), row(3) - row(1),
                                    row(3) + row(2)};
    // Dividing all four parts by the normal's length makes the plane equation give world units,
    // comparable with a radius.
    for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
    return planes;
}

}  // namespace

void buildRenderScene(World& world, const Camera& camera, const glm::vec2& screen, RenderScene& out) {
    // Clearing keeps the vectors' capacity, so a scene reused each frame saves allocations.
    out.items.clear();
    out.lights.clear();
    out.stats = {};

    const Transform& ct = camera.transform();
    RenderView& v = out.view;
    v.camera = &camera;
    v.view = camera.viewMatrix();
    v.projection = camera.projectionMatrix(screen);
    v.viewport = camera.pixelRect(screen);
    v.position = ct.position();
    v.clearFlags = camera.clearFlags;
    v.background = camera.backgroundColor;
    const glm::vec3 forward = ct.forward();
    const std::array<glm::vec4, 5> planes = frustumPlanes(v.projection * v.view);

    if (RenderSystem* rs = world.findSystem<RenderSystem>()) {
        out.skybox = rs->settings().skybox.get();
        out.ambient = rs->settings().ambientLight;
    } else {
        out.skybox = nullptr;
        out.ambient = RenderSettings{}.ambientLight;
    }

    // Lights aren't culled: each active one is passed on, its colour multiplied by intensity and
    // its alpha dropped.
    for (Component* comp : world.componentsOfType<Light>()) {
        if (comp->destroyed() || !comp->isActiveAndEnabled()) continue;
        const auto& light = static_cast<const Light&>(*comp);
        const Transform& lt = comp->transform();
        out.lights.push_back({light.type, lt.position(), lt.forward(), glm::vec3(light.color) * light.intensity,
                              light.range, light.shadows});
    }
    for (Component* comp : world.componentsOfType<MeshRenderer>()) {
        if (comp->destroyed() || !comp->isActiveAndEnabled()) continue;
        GameObject* go = &comp->gameObject();
        const auto& renderer = static_cast<const MeshRenderer&>(*comp);
        const MeshFilter* filter = componentOf<MeshFilter>(*go);
        if (!filter || !filter->mesh) continue;
        // Counted only once a mesh is found, so considered equals the items plus the three
        // rejection counts.
        ++out.stats.considered;

        const int layer = go->layer();
        if (!camera.drawsLayer(layer)) {
            ++out.stats.outsideMask;
            continue;
        }
        const Mesh& mesh = *filter->mesh;
        const glm::mat4 model = go->transform().localToWorldMatrix();
        const glm::vec3 centre = glm::vec3(model * glm::vec4(mesh.boundsCenter(), 1.0f));
        // The largest axis scale keeps the sphere around a stretched mesh: a unit box scaled (1,
        // 3, 1) gets radius 0.866 * 3, about 2.6.
        const float scale = std::max(
            {glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
        const float radius = mesh.boundingRadius() * scale;
        const float depth = glm::dot(centre - v.position, forward);
        // Depth is measured along the view direction, to the sphere's near side: at depth 105 with
        // limit 100, radius 2 is dropped and radius 6 stays.
        if (depth - radius > camera.cullDistanceForLayer(layer)) {
            ++out.stats.beyondDistance;
            continue;
        }
        bool inside = true;
        for (const glm::vec4& p : planes)
            if (glm::dot(glm::vec3(p), centre) + p.w < -radius) {
                inside = false;
                break;
            }
        if (!inside) {
            ++out.stats.outsideFrustum;
            continue;
        }
        const Material& material = renderer.sharedMaterial();
        out.items.push_back({go, &renderer, &mesh, &material, model, renderer.drawColor(),
                             material.mainTexture().get(), depth, layer, renderer.castShadows});
    }
}

RenderScene buildRenderScene(World& world, const Camera& camera, const glm::vec2& screen) {
    RenderScene scene;
    buildRenderScene(world, camera, screen, scene);
    return scene;
}

}  // namespace engine
