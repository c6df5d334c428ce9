// The window's autoplay drives City levels through the streets: routes over
// the road grid keep to the roads with a waypoint at every corner, and the
// steering driver takes a car along such a route through the real city
// without leaving the road.
#include "app/autoplay/RoadGrid.h"
#include "app/autoplay/RouteDriver.h"
#include "app/autoplay/AutoplaySession.h"
#include "engine/core/Engine.h"
#include "engine/io/SceneFile.h"
#include "engine/physics/Physics.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehiclePresets.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace app;
using namespace engine;
using namespace packages;

namespace {

// A leg lies on one road centre line when it runs along x or z on a line.
bool onOneRoad(const RoadGrid& g, glm::vec2 a, glm::vec2 b) {
    auto isLine = [&](float v, bool alongZ) {
        for (int i = 0; i <= g.blocks; ++i)
            if (std::abs(v - g.line(i, alongZ)) < 1e-3f) return true;
        return false;
    };
    if (std::abs(a.x - b.x) < 1e-3f && isLine(a.x, false)) return true;
    if (std::abs(a.y - b.y) < 1e-3f && isLine(a.y, true)) return true;
    return false;
}

}  // namespace

TEST(AutoplayRoute, RoadsOfTheGridAndWhatLiesBetween) {
    RoadGrid g;  // the city's layout: roads every 40 m from -100 to 100, 10 m wide
    struct Case {
        glm::vec2 p;
        bool road;
    };
    for (const Case& c : {Case{{-100, 0}, true}, Case{{20, 13}, true}, Case{{24.9f, -70}, true}, Case{{0, 0}, false},
                          Case{{40, 40}, false}, Case{{104, 104}, true}, Case{{106, 0}, false}, Case{{-60, 260}, false}})
        EXPECT_EQ(g.onRoad(c.p), c.road) << c.p.x << "," << c.p.y;
    RoadGrid moved;
    moved.centre = {500, -300};
    EXPECT_TRUE(moved.onRoad({520, -300}));
    EXPECT_FALSE(moved.onRoad({20, 0}));
}

TEST(AutoplayRoute, RoutesKeepToTheRoadsWithAWaypointAtEveryCorner) {
    RoadGrid g;
    g.centre = {30, -10};  // anywhere in the world
    struct Case {
        glm::vec2 from, heading, to;
    };
    const glm::vec2 c = g.centre;
    const Case cases[] = {
        {c + glm::vec2(-60, -80), {0, 1}, c + glm::vec2(60, 40)},    // across town
        {c + glm::vec2(-100, -100), {1, 0}, c + glm::vec2(100, 100)}, // corner to corner
        {c + glm::vec2(20, 5), {0, 1}, c + glm::vec2(20, 33)},       // ahead on the same road
        {c + glm::vec2(-30, -20), {1, 0}, c + glm::vec2(-20, 70)},   // round one corner
        {c + glm::vec2(-40, -40), {1, 0}, c + glm::vec2(75, 72)},    // from inside a block to a yard off the road
    };
    for (const Case& k : cases) {
        const std::vector<glm::vec2> route = g.route(k.from, k.heading, k.to);
        ASSERT_FALSE(route.empty());
        EXPECT_LT(glm::length(route.back() - k.to), 1e-3f) << "the route ends at the goal";
        // Every leg runs along one road, but the way onto the road from off
        // it and the last one to a goal off it.
        std::vector<glm::vec2> points{k.from};
        points.insert(points.end(), route.begin(), route.end());
        float length = 0;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            length += glm::length(points[i + 1] - points[i]);
            const bool first = i == 0, last = i + 2 == points.size();
            if ((first && !g.onRoad(k.from)) || (last && !g.onRoad(k.to))) continue;
            const glm::vec2 start = first ? g.nearestRoadPoint(k.from).position : points[i];
            EXPECT_TRUE(onOneRoad(g, start, points[i + 1]))
                << "leg " << i << " to " << points[i + 1].x - c.x << "," << points[i + 1].y - c.y;
        }
        const glm::vec2 d = glm::abs(k.to - k.from);
        EXPECT_LT(length, d.x + d.y + 2 * g.block + g.road) << "no long way round";
    }
    // Ahead between the same two corners: the goal is the only waypoint.
    EXPECT_EQ(g.route(c + glm::vec2(20, -15), {0, 1}, c + glm::vec2(20, 15)).size(), 1u);
    // Behind the car: it turns round at the corner ahead, where there is room.
    const std::vector<glm::vec2> back = g.route(c + glm::vec2(20, 15), {0, 1}, c + glm::vec2(20, -15));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_LT(glm::length(back[0] - (c + glm::vec2(20, 20))), 1e-3f);
}

TEST(AutoplayRoute, HeadingErrorIsPositiveToTheRight) {
    EXPECT_NEAR(headingError({0, 0, 1}, {1, 0}), 90.0f, 1e-3f);
    EXPECT_NEAR(headingError({0, 0, 1}, {-1, 1}), -45.0f, 1e-3f);
    EXPECT_NEAR(headingError({1, 0, 0}, {0, -1}), 90.0f, 1e-3f);
    EXPECT_NEAR(std::abs(headingError({0, 0, 1}, {0, -1})), 180.0f, 1e-3f);
}

namespace {

// A 1200 kg car: origin at the axles, body above, rear-wheel drive.
VehicleController& car(World& world, glm::vec3 at, float yaw) {
    GameObject& go = world.createObject("Car");
    go.transform().setPosition(at);
    go.transform().setEulerAngles({0, yaw, 0});
    go.AddComponent<Rigidbody>()->setMass(1200.0f);
    auto* body = go.AddComponent<BoxCollider>();
    body->size = {1.8f, 0.8f, 4.2f};
    body->center = {0, 0.55f, 0};
    auto* vc = go.AddComponent<VehicleController>();
    const glm::vec3 spots[] = {{-0.8f, 0, 1.35f}, {0.8f, 0, 1.35f}, {-0.8f, 0, -1.35f}, {0.8f, 0, -1.35f}};
    for (int i = 0; i < 4; ++i) {
        GameObject& w = world.createObject("Wheel" + std::to_string(i), &go.transform());
        w.transform().setLocalPosition(spots[i]);
        VehicleWheel wheel;
        wheel.visual = &w;
        wheel.steer = i < 2;
        wheel.drive = i >= 2;
        vc->wheels.push_back(wheel);
    }
    return *vc;
}

}  // namespace

TEST(AutoplayRoute, TheDriverTakesACarThroughTheCityStreets) {
    World world;
    world.time().fixedDeltaTime = 0.02f;
    VehiclePresets::setGlobal(VehicleBehaviourType::SemiArcade);
    SceneFileLoader loader(world);
    const LoadReport city = loader.loadSceneText(R"({"objects": [{"template": "CityBackdrop", "name": "City"}]})", "city");
    ASSERT_TRUE(city.ok) << city.text();
    world.commitStaged();
    const std::optional<RoadGrid> grid = cityGridOf(world);
    ASSERT_TRUE(grid);
    EXPECT_NEAR(grid->block, 40.0f, 1e-3f);
    EXPECT_NEAR(grid->road, 10.0f, 1e-3f);
    EXPECT_EQ(grid->blocks, 5);

    // From the west side, facing north, to a street across town: three turns at least.
    VehicleController& vc = car(world, {-60, 0.6f, -80}, 0.0f);
    world.runFrames(30, 1.0 / 60.0);
    const glm::vec2 goal(60, 45);
    RouteDriver driver;
    driver.setRoute(grid->route({-60, -80}, {0, 1}, goal));
    ASSERT_GE(driver.route().size(), 3u);
    float worstOffRoad = 0;
    double seconds = 0;
    for (; seconds < 90 && !driver.arrived() && !driver.gaveUp(); seconds += 1.0 / 60.0) {
        const Transform& t = vc.transform();
        vc.setInput(driver.drive({t.position(), t.forward(), vc.forwardSpeed()}, 1.0f / 60.0f));
        world.step(1.0 / 60.0);
        const glm::vec2 at(t.position().x, t.position().z);
        const glm::vec2 nearest = grid->nearestRoadPoint(at).position;
        worstOffRoad = std::max(worstOffRoad, glm::length(at - nearest));
    }
    EXPECT_TRUE(driver.arrived()) << "waypoint " << driver.nextWaypoint() << " of " << driver.route().size()
                                  << " after " << seconds << " s";
    EXPECT_FALSE(driver.gaveUp());
    EXPECT_LT(worstOffRoad, grid->road / 2 + 0.5f) << "kept to the road";
    EXPECT_LT(seconds, 45.0) << "at street speeds";
}
