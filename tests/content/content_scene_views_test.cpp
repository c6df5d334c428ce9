// What three opening scenes of the shipped play scene put on screen, played
// with no input: the camera drawn last over the whole screen is the one the
// player sees, and what the scene is about stands in its view.
//   - the Jungle chase (levels 1 and 7): the tiger closes on the gazelle and
//     is on it when the gazelle dies, not a stretch behind;
//   - the City shooting (level 9): the effect camera is on screen until the
//     scene switches it off, shows the gunman while he fires, and no park
//     tree stands around it or between it and him;
//   - the Jungle dog (level 6): the camera riding behind the dog is on screen
//     until the scene hands over to the second camera, and is not left over
//     play by a skip.
#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scenes/SceneManager.h"
#include "game/rescue/GameManager.h"
#include "packages/nav/NavAgent.h"
#include "content/rescue_level_start.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>

namespace {

using namespace engine;
using namespace game;

constexpr double kDt = 1.0 / 60.0;
const glm::vec2 kScreen{1280.0f, 720.0f};
constexpr int kTreesLayer = 10;  // the city backdrop's trees

struct SceneView : ::testing::Test {
    std::unique_ptr<PrefsStore> prefs = PrefsStore::inMemory();
    std::unique_ptr<World> world = std::make_unique<World>();
    double start = 0;

    // Loads the play scene on the level with counter `n` (its cut scene
    // starts at once) and notes the scaled time the scene started at.
    void open(int n) {
        PlayerPrefs::use(prefs.get());
        ASSERT_TRUE(startRescueLevel(*world, n, kDt));
        start = world->time().time - 2 * kDt * Time::timeScale();
    }
    void TearDown() override {
        world.reset();
        PlayerPrefs::use(nullptr);
        Time::setTimeScale(1.0f);
    }
    double elapsed() const { return world->time().time - start; }
    void runTo(double t) {
        while (elapsed() < t - 1e-6) world->step(kDt);
    }
    // Steps until `done` (or `limit` scaled seconds into the scene).
    bool runUntil(const std::function<bool()>& done, double limit) {
        while (elapsed() < limit) {
            if (done()) return true;
            world->step(kDt);
        }
        return false;
    }
    GameObject& object(const std::string& path) {
        GameObject* o = world->findIncludingInactive(path);
        EXPECT_NE(o, nullptr) << path;
        if (!o) throw std::runtime_error("no " + path);
        return *o;
    }
};

// The camera the player sees: the last one drawn over the whole screen.
const GameObject* onScreen(const World& world) {
    const GameObject* seen = nullptr;
    for (const Camera* c : Camera::allCameras(world))
        if (c->rect == glm::vec4(0, 0, 1, 1)) seen = &c->gameObject();
    return seen;
}

std::string nameOf(const GameObject* o) { return o ? o->name() : "no camera"; }

// Whether the world point stands inside the camera's view.
bool inView(const GameObject& cam, const glm::vec3& p) {
    const Camera* c = cam.GetComponent<Camera>();
    const glm::vec3 s = c->WorldToScreenPoint(p, kScreen);
    return s.z > c->nearClipPlane && s.x >= 0 && s.x <= kScreen.x && s.y >= 0 && s.y <= kScreen.y;
}

float ground(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

// Distance from `p` to the segment a..b.
float toSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 ab = b - a;
    const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

}  // namespace

// ---------------------------------------------------------------- the chase

struct ChaseView : SceneView, ::testing::WithParamInterface<int> {};

TEST_P(ChaseView, TheTigerIsOnTheGazelleWhenItDies) {
    open(GetParam());
    const std::string cut = "Levels/Level" + std::to_string(GetParam() + 1) + "/CutScene/";
    GameObject& tiger = object(cut + "Tiger");
    GameObject& gazelle = object(cut + "Gazelle");
    auto gap = [&] { return ground(tiger.transform().position(), gazelle.transform().position()); };

    // A chase: the tiger starts well behind and is still behind halfway.
    EXPECT_GT(gap(), 10.0f);
    runTo(6.0);
    EXPECT_GT(gap(), 5.0f) << "caught at 6 s already";

    auto* paw = tiger.GetComponent<Animation>();
    ASSERT_NE(paw, nullptr);
    ASSERT_TRUE(runUntil([&] { return paw->IsPlaying("Attack Paw"); }, 12.0)) << "no pounce";
    EXPECT_NEAR(elapsed(), 10.4, 0.1);
    EXPECT_LT(gap(), 4.0f) << "the tiger strikes from afar";

    auto* run = gazelle.GetComponent<packages::NavAgent>();
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(runUntil([&] { return !run->enabled(); }, 12.0)) << "the gazelle never falls";
    EXPECT_NEAR(elapsed(), 11.15, 0.1);
    EXPECT_LT(gap(), 2.5f) << "the gazelle dies with the tiger behind it";
    const GameObject* seen = onScreen(*world);
    ASSERT_NE(seen, nullptr);
    EXPECT_TRUE(inView(*seen, gazelle.transform().position() + glm::vec3(0, 0.6f, 0)));
    EXPECT_TRUE(inView(*seen, tiger.transform().position() + glm::vec3(0, 0.6f, 0)));
}

INSTANTIATE_TEST_SUITE_P(Jungle, ChaseView, ::testing::Values(10, 16),
                         [](const auto& n) { return "Level" + std::to_string(n.param % 10 + 1); });

// ------------------------------------------------------------- the shooting

TEST_F(SceneView, TheShootingShowsTheGunmanThroughTheEffectCameraClearOfTrees) {
    open(8);
    const std::string cut = "Levels/Level09/CutScene/";
    GameObject& gunman = object(cut + "Gunman");
    std::vector<const GameObject*> crowns;
    for (const GameObject* o : world->objects())
        if (o->layer() == kTreesLayer && o->name() == "Crown") crowns.push_back(o);
    ASSERT_FALSE(crowns.empty());

    // The effect camera is on screen until "OnPoliceMan" (26.2 s), then the
    // people camera.
    for (double t : {1.0, 4.0, 8.0, 9.5, 11.0, 13.0, 21.0, 26.0, 27.0, 30.0}) {
        runTo(t);
        const GameObject* seen = onScreen(*world);
        EXPECT_EQ(nameOf(seen), t < 26.2 ? "EffectCam" : "PeopleCam") << "at " << t << " s";
        if (!seen) continue;
        const glm::vec3 eye = seen->transform().position();
        const bool firing = t > 7.7 && t < 11.7;
        const glm::vec3 chest = gunman.transform().position() + glm::vec3(0, 1.3f, 0);
        if (firing) {
            EXPECT_TRUE(inView(*seen, chest)) << "the gunman is out of view at " << t << " s";
        }
        for (const GameObject* crown : crowns) {
            const glm::vec3 c = crown->transform().position();
            const float reach = crown->transform().lossyScale().x / 2 + 1.0f;
            EXPECT_GT(glm::length(eye - c), reach) << "in a tree's crown at " << t << " s";
            if (firing) {
                EXPECT_GT(toSegment(c, eye, chest), reach) << "a tree hides the gunman at " << t << " s";
            }
        }
    }
}

// -------------------------------------------------------------- the dog

TEST_F(SceneView, TheDogSceneOpensOnTheCameraRidingBehindTheDog) {
    open(15);
    GameObject& dog = object("Levels/Level16/CutScene/Dog");
    for (double t : {0.5, 1.5, 4.0, 6.5}) {
        runTo(t);
        const GameObject* seen = onScreen(*world);
        EXPECT_EQ(nameOf(seen), t < 4.5 ? "Camera1" : "Cam2") << "at " << t << " s";
        if (seen) {
            EXPECT_TRUE(inView(*seen, dog.transform().position() + glm::vec3(0, 0.4f, 0))) << "at " << t << " s";
        }
    }
}

// The riding camera leaves the dog (and the cut scene) at 2.8 s: a skip
// before the scene's own switch must not leave it over play.
TEST_F(SceneView, ASkipAfterTheRidingCameraLetGoLeavesItOffInPlay) {
    open(15);
    runTo(3.5);
    GameObject* riding = world->find("Camera1");
    ASSERT_NE(riding, nullptr);
    ASSERT_EQ(riding->transform().parent(), nullptr) << "still on the dog";
    GameManager::instance->skip();
    // Past the scene's own "OnCamera" (4.5 scaled seconds in), at scale 1 now.
    runTo(4.6);
    EXPECT_FALSE(riding->activeInHierarchy());
    EXPECT_NE(nameOf(onScreen(*world)), "Camera1");
}
