/*
 * Keeps track of which cameras can draw and converts between world points, screen pixels and rays.
 * Cameras join a per-world list when enabled and leave it when disabled; main and allCameras read
 * that list. For the conversions, pixelRect gives the drawn area, aspect its shape, and
 * projectionMatrix joins that shape with the planes from sanePlanes. WorldToScreenPoint and
 * ScreenPointToRay use the same matrices in opposite directions, so a change to either matrix
 * affects both.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Reflect.h"

namespace engine {

const EnumTable& hrEnumTable(CameraClearFlags*) {
    static const EnumTable t{{"Skybox", 1}, {"SolidColor", 2}, {"Depth", 3}, {"Nothing", 4}};
    return t;
}

HR_REGISTER_TYPE(Camera, [](auto& t) {
    t.field("fieldOfView", &Camera::fieldOfView);
    t.field("nearClipPlane", &Camera::nearClipPlane);
    t.field("farClipPlane", &Camera::farClipPlane);
    t.field("depth", &Camera::depth);
    t.field("rect", &Camera::rect);
    t.field("clearFlags", &Camera::clearFlags);
    t.field("backgroundColor", &Camera::backgroundColor);
    t.field("cullingMask", &Camera::cullingMask);
});

namespace {

// The enabled cameras of a world, in the order they were made.
class CameraList : public WorldSystem {
public:
    explicit CameraList(World&) {}
    std::vector<Handle<Camera>> cameras;
};

// Handles that lead to no camera are skipped. Sorting by instance id matters because a camera
// switched off and on again moves to the end of the list, yet must keep its place in the result.
std::vector<Camera*> enabledCameras(const World& world) {
    std::vector<Camera*> out;
    if (const CameraList* list = world.findSystem<CameraList>())
        for (const auto& h : list->cameras)
            if (Camera* c = h.get(); c && c->isActiveAndEnabled()) out.push_back(c);
    std::sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->instanceId() < b->instanceId(); });
    return out;
}

}  // namespace

void Camera::OnEnable() {
    auto& list = world().system<CameraList>().cameras;
    if (std::find(list.begin(), list.end(), this) == list.end()) list.emplace_back(this);
}

void Camera::OnDisable() {
    if (CameraList* list = world().findSystem<CameraList>())
        std::erase_if(list->cameras, [this](const Handle<Camera>& h) { return !h || h.get() == this; });
}

glm::vec2 currentScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

bool Camera::setLayerCullDistances(std::span<const float> distances) {
    if (distances.size() != static_cast<std::size_t>(kLayerCount)) {
        Log::errorf("camera '{}': {} layer cull distances refused; a camera takes exactly {}", gameObject().name(),
                    distances.size(), kLayerCount);
        return false;
    }
    std::copy(distances.begin(), distances.end(), layerCullDistances.begin());
    return true;
}

float Camera::cullDistanceForLayer(int layer) const {
    const float far = sanePlanes().farZ;
    if (layer < 0 || layer >= kLayerCount) return far;
    const float d = layerCullDistances[static_cast<std::size_t>(layer)];
    // With a far plane of 1000, an entry of 250 gives 250 and one of 5000 gives 1000; zero, a
    // negative number or NaN gives 1000.
    return d > 0.0f ? std::min(d, far) : far;
}

bool Camera::drawsLayer(int layer) const {
    // The range check comes first because shifting by a negative or too large count is undefined.
    // A mask of 5 (binary 101) draws layers 0 and 2 but not 1.
    return layer >= 0 && layer < kLayerCount && (static_cast<unsigned>(cullingMask) >> layer) & 1u;
}

Camera* Camera::main() {
    World* w = World::currentOrNull();
    return w ? main(*w) : nullptr;
}

Camera* Camera::main(const World& world) {
    for (Camera* c : enabledCameras(world))
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    World* w = World::currentOrNull();
    return w ? allCameras(*w) : std::vector<Camera*>{};
}

std::vector<Camera*> Camera::allCameras(const World& world) {
    std::vector<Camera*> out = enabledCameras(world);
    // The input is in id order already, and a stable sort keeps that order among equal depths.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera::Planes Camera::sanePlanes() const {
    Planes p{fieldOfView, nearClipPlane, farClipPlane};
    const bool fovOk = std::isfinite(p.fov) && p.fov > 0.0f && p.fov < 180.0f;
    const bool nearOk = std::isfinite(p.nearZ) && p.nearZ > 0.0f;
    if (!fovOk) p.fov = 60.0f;
    if (!nearOk) p.nearZ = 0.01f;
    // Far is compared with near after near's own repair, so near < far holds in the result. Near 5
    // with far 2 gives 5 and 1005; near -1 with far 0.005 gives 0.01 and 1000.01.
    const bool farOk = std::isfinite(p.farZ) && p.farZ > p.nearZ;
    if (!farOk) p.farZ = p.nearZ + 1000.0f;
    if ((!fovOk || !nearOk || !farOk) && !reportedPlanes_) {
        reportedPlanes_ = true;
        Log::errorf(
            "camera '{}': field of view {} / near {} / far {} can't be drawn (0 < fov < 180, 0 < near < far); "
            "drawing with {} / {} / {}",
            gameObject().name(), fieldOfView, nearClipPlane, farClipPlane, p.fov, p.nearZ, p.farZ);
    }
    return p;
}

glm::vec4 Camera::pixelRect(const glm::vec2& screen) const {
    // Both corners are clamped, not the size, so a rect hanging off the screen is cut at the edge.
    // On an 800 pixel wide screen, x 0.5 with width 1 gives corners 0.5 and 1, so 400 pixels
    // starting at 400.
    const glm::vec2 lo = glm::clamp(glm::vec2(rect.x, rect.y), 0.0f, 1.0f);
    const glm::vec2 hi = glm::clamp(glm::vec2(rect.x + rect.z, rect.y + rect.w), 0.0f, 1.0f);
    return {lo.x * screen.x, lo.y * screen.y, std::max(hi.x - lo.x, 0.0f) * screen.x,
            std::max(hi.y - lo.y, 0.0f) * screen.y};
}

float Camera::aspect(const glm::vec2& screen) const {
    const glm::vec4 r = pixelRect(screen);
    return r.w > 0.0f && r.z > 0.0f ? r.z / r.w : 1.0f;
}

glm::mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    // The flip is leftmost so that it applies last, after the point is in camera space: a point 5
    // units ahead has z 5 there and -5 in eye space. The transform's scale is left out, so it
    // can't stretch the view.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix(float aspectRatio) const {
    const Planes p = sanePlanes();
    if (!(aspectRatio > 0.0f) || !std::isfinite(aspectRatio)) aspectRatio = 1.0f;
    return glm::perspective(glm::radians(p.fov), aspectRatio, p.nearZ, p.farZ);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, const glm::vec2& screen) const {
    const glm::vec4 clip = projectionMatrix(screen) * viewMatrix() * glm::vec4(world, 1.0f);
    // clip.w is the distance ahead of the camera, so it is near zero for points level with it and
    // the division needs a floor. Behind the camera it is negative and x and y come out mirrored;
    // callers must check the sign of z.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    const glm::vec4 r = pixelRect(screen);
    const float ahead = glm::dot(world - transform().position(), transform().forward());
    return {r.x + (ndc.x * 0.5f + 0.5f) * r.z, r.y + (ndc.y * 0.5f + 0.5f) * r.w, ahead};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return WorldToScreenPoint(world, currentScreenSize());
}

Ray Camera::ScreenPointToRay(const glm::vec2& point, const glm::vec2& screen) const {
    const glm::vec4 r = pixelRect(screen);
    const glm::vec2 ndc{r.z > 0 ? (point.x - r.x) / r.z * 2.0f - 1.0f : 0.0f,
                        r.w > 0 ? (point.y - r.y) / r.w * 2.0f - 1.0f : 0.0f};
    const glm::mat4 inv = glm::inverse(projectionMatrix(screen) * viewMatrix());
    // The pixel is taken back to world space at both ends of the depth range, -1 for near and 1
    // for far. Dividing by w undoes the perspective, and the line between the two points gives the
    // direction.
    glm::vec4 nearP = inv * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farP = inv * glm::vec4(ndc, 1.0f, 1.0f);
    nearP /= nearP.w;
    farP /= farP.w;
    return {glm::vec3(nearP), glm::normalize(glm::vec3(farP - nearP))};
}

Ray Camera::ScreenPointToRay(const glm::vec2& point) const { return ScreenPointToRay(point, currentScreenSize()); }

}  // namespace engine
