// The stunt autoplay reads a course's route from its "Route" children,
// named "NN@SPEED": the points in order, in world coordinates, with their
// speeds (a name without one keeps the careful default).
#include "app/autoplay/StuntPilot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

TEST(StuntRoute, PointsComeInOrderWithTheirSpeeds) {
    engine::World world;
    engine::GameObject& course = world.createObject("Level3(Clone)");
    course.transform().setPosition({1500.0f, 0.0f, 0.0f});
    world.createObject("Decor", &course.transform());
    engine::GameObject& route = world.createObject("Route", &course.transform());
    const char* names[] = {"00@12", "01@20.5", "02", "03@x"};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& p = world.createObject(names[i], &route.transform());
        p.transform().setLocalPosition({0.0f, 40.0f, 10.0f * static_cast<float>(i)});
    }
    const std::vector<app::RoutePoint> points = app::courseRoute(course);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_FLOAT_EQ(points[0].speed, 12.0f);
    EXPECT_FLOAT_EQ(points[1].speed, 20.5f);
    EXPECT_FLOAT_EQ(points[2].speed, 10.0f);
    EXPECT_FLOAT_EQ(points[3].speed, 10.0f);
    EXPECT_FLOAT_EQ(points[3].at.x, 1500.0f);
    EXPECT_FLOAT_EQ(points[3].at.z, 30.0f);

    engine::GameObject& bare = world.createObject("NoRoute");
    EXPECT_TRUE(app::courseRoute(bare).empty());
}
