// The animals' and cameras' own behaviours on small scenes made in code: the
// cameras' timed moves, the hit dog, the escaping tiger's triggers.
#include "opening_fixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/scenes/AnimalShootCamera.h"
#include "game/scenes/CameraEffect.h"
#include "game/scenes/DogAccident.h"
#include "game/scenes/DogCam.h"
#include "game/scenes/TigerEscape.h"
#include "game/scenes/TowerCam.h"

#include <glm/geometric.hpp>

namespace scenestest {

namespace {

struct AnimalParts : OpeningWorld {
    Transform* point(const std::string& name, glm::vec3 at) {
        Transform& t = shown(name).transform();
        t.setPosition(at);
        return &t;
    }
    // The z the camera reached in a window of scaled seconds.
    float zAfter(Transform& t, double seconds) {
        runScaled(seconds);
        return t.position().z;
    }
};

}  // namespace

// The hunter's camera: at 4 for 5.7 s, standing 3.1 s, at 4 + 15.565 with its
// first child on for 5.1 s, then standing; it looks at target 0, 1, 2 in turn.
TEST_F(AnimalParts, AnimalShootCameraMovesStandsAndRaces) {
    GameObject& cam = part("ShotCam");
    GameObject& lens = hidden("Lens", &cam.transform());
    auto* c = cam.AddComponent<AnimalShootCamera>();
    c->targets = {point("T0", {0, 0, 1000}), point("T1", {0, 0, 1000}), point("T2", {0, 0, 1000})};
    begin(1.0f);
    Transform& t = cam.transform();
    const float z0 = t.position().z;
    EXPECT_NEAR(zAfter(t, 5.6) - z0, 4.0f * 5.6f, 0.2f);
    runScaled(0.2);
    EXPECT_EQ(c->count, 1);
    const float stood = t.position().z;
    EXPECT_FLOAT_EQ(zAfter(t, 3.0), stood);
    runScaled(0.2);
    EXPECT_EQ(c->count, 2);
    EXPECT_TRUE(lens.activeSelf());
    const float from = t.position().z;
    EXPECT_NEAR(zAfter(t, 4.0) - from, (4.0f + 15.565f) * 4.0f, 0.8f);
    runScaled(1.5);
    EXPECT_FALSE(lens.activeSelf());
    const float end = t.position().z;
    EXPECT_FLOAT_EQ(zAfter(t, 2.0), end);
}

// The travelling camera's target index over time: 0, 1 at 4.3 s, 2 at 8.1 s,
// 3 at 15.3 s, 4 at 20.3 s; it moves only in the first and third stretch.
TEST_F(AnimalParts, CameraEffectWalksItsTargets) {
    GameObject& cam = part("EffectCam");
    auto* c = cam.AddComponent<CameraEffect>();
    for (int i = 0; i < 5; ++i) c->targets.emplace_back(point("T" + std::to_string(i), {0, 0, 1000}));
    begin(1.0f);
    const std::vector<std::pair<double, int>> timeline = {{4.2, 0}, {4.4, 1}, {8.0, 1}, {8.2, 2},
                                                          {15.2, 2}, {15.4, 3}, {20.2, 3}, {20.4, 4}};
    double now = sinceStart();
    for (const auto& [at, count] : timeline) {
        runScaled(at - now);
        now = at;
        EXPECT_EQ(c->count, count) << "at " << at << " s";
    }
    EXPECT_FALSE(c->forward);
}

// The tower camera flies in at 8 until 5 units from the worker, then slides
// right at 5 while `right` is set (2.2 s to 7.9 s).
TEST_F(AnimalParts, TowerCamClosesInThenCircles) {
    GameObject& cam = part("TowerCam");
    auto* c = cam.AddComponent<TowerCam>();
    c->target = point("Worker", {0, 0, 20});
    begin(1.0f);
    runScaled(1.5);
    EXPECT_NEAR(glm::distance(cam.transform().position(), c->target->position()), 20.0f - 8.0f * 1.5f, 0.3f);
    runScaled(1.5);
    EXPECT_TRUE(c->right);
    EXPECT_LE(glm::distance(cam.transform().position(), c->target->position()), 5.2f);
    const glm::vec3 before = cam.transform().position();
    runScaled(1.0);
    EXPECT_GT(glm::distance(cam.transform().position(), before), 3.0f);
    runScaled(5.0);
    EXPECT_FALSE(c->right);
}

TEST_F(AnimalParts, HitDogLiesDownAndLeavesItsCameraBehind) {
    GameObject& dog = part("Dog");
    dog.AddComponent<Animator>();
    auto* agent = dog.AddComponent<NavAgent>();
    WaypointMover* mover = walker(dog);
    GameObject& cam = shown("Camera1", &dog.transform());
    cam.transform().setLocalPosition({0, 2, -3});
    auto* hit = dog.AddComponent<DogAccident>();
    begin();
    runScaled(1.0);
    const glm::vec3 camAt = cam.transform().position();
    hit->Hit();
    EXPECT_TRUE(dog.GetComponent<Animator>()->GetBool("idle"));
    EXPECT_FALSE(mover->isMoving());
    EXPECT_FALSE(agent->enabled());
    EXPECT_EQ(cam.transform().parent(), nullptr);
    EXPECT_EQ(cam.transform().position(), camAt);
    EXPECT_NEAR(dog.transform().localEulerAngles().y, 90.0f, 0.1f);
}

TEST_F(AnimalParts, DogCamSlidesLeftThenStaysBehind) {
    GameObject& dog = part("Dog");
    GameObject& cam = shown("DogCam", &dog.transform());
    auto* c = cam.AddComponent<DogCam>();
    c->target = &dog.transform();
    begin(1.0f);
    runScaled(2.3);
    EXPECT_TRUE(c->left);
    runScaled(1.0);
    EXPECT_FALSE(c->left);
    EXPECT_EQ(cam.transform().parent(), nullptr);
}

// The tiger runs when the robot (tag "Player") or the ambulance ("Vehicle")
// comes near, ignores anything else, and goes at a "Destiny" trigger.
TEST_F(AnimalParts, TigerEscapeRunsFromTheHeroAndGoesAtItsDen) {
    const std::vector<std::pair<std::string, std::string>> comers = {{"Robot", "Player"}, {"Vehicle", "Untagged"}};
    for (const auto& [name, tag] : comers) {
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        GameObject& tiger = part("Tiger");
        Animation* clipsOf = clips(tiger);
        auto* agent = tiger.AddComponent<NavAgent>();
        agent->setEnabled(false);
        auto* zone = tiger.AddComponent<BoxCollider>();
        auto* t = tiger.AddComponent<TigerEscape>();
        t->destinationPoints.emplace_back(point("Den", {20, 0, 0}));
        begin();
        GameObject& bush = shown("Bush");
        t->OnTriggerEnter(*bush.AddComponent<SphereCollider>());
        EXPECT_FALSE(agent->enabled());
        GameObject& comer = shown(name);
        comer.setTag(tag);
        t->OnTriggerEnter(*comer.AddComponent<SphereCollider>());
        EXPECT_TRUE(agent->enabled());
        EXPECT_FALSE(zone->enabled());
        EXPECT_EQ(clipsOf->currentClip(), "Run");
        EXPECT_FLOAT_EQ(clipsOf->speed("Run"), 0.7f);
        frames(1);
        EXPECT_EQ(agent->destination().x, 20.0f);
        GameObject& den = shown("DenGate");
        den.setTag("Destiny");
        t->OnTriggerEnter(*den.AddComponent<SphereCollider>());
        EXPECT_FALSE(tiger.activeSelf());
    }
}

}  // namespace scenestest
