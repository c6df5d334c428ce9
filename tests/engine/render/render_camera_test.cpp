// Cameras: the main camera and the drawing order, view and projection in GL's
// eye space, screen points and rays, viewports and per-layer distances.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

// Cameras are placed in a fresh World for each test, and their answers are compared with numbers
// worked out by hand for this screen size. The size is passed with every call that needs it, so no
// window has to exist. World points go through the view into screen space, and screen points go
// back as rays, which lets one direction check the other. Bad settings are refused or replaced and
// leave a line in the shared log, which is cleared before it is examined.
const glm::vec2 kScreen{1280, 720};

void expectNear(glm::vec3 got, glm::vec3 want, const char* what, float eps = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, eps) << what;
    EXPECT_NEAR(got.y, want.y, eps) << what;
    EXPECT_NEAR(got.z, want.z, eps) << what;
}

}  // namespace

TEST(CameraLookup, MainIsTheFirstEnabledMainCameraAndAllAreByDepth) {
    World world;
    EXPECT_EQ(Camera::main(world), nullptr);
    // Created first and tagged, so only its being disabled keeps it from being chosen as the main
    // camera.
    Camera& off = *world.createObject("Off").AddComponent<Camera>();
    off.gameObject().setTag("MainCamera");
    off.setEnabled(false);
    Camera& untagged = *world.createObject("Overlay").AddComponent<Camera>();
    untagged.depth = 5;
    Camera& main = *world.createObject("Main").AddComponent<Camera>();
    main.gameObject().setTag("MainCamera");
    main.depth = -1;

    EXPECT_EQ(Camera::main(world), &main);
    // Sorted by depth, -1 before 5, against the order of creation; the disabled camera is left
    // out.
    EXPECT_EQ(Camera::allCameras(world), (std::vector<Camera*>{&main, &untagged}));
    // The lookup without an argument searches the current world, so this has to come first.
    world.makeCurrent();
    EXPECT_EQ(Camera::main(), &main);
}

TEST(CameraMatrices, ViewLooksDownMinusZAndScreenPointsFollowTheEngineAxes) {
    World world;
    GameObject& go = world.createObject("Cam");
    go.transform().setPosition({1, 2, 3});
    go.transform().setEulerAngles({0, 90, 0});  // turned to look along +X
    const Camera& cam = *go.AddComponent<Camera>();
    const glm::vec3 ahead = glm::vec3(1, 2, 3) + glm::vec3(10, 0, 0);

    const glm::mat4 view = cam.viewMatrix();
    expectNear(glm::vec3(view * glm::vec4(1, 2, 3, 1)), {0, 0, 0}, "the camera sits at the eye");
    expectNear(glm::vec3(view * glm::vec4(ahead, 1)), {0, 0, -10}, "ahead is GL's -Z");
    // A rotation alone has determinant +1; flipping one axis makes it -1.
    EXPECT_NEAR(glm::determinant(glm::mat3(view)), -1.0f, 1e-4) << "the z flip turns the engine's axes into GL's";

    // z is the distance ahead of the camera in world units, 10 here, and not a depth buffer value.
    expectNear(cam.WorldToScreenPoint(ahead, kScreen), {640, 360, 10}, "ahead is the screen's centre");
    const glm::vec3 up = cam.WorldToScreenPoint(ahead + glm::vec3(0, 1, 0), kScreen);
    const glm::vec3 right = cam.WorldToScreenPoint(ahead + cam.transform().right(), kScreen);
    EXPECT_GT(up.y, 360.0f) << "world up is screen up";
    EXPECT_GT(right.x, 640.0f) << "the camera's right is screen right";
    // A negative z is how a caller tells a point behind the camera, whose x and y may still look
    // valid.
    EXPECT_LT(cam.WorldToScreenPoint(glm::vec3(1, 2, 3) - glm::vec3(10, 0, 0), kScreen).z, 0.0f) << "behind";

    // A ray through a pixel comes back to that pixel.
    const Ray centre = cam.ScreenPointToRay({640, 360}, kScreen);
    expectNear(centre.direction, {1, 0, 0}, "the centre ray is forward");
    // The camera stands at x = 1 and its near plane is 0.3 away, so the ray begins at 1.3.
    expectNear(centre.origin, glm::vec3(1.3f, 2, 3), "it starts on the near plane");
    const Ray corner = cam.ScreenPointToRay({100, 600}, kScreen);
    // Any distance along the ray must project to the same pixel; 25 is just one of them.
    const glm::vec3 back = cam.WorldToScreenPoint(corner.GetPoint(25.0f), kScreen);
    EXPECT_NEAR(back.x, 100.0f, 1e-2);
    EXPECT_NEAR(back.y, 600.0f, 1e-2);
}

TEST(CameraViewport, RectAndAspectFollowThePartOfTheScreenDrawnInto) {
    World world;
    Camera& cam = *world.createObject("Cam").AddComponent<Camera>();
    cam.rect = {0.5f, 0.0f, 0.5f, 1.0f};
    // The rect is a fraction of the screen as x, y, width and height: 0.5 * 1280 = 640 for both
    // the offset and the width.
    EXPECT_EQ(cam.pixelRect(kScreen), glm::vec4(640, 0, 640, 720));
    EXPECT_FLOAT_EQ(cam.aspect(kScreen), 640.0f / 720.0f);
    // The offset counts: 640 + 640 / 2 = 960, not the middle of the whole screen.
    expectNear(cam.WorldToScreenPoint({0, 0, 10}, kScreen), {960, 360, 10}, "the centre of the right half");
}

TEST(CameraCulling, LayerDistancesTakeExactly32AndNeverReachPastTheFarPlane) {
    World world;
    Camera& cam = *world.createObject("Cam").AddComponent<Camera>();
    cam.farClipPlane = 200.0f;
    Log::clear();
    const std::array<float, 3> few{1, 2, 3};
    EXPECT_FALSE(cam.setLayerCullDistances(few));
    EXPECT_TRUE(Log::contains("exactly 32"));

    std::array<float, 32> d{};
    d[4] = 50.0f;
    // Past the far plane at 200, so it must be cut back to 200.
    d[5] = 5000.0f;
    ASSERT_TRUE(cam.setLayerCullDistances(d));
    EXPECT_EQ(cam.cullDistanceForLayer(0), 200.0f) << "0 uses the far plane";
    EXPECT_EQ(cam.cullDistanceForLayer(4), 50.0f);
    EXPECT_EQ(cam.cullDistanceForLayer(5), 200.0f);
    cam.cullingMask = 1 << 4;
    EXPECT_TRUE(cam.drawsLayer(4));
    EXPECT_FALSE(cam.drawsLayer(0));
    // Only layers 0 to 31 exist. Shifting a 32-bit mask by 40 is undefined in C++, so the range
    // must be tested before the shift.
    EXPECT_FALSE(cam.drawsLayer(40));
}

TEST(CameraCulling, PlanesThatCantBeDrawnAreReportedOnceAndReplaced) {
    World world;
    Camera& cam = *world.createObject("Broken").AddComponent<Camera>();
    cam.nearClipPlane = 0.0f;
    cam.farClipPlane = -5.0f;
    Log::clear();
    const glm::mat4 p1 = cam.projectionMatrix(kScreen);
    const glm::mat4 p2 = cam.projectionMatrix(kScreen);
    // In glm's column-first order these two elements are the ones made from the near and far
    // planes, where a zero or reversed range would show as infinity or NaN.
    EXPECT_TRUE(std::isfinite(p1[2][2]) && std::isfinite(p2[3][2]));
    // Two calls, one line: a projection is asked for every frame, and the log must not fill up.
    EXPECT_EQ(Log::lines().size(), 1u);
    EXPECT_TRUE(Log::contains("Broken"));
}
