// The minimap: which markers it shows, where they sit in its 0..1 view as
// the followed object moves and turns, border clamping, icon sizes, and
// finding the game's minimap.
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "packages/minimap/MapMarker.h"
#include "packages/minimap/Minimap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

using namespace engine;
using namespace packages;

namespace {

constexpr double kDt = 1.0 / 60.0;

struct MinimapTest : ::testing::Test {
    World world;
    GameObject* robot = nullptr;
    GameObject* ambulance = nullptr;
    GameObject* mapObject = nullptr;

    void SetUp() override {
        Log::clear();
        robot = &world.createObject("Robot");
        ambulance = &world.createObject("Ambulance");
        ambulance->transform().setPosition({0, 0, 40});
        ambulance->transform().setEulerAngles({0, 90, 0});  // facing +X
        mapObject = &world.createObject("VehicleMinimap");
        mapObject->SetActive(false);  // the play scene keeps it off until play starts
        auto* map = mapObject->AddComponent<Minimap>();
        map->viewSize = 100.0f;
    }
    MapMarker& markerAt(const char* name, const glm::vec3& pos, bool clamp = false) {
        GameObject& go = world.createObject(name);
        go.transform().setPosition(pos);
        auto* m = go.AddComponent<MapMarker>();
        m->clampToBorder = clamp;
        return *m;
    }
    static std::optional<MapMarkerView> viewOf(const std::vector<MapMarkerView>& views, const MapMarker& m) {
        for (const auto& v : views)
            if (v.marker.get() == &m) return v;
        return std::nullopt;
    }
};

void expectAt(const std::optional<MapMarkerView>& v, glm::vec2 where, bool onBorder) {
    ASSERT_TRUE(v.has_value());
    EXPECT_NEAR(v->position.x, where.x, 1e-4f);
    EXPECT_NEAR(v->position.y, where.y, 1e-4f);
    EXPECT_EQ(v->onBorder, onBorder);
}

}  // namespace

TEST_F(MinimapTest, MarkersSitInTheViewAroundTheFollowedObjectAndFarOnesKeepToTheBorder) {
    Minimap* map = Minimap::instance();
    ASSERT_NE(map, nullptr) << "found while its object is still switched off";
    EXPECT_EQ(map->gameObject().name(), "VehicleMinimap");
    EXPECT_FALSE(map->shown());
    mapObject->SetActive(true);
    EXPECT_TRUE(map->shown());
    map->SetTarget(robot);

    MapMarker& hospital = markerAt("Hospital", {25, 0, 0});
    MapMarker& patient = markerAt("Patient", {0, 3, -40});
    MapMarker& pick = markerAt("PickZone", {200, 0, 100}, true);
    MapMarker& far = markerAt("FarProp", {0, 0, 300});
    MapMarker& off = markerAt("SwitchedOff", {1, 0, 1});
    off.setEnabled(false);
    markerAt("Hidden", {1, 0, 1}).gameObject().SetActive(false);

    auto views = map->markersInView();
    EXPECT_EQ(views.size(), 3u);
    expectAt(viewOf(views, hospital), {0.75f, 0.5f}, false);
    expectAt(viewOf(views, patient), {0.5f, 0.1f}, false);
    expectAt(viewOf(views, pick), {1.0f, 0.75f}, true);  // along the line towards it
    EXPECT_FALSE(viewOf(views, far).has_value());

    // The robot walks east; the map goes with it.
    for (int i = 1; i <= 25; ++i) {
        robot->transform().setPosition({static_cast<float>(i), 0, 0});
        world.step(kDt);
    }
    views = map->markersInView();
    expectAt(viewOf(views, hospital), {0.5f, 0.5f}, false);
    expectAt(viewOf(views, pick), {1.0f, 0.5f + 0.5f * 100.0f / 175.0f}, true);

    // The MapCheck behaviour switches a marker on once the map shows.
    off.setEnabled(true);
    EXPECT_TRUE(viewOf(map->markersInView(), off).has_value());

    // Play hands over to the ambulance, and the map turns with it: its forward (+X) is the map's top.
    map->SetTarget(ambulance);
    map->rotateWithTarget = true;
    patient.rotateWithObject = true;
    patient.transform().setPositionAndRotation({10, 0, 30}, quatFromEuler({0, 180, 0}));
    views = map->markersInView();
    expectAt(viewOf(views, hospital), {0.9f, 0.75f}, false);
    expectAt(viewOf(views, patient), {0.6f, 0.6f}, false);
    EXPECT_NEAR(viewOf(views, patient)->heading, 90.0f, 1e-3f) << "facing south on a map whose top is east";
    EXPECT_NEAR(map->viewHeading(), 90.0f, 1e-3f);
}

TEST_F(MinimapTest, IconSizesAndImpossibleViewSizes) {
    Minimap* map = Minimap::instance();
    ASSERT_NE(map, nullptr);
    mapObject->SetActive(true);
    MapMarker& m = markerAt("Patient", {0, 0, 0});
    m.size = 2.5f;
    map->SetIconSize(20.0f);
    EXPECT_FLOAT_EQ(map->markersInView().at(0).size, 50.0f);
    m.callOperation("SetSize", "1");  // the MapIconCheck behaviour puts the icon back to size 1
    EXPECT_FLOAT_EQ(map->markersInView().at(0).size, 20.0f);

    map->SetViewSize(0.0f);
    EXPECT_FLOAT_EQ(map->viewSize, 100.0f);
    EXPECT_TRUE(Log::contains("view size 0 must be a positive number; kept 100"));
    map->viewSize = -5.0f;  // as a scene file could set it
    EXPECT_TRUE(map->markersInView().empty());
    EXPECT_TRUE(map->markersInView().empty());
    EXPECT_EQ(Log::count("no markers shown"),
              1);

    // A destroyed map is no longer the game's minimap.
    DestroyImmediate(*mapObject);
    EXPECT_EQ(Minimap::instance(), nullptr);
}
