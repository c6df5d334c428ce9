// The City cut scenes' scripts on small scenes made in code: the scaled
// seconds to their call buttons, their events, the explosion "OnCar" hides,
// and switching a scene off halfway (skip).
#include "scenes_fixture.h"

#include "game/scenes/CutScene1.h"
#include "game/scenes/CutScene2.h"
#include "game/scenes/CutScene3.h"
#include "game/scenes/CutScene4.h"
#include "game/scenes/CutScene5.h"
#include "game/scenes/CutScene6.h"
#include "packages/waypoints/WaypointMover.h"
#include "packages/waypoints/WaypointPath.h"

#include <functional>
#include <optional>

namespace scenestest {

namespace {

// Holds the scene object with its call group, hidden button and ring, and the builders that fill a
// script's lists. The root stays hidden while a test adds the script and its references;
// SetActive(true) then starts the scene, and SetActive(false) stands for the skip.
struct CutSceneTest : ScenesWorld {
    GameObject* root = nullptr;        // the cut scene object, as a level entry names it
    GameObject* callGroup = nullptr;   // the call button's parent
    GameObject* callButton = nullptr;
    GameObject* ring = nullptr;
    int made = 0;

    void SetUp() override {
        ScenesWorld::SetUp();
        buildController(0);
        root = &hidden("CutScene");
        // The group is shown and the button under it hidden, so a test can tell the script showing
        // its button from a skip hiding the whole group.
        callGroup = &shown("CallGroup", &root->transform());
        callButton = &hidden("CallButton", &callGroup->transform());
        ring = &shown("CallRingSound", &root->transform());
        auto* s = ring->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->loop = true;  // still ringing when the button shows
        s->clip = clip("ring");
    }

    // Every part hangs under the root and carries an Animator, because the scripts set animator
    // values on people and objects alike. The running number keeps names apart: three calls with
    // "Cam" give Cam0, Cam1 and Cam2.
    GameObject* part(const std::string& name, bool active = false) {
        GameObject& go = active ? shown(name + std::to_string(made++), &root->transform())
                                : hidden(name + std::to_string(made++), &root->transform());
        go.AddComponent<Animator>();
        return &go;
    }
    std::vector<Handle<GameObject>> parts(const std::string& name, int n) {
        std::vector<Handle<GameObject>> out;
        for (int i = 0; i < n; ++i) out.emplace_back(part(name));
        return out;
    }
    // A vehicle or walker with a path to move along.
    GameObject* mover(const std::string& name) {
        // The walker itself is hidden like any part, while its path is a separate shown object
        // outside the root: a straight line of 100 units along z. The script has to show the
        // walker before it can be seen moving.
        GameObject* go = part(name);
        auto* path = shown(name + "Path").AddComponent<WaypointPath>();
        path->points = {{0, 0, 0}, {0, 0, 100}};
        auto* m = go->AddComponent<WaypointMover>();
        m->path = path;
        return go;
    }
    AudioSource* sound(const std::string& name) {
        auto* s = part(name, true)->AddComponent<AudioSource>();
        s->playOnAwake = false;
        // Looped, so that a source falls silent only when a script stops it, not because its clip
        // ran out.
        s->loop = true;
        s->clip = clip(name);
        return s;
    }

    // Scaled seconds from now until `done` holds, checked every frame; none
    // within `limit`.
    std::optional<double> secondsUntil(const std::function<bool()>& done, double limit = 120.0) {
        // The clock starts at the call, so the result counts from there and not from the scene's
        // start. A condition that already holds gives 0 without running a frame. The limit is in
        // scaled seconds too, so it can only be reached while the time scale is above zero.
        const double t0 = Time::time();
        while (Time::time() - t0 < limit) {
            if (done()) return Time::time() - t0;
            frames(1);
        }
        return std::nullopt;
    }
    bool ringing() const { return ring->GetComponent<AudioSource>()->isPlaying(); }
};

constexpr double kFrameTolerance = 0.05;  // two frames of 1/60 s at time scale 2 are 1/15 s

}  // namespace

TEST_F(CutSceneTest, CutScene3ReachesItsCallButtonIn46ScaledSeconds) {
    auto* s = root->AddComponent<CutScene3>();
    s->Cameras = parts("Cam", 5);
    s->Passangers = parts("Passenger", 1);
    s->Tyres = parts("Tyre", 1);
    // The tyre begins on the car, so it has to be visible from the start, unlike the other hidden
    // parts.
    s->Tyres[0]->SetActive(true);
    s->Objects = parts("Obj", 2);
    s->PoliceMan = part("Police");
    s->DoctorMan = part("Doctor");
    s->CallButton = callButton;
    s->truckSoundSource = sound("Truck");
    s->carSoundSource = sound("Car");
    root->SetActive(true);
    // Kept apart from the times secondsUntil returns, because those restart with each call: the
    // last wait below covers only the 21 s from the tyre at 25 s to the button at 46 s.
    const double t0 = Time::time();
    frames(1);
    EXPECT_EQ(Time::timeScale(), 2.0f);
    EXPECT_EQ(CutScene3::instance.get(), s);
    EXPECT_TRUE(s->Cameras[0]->activeSelf());
    EXPECT_TRUE(s->truckSoundSource->isPlaying());

    // The camera order is 0, 1, 3, 2, 4; the tyre leaves the car at 25 s.
    const auto cam3 = secondsUntil([&] { return s->Cameras[3]->activeSelf(); });
    ASSERT_TRUE(cam3);
    EXPECT_NEAR(*cam3, 15.0, kFrameTolerance);
    // Camera 2 still being off here is what proves that 3 comes before it.
    EXPECT_FALSE(s->Cameras[2]->activeSelf());
    // A missing parent means that the tyre has been taken off the car and now stands by itself in
    // the scene.
    ASSERT_TRUE(secondsUntil([&] { return s->Tyres[0]->transform().parent() == nullptr; }));
    EXPECT_TRUE(s->Tyres[0]->GetComponent<Animator>()->GetBool("TyreOut"));
    EXPECT_NEAR(Time::time() - t0, 25.0, 0.1);

    const auto button = secondsUntil([&] { return callButton->activeSelf(); });
    ASSERT_TRUE(button);
    EXPECT_NEAR(Time::time() - t0, 46.0, 0.1);
    EXPECT_TRUE(ringing());
    EXPECT_TRUE(s->DoctorMan->activeSelf());
    EXPECT_FALSE(s->Passangers[0]->activeSelf());
    EXPECT_TRUE(s->Objects[1]->activeSelf());
}

TEST_F(CutSceneTest, CutScene4ReachesItsCallButtonIn38AndOnCarHidesAnEarlierExplosion) {
    auto* s = root->AddComponent<CutScene4>();
    s->Cameras = parts("Cam", 5);
    s->Drivers = parts("Driver", 2);
    s->Drivers[0]->SetActive(true);
    s->cars = parts("Car", 2);
    // The third car needs a path because the script sets it moving; the first two are plain parts.
    s->cars.emplace_back(mover("PoliceCar"));
    s->DoctorMan = part("Doctor");
    s->PoliceMan = part("Police");
    s->CallButton = callButton;
    s->policeManCamera = part("PoliceCam");
    s->explosionObject = part("Explosion");
    s->smokeObject = part("Smoke");
    s->crashSound = sound("Crash");
    s->car1AudioSource = sound("Car1");
    s->car2AudioSource = sound("Car2");
    s->policeCarSirenAudioSource = sound("Siren");
    root->SetActive(true);
    frames(1);
    // Nothing plays the car's animation here, so the test fires its event itself.
    s->PlayCrashSound();  // the crashing car's authored event
    // Taken one frame after the scene started, and a frame at time scale 2 is 1/30 s. The steps
    // that count from the start therefore seem that much early, as in 18.0 - 1/30 below, while the
    // explosion's 6.2 s is checked from this moment.
    const double t0 = Time::time();

    ASSERT_TRUE(secondsUntil([&] { return s->explosionObject->activeSelf(); }));
    EXPECT_NEAR(Time::time() - t0, 6.2, kFrameTolerance);
    EXPECT_TRUE(s->crashSound->isPlaying());

    // The explosion was seen on just above, so this waits for it to be hidden again; smoke, driver
    // and police car are then checked on the same frame.
    ASSERT_TRUE(secondsUntil([&] { return !s->explosionObject->activeSelf(); }));
    EXPECT_NEAR(Time::time() - t0, 18.0 - 1.0 / 30.0, 0.1);  // "OnCar"
    EXPECT_TRUE(s->smokeObject->activeSelf());
    EXPECT_FALSE(s->Drivers[0]->activeSelf());
    EXPECT_TRUE(s->cars[2]->activeSelf());
    EXPECT_TRUE(s->cars[2]->GetComponent<WaypointMover>()->isMoving());
    EXPECT_TRUE(s->policeCarSirenAudioSource->isPlaying());

    ASSERT_TRUE(secondsUntil([&] { return callButton->activeSelf(); }));
    EXPECT_NEAR(Time::time() - t0, 38.0 - 1.0 / 30.0, 0.1);
    EXPECT_TRUE(s->policeManCamera->activeSelf());
    EXPECT_TRUE(ringing());
}

TEST_F(CutSceneTest, CutScene1Takes40SecondsToThePoliceCarsAnd10AfterPlayerOn) {
    auto* s = root->AddComponent<CutScene1>();
    s->CutSceneCameras = parts("Cam", 5);
    s->CutSceneCameras[4]->SetActive(true);  // rides on the police cars
    // The fields are filled through pointers, each with its own hidden part, so whatever is active
    // later was switched on by the script.
    for (auto* f : {&s->SparkParticle, &s->BlastParticle, &s->fireparticle, &s->PoliceCars, &s->FadeInPannel,
                    &s->Police, &s->PoliceMan, &s->DoctorMan})
        *f = part("Thing");
    s->CallButton = callButton;
    s->helicopterSource = sound("Heli");
    s->policeSirenSource = sound("Siren");
    s->blastSource = sound("Blast");
    root->SetActive(true);
    const double t0 = Time::time();
    const auto cars = secondsUntil([&] { return s->PoliceCars->activeSelf(); });
    ASSERT_TRUE(cars);
    EXPECT_NEAR(Time::time() - t0, 40.0, 0.1);
    EXPECT_TRUE(s->fireparticle->activeSelf());
    EXPECT_FALSE(s->BlastParticle->activeSelf());
    EXPECT_FALSE(s->helicopterSource->isPlaying());
    EXPECT_TRUE(s->policeSirenSource->isPlaying());
    // Here an empty result is the success: for 30 s after the police cars nothing more may happen,
    // because the next part hangs on PlayerOn and not on time.
    EXPECT_FALSE(secondsUntil([&] { return callButton->activeSelf(); }, 30.0)) << "the chain waits for PlayerOn";

    s->PlayerOn();
    // Both checks come without a frame in between, so PlayerOn must switch off the camera and the
    // siren within the call.
    EXPECT_FALSE(s->CutSceneCameras[4]->activeSelf());
    EXPECT_FALSE(s->policeSirenSource->isPlaying());
    const auto button = secondsUntil([&] { return callButton->activeSelf(); });
    ASSERT_TRUE(button);
    // No time has passed since PlayerOn, so the wait's own result is the 10 s to compare.
    EXPECT_NEAR(*button, 10.0, kFrameTolerance);
    EXPECT_TRUE(s->DoctorMan->activeSelf());
    EXPECT_TRUE(ringing());
}

TEST_F(CutSceneTest, CutScene2WaitsForSartMovingThenTakes62Seconds) {
    auto* s = root->AddComponent<CutScene2>();
    s->FadeinPannel = part("Fade");
    s->Cars = {mover("CarA"), mover("CarB")};
    s->Cameras = parts("Cam", 7);
    s->Cameras[0]->SetActive(true);
    s->Civilian = {mover("Walker0"), mover("Walker1"), mover("Walker2")};
    s->Civilian[0]->SetActive(true);
    s->DoctorMan = part("Doctor");
    s->PoliceMan = part("Police");
    s->CallButton = callButton;
    root->SetActive(true);
    // Twenty scaled seconds without a second camera show that time alone does not start this
    // scene.
    EXPECT_FALSE(secondsUntil([&] { return s->Cameras[1]->activeSelf(); }, 20.0)) << "nothing before SartMoving";
    // Taken after the idle wait, so the 62 s count from SartMoving.
    const double t0 = Time::time();
    EXPECT_EQ(Time::timeScale(), 2.0f);

    s->SartMoving();
    // The second camera comes on and the first walker goes off inside the call itself; the other
    // walkers and the cars follow in later frames.
    EXPECT_TRUE(s->Cameras[1]->activeSelf());
    EXPECT_FALSE(s->Civilian[0]->activeSelf());
    ASSERT_TRUE(secondsUntil([&] { return s->Civilian[1]->activeSelf(); }));
    EXPECT_TRUE(s->Civilian[2]->GetComponent<WaypointMover>()->isMoving());
    EXPECT_EQ(s->Civilian[1]->GetComponent<Animator>()->currentState(), "Running");
    EXPECT_TRUE(s->Cars[0]->GetComponent<WaypointMover>()->isMoving());
    const auto button = secondsUntil([&] { return callButton->activeSelf(); });
    ASSERT_TRUE(button);
    EXPECT_NEAR(Time::time() - t0, 62.0, 0.1);
    EXPECT_FALSE(ringing()) << "no ring in this scene";
    EXPECT_FALSE(s->Civilian[2]->activeSelf());

    root->SetActive(false);  // this one keeps its group when switched off
    EXPECT_TRUE(callGroup->activeSelf());
}

TEST_F(CutSceneTest, CutScene5Takes26SecondsToItsThirdCameraAnd16AfterHeartAttack) {
    auto* s = root->AddComponent<CutScene5>();
    s->Characters = parts("Person", 3);
    s->Cameras = parts("Cam", 4);
    s->DoctorMan = part("Doctor");
    s->PoliceMan = part("Police");
    s->CallButton = callButton;
    root->SetActive(true);
    const double t0 = Time::time();
    const auto third = secondsUntil([&] { return s->Cameras[2]->activeSelf(); });
    ASSERT_TRUE(third);
    EXPECT_NEAR(Time::time() - t0, 26.0, 0.1);
    EXPECT_FALSE(s->Cameras[1]->activeSelf());

    // Called by hand, as its moment does not come from the scene's timer. It sets the two animator
    // values at once, and the button follows 16 s later.
    s->HeartAttack();
    EXPECT_TRUE(s->Characters[0]->GetComponent<Animator>()->GetBool("HeartAttack"));
    EXPECT_EQ(s->Characters[2]->GetComponent<Animator>()->GetInteger("Checking"), 1);
    const auto button = secondsUntil([&] { return callButton->activeSelf(); });
    ASSERT_TRUE(button);
    EXPECT_NEAR(*button, 16.0, kFrameTolerance);
    // By the time the button shows, a different person has reached Checking 2; the value 1 above
    // belonged to the third one.
    EXPECT_EQ(s->Characters[1]->GetComponent<Animator>()->GetInteger("Checking"), 2);
    EXPECT_TRUE(s->Cameras[3]->activeSelf());
    EXPECT_TRUE(ringing());
}

// CutScene2 is not among these, since it keeps its call group when switched off, as the end of its
// own test shows.
TEST_F(CutSceneTest, SkippedHalfwayHidesTheCallGroupAndRunsNoFurtherStep) {
    // Each scene with the few references its first half needs; switched off
    // after 12 scaled seconds.
    const std::vector<std::pair<std::string, std::function<Behaviour*()>>> scenes = {
        {"CutScene1", [&] {
             auto* s = root->AddComponent<CutScene1>();
             s->CutSceneCameras = parts("Cam", 5);
             s->SparkParticle = part("Spark");
             s->CallButton = callButton;
             return s;
         }},
        {"CutScene3", [&] {
             auto* s = root->AddComponent<CutScene3>();
             s->Cameras = parts("Cam", 5);
             s->Tyres = parts("Tyre", 1);
             s->Passangers = parts("Passenger", 1);
             s->CallButton = callButton;
             return s;
         }},
        {"CutScene4", [&] {
             auto* s = root->AddComponent<CutScene4>();
             s->Cameras = parts("Cam", 5);
             s->Drivers = parts("Driver", 2);
             s->CallButton = callButton;
             return s;
         }},
        {"CutScene5", [&] {
             auto* s = root->AddComponent<CutScene5>();
             s->Cameras = parts("Cam", 4);
             s->CallButton = callButton;
             return s;
         }},
    };
    for (const auto& [name, make] : scenes) {
        SCOPED_TRACE(name);
        // The old world goes first, then SetUp makes a new root and call group, and only then does
        // the builder run, because it reads those members when called.
        world.reset();  // a fresh small scene for each
        voices.clear();
        SetUp();
        Behaviour* s = make();
        root->SetActive(true);
        runScaled(12.0);
        // A step must still be pending at this point. Without one, the checks after the switch-off
        // would pass for a scene that had nothing left to do.
        ASSERT_TRUE(s->IsInvoking());
        root->SetActive(false);
        EXPECT_FALSE(callGroup->activeSelf());
        EXPECT_FALSE(s->IsInvoking());
        // A record of which direct children of the root are switched on. activeSelf is each
        // child's own flag, so hiding the root does not change it, but a late step would.
        std::vector<bool> before;
        for (Transform* c : root->transform().children()) before.push_back(c->gameObject().activeSelf());
        // The longest of these timelines is CutScene3's 46 s, of which 34 remain after the first
        // 12, so 60 s would reach every step left over.
        runScaled(60.0);
        std::vector<bool> after;
        for (Transform* c : root->transform().children()) after.push_back(c->gameObject().activeSelf());
        EXPECT_EQ(before, after) << "no step ran after the scene was switched off";
        EXPECT_FALSE(callButton->activeSelf());
    }
}

TEST_F(CutSceneTest, CutScene3SwitchedOffHidesTheTyreAndPassengerItTookOut) {
    auto* s = root->AddComponent<CutScene3>();
    s->Cameras = parts("Cam", 5);
    s->Tyres = parts("Tyre", 1);
    s->Tyres[0]->SetActive(true);
    s->Passangers = parts("Passenger", 1);
    s->CallButton = callButton;
    root->SetActive(true);
    runScaled(30.0);  // the tyre is off at 25 s, the passenger out at 29 s
    // The passenger no longer hangs under the root, so hiding the root cannot hide it. The script
    // has to do that itself when it is switched off, and the same holds for the tyre.
    ASSERT_EQ(s->Passangers[0]->transform().parent(), nullptr);
    root->SetActive(false);
    EXPECT_FALSE(s->Tyres[0]->activeSelf());
    EXPECT_FALSE(s->Passangers[0]->activeSelf());
}

TEST_F(CutSceneTest, CutScene6HandsOverAfterThreeSecondsAndLeavesTheTimeScale) {
    GameObject* skip = &shown("Skip");
    auto* s = root->AddComponent<CutScene6>();
    s->skipBt = skip;
    const int i0 = interstitials();
    root->SetActive(true);
    frames(1);
    EXPECT_FALSE(skip->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // Just short of 3 s, where the interstitial is due; the next 0.2 s goes past it.
    runScaled(2.9);
    EXPECT_EQ(interstitials() - i0, 0);
    runScaled(0.2);
    EXPECT_EQ(interstitials() - i0, 1);
    // The ending comes in two halves here: the interstitial at 3 s, then the panel half a second
    // later. At about 3.1 s only the first has happened.
    EXPECT_FALSE(panel->activeSelf());
    runScaled(0.5);
    EXPECT_TRUE(panel->activeSelf());
    // Index 0 matches the controller that SetUp built with 0.
    EXPECT_EQ(panelText->text, instructionOf(0));
}

}  // namespace scenestest
