#pragma once
// A camera: what part of the world is drawn into which part of the screen.
//
// Axes: the engine's world has +X right, +Y up and +Z forward, and a camera
// looks along its transform's +Z. viewMatrix() turns world points into GL's
// right-handed eye space (camera looking down -Z, the z axis flipped), and
// projectionMatrix() is GL's usual perspective (clip z -1..1), so the GL
// renderer uses both as they are. Screen points are in pixels of the
// rendering resolution with the origin at the bottom-left corner and y up.
#include <array>
#include <glm/glm.hpp>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class World;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
// Scene files may name the values.
const std::vector<std::pair<std::string, int>>& hrEnumTable(CameraClearFlags*);

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    static constexpr int kLayerCount = 32;

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Cameras draw in rising depth order; later ones draw over earlier ones.
    float depth = 0.0f;
    // Part of the screen drawn into: x, y, width, height as fractions of it.
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // One bit per layer; objects on layers whose bit is clear are not drawn.
    int cullingMask = -1;
    // Per-layer view distance; 0 uses the far clip plane, and nothing is drawn
    // beyond the far clip plane whatever the entry says.
    std::array<float, kLayerCount> layerCullDistances{};

    // Takes exactly 32 distances, one per layer; any other count is refused
    // with a log line.
    bool setLayerCullDistances(std::span<const float> distances);
    float cullDistanceForLayer(int layer) const;
    bool drawsLayer(int layer) const;

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main();
    static Camera* main(const World& world);
    // Enabled cameras on active objects, by rising depth (creation order on ties).
    static std::vector<Camera*> allCameras();
    static std::vector<Camera*> allCameras(const World& world);

    // The drawn part of a screen in pixels: x, y, width, height.
    glm::vec4 pixelRect(const glm::vec2& screen) const;
    float aspect(const glm::vec2& screen) const;

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;
    glm::mat4 projectionMatrix(const glm::vec2& screen) const { return projectionMatrix(aspect(screen)); }

    // x, y in screen pixels; z is the distance in front of the camera in
    // world units (negative behind it). Without a screen size the current
    // rendering resolution is used.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world, const glm::vec2& screen) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The ray from the near plane through a screen point.
    Ray ScreenPointToRay(const glm::vec2& point, const glm::vec2& screen) const;
    Ray ScreenPointToRay(const glm::vec2& point) const;

    // Cameras keep a list of themselves while enabled, so finding the main
    // camera costs nothing however big the scene.
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Planes {
        float fov, nearZ, farZ;
    };
    Planes sanePlanes() const;
    mutable bool reportedPlanes_ = false;
};

// The current rendering resolution (Screen::width() x Screen::height()).
glm::vec2 currentScreenSize();

}  // namespace engine
