#pragma once
// What one camera sees in a frame, gathered for the renderer: the view, the
// lights and every renderer that passes culling, with its world matrix. The
// GL renderer draws from it; the null renderer and tests only read it.
//
// A renderer is drawn when its object is active, it is enabled, its
// MeshFilter has a mesh, the camera's culling mask has the object's layer,
// and its bounding sphere reaches into the view: inside the frustum and no
// further ahead than the layer's cull distance (or the far clip plane).
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class GameObject;
class MeshRenderer;
class World;

struct DrawItem {
    const GameObject* object = nullptr;
    const MeshRenderer* renderer = nullptr;
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};             // the renderer's override or the material's colour
    const Texture* texture = nullptr;  // the material's main texture, or null
    float depth = 0.0f;                // distance of the bounds' centre ahead of the camera
    int layer = 0;
    bool castShadows = true;
};

struct LightItem {
    LightType type = LightType::Directional;
    glm::vec3 position{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // where the light shines
    glm::vec3 color{1.0f};                  // colour times intensity
    float range = 10.0f;
    bool shadows = false;
};

struct RenderView {
    const Camera* camera = nullptr;
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec4 viewport{0.0f};  // pixels: x, y, width, height
    glm::vec3 position{0.0f};
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    glm::vec4 background{0.0f};
};

struct CullStats {
    int considered = 0;  // enabled renderers with a mesh on active objects
    int outsideMask = 0;
    int beyondDistance = 0;  // past the layer's cull distance or the far plane
    int outsideFrustum = 0;
};

struct RenderScene {
    RenderView view;
    std::vector<DrawItem> items;
    std::vector<LightItem> lights;
    const Material* skybox = nullptr;
    glm::vec3 ambient{0.0f};
    CullStats stats;
};

// Fills `out` (its storage is reused) with what `camera` sees on a screen of
// `screen` pixels.
void buildRenderScene(World& world, const Camera& camera, const glm::vec2& screen, RenderScene& out);
RenderScene buildRenderScene(World& world, const Camera& camera, const glm::vec2& screen);

}  // namespace engine
