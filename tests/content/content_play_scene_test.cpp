// The shipped play scene holds what the rescue code reaches into: 20 level
// entries whose lists are long enough for every index their step script
// uses, zone templates with their tags, triggers and markers, the robot's
// and the ambulances' patients, instruments and door points, the props the
// actions change, and places where the robot and the ambulances stand on
// the ground. The river fails a rescue that gets into it (not over the
// bridge), the highway works pillar goes on City level 1, the boar limps.
#include "game/rescue/City1Spot.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scenes/SceneManager.h"
#include "game/rescue/AmbulanceArrow.h"
#include "game/rescue/AmbulanceController.h"
#include "game/rescue/GameManager.h"
#include "game/rescue/RobotController.h"
#include "game/rescue/StepScript.h"
#include "game/rescue/WorkingCheck.h"
#include "game/scenes/AnimSpeedAdjustment.h"
#include "game/stunt/FailCheck.h"
#include "game/stunt/OffPillar.h"
#include "engine/anim/Animation.h"
#include "engine/physics/BoxCollider.h"
#include "game/ui/ResultSummary.h"
#include "game/ui/Ui_Handler.h"
#include "content/rescue_level_start.h"
#include "engine/ui/Text.h"
#include "packages/character/ThirdPersonController.h"
#include "packages/vehicle/VehicleController.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace engine;
using namespace packages;
using namespace game;

constexpr double kDt = 1.0 / 60.0;
constexpr int kLevels = GameManager::kLevelEntries;

// What one level's step script asks of its entry and of the ambulance.
struct ScriptNeeds {
    int highestRow = 0;
    int workingPoints = 0;  // highest WorkingPoints index + 1
    int doorPoints = 0;     // highest DoorPosition index + 1
    int instruments = 0;    // highest InstrumentCount + 1
    bool placing = false;
    bool endProp = false;
};

ScriptNeeds needsOf(int level) {
    ScriptNeeds n;
    const LevelScript* script = levelScript(level);
    if (!script) return n;
    for (const StepRow& row : script->rows) {
        n.highestRow = std::max(n.highestRow, row.n);
        for (const auto* ops : {&row.setup, &row.entry}) {
            for (const StepOp& op : *ops) {
                const int i = static_cast<int>(op.value.x);
                switch (op.action) {
                    case StepAction::ZoneAtWorkingPoint: n.workingPoints = std::max(n.workingPoints, i + 1); break;
                    case StepAction::Snap: n.workingPoints = std::max(n.workingPoints, 1); break;
                    case StepAction::ZoneAtDoor: n.doorPoints = std::max(n.doorPoints, i + 1); break;
                    case StepAction::SetInstrumentCount: n.instruments = std::max(n.instruments, i + 1); break;
                    case StepAction::PlacingZone: n.placing = true; break;
                    case StepAction::ShowEndProp: n.endProp = true; break;
                    default: break;
                }
            }
        }
    }
    // Play start places the first working zone on the levels played on foot.
    if (GameManager::isOnFootLevel(level)) n.workingPoints = std::max(n.workingPoints, 1);
    return n;
}

GameObject* child(GameObject* go, int i) {
    if (!go || i >= go->transform().childCount()) return nullptr;
    return &go->transform().GetChild(i)->gameObject();
}

bool allSet(const std::vector<Handle<GameObject>>& list) {
    return std::all_of(list.begin(), list.end(), [](const Handle<GameObject>& h) { return h.get() != nullptr; });
}

struct RescuePlayScene : ::testing::Test {
    std::unique_ptr<PrefsStore> prefs = PrefsStore::inMemory();
    std::unique_ptr<World> world = std::make_unique<World>();
    GameManager* game = nullptr;

    void SetUp() override {
        PlayerPrefs::use(prefs.get());  // no mode chosen: no level starts by itself
        const LoadReport r = SceneManager::loadNow(4);
        ASSERT_TRUE(r.ok) << r.text();
        world->step(kDt);
        GameObject* manager = world->findIncludingInactive("GameManager");
        ASSERT_NE(manager, nullptr);
        game = manager->GetComponent<GameManager>();
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->_ambulanceLevels.size(), static_cast<std::size_t>(kLevels));
        // Every level's content, as the controller builds in the one it plays.
        for (int level = 0; level < kLevels; ++level) ASSERT_TRUE(game->buildInLevel(level)) << "level " << level;
    }
    void TearDown() override {
        world.reset();
        PlayerPrefs::use(nullptr);
    }

    AmbulanceLevels& entry(int level) { return game->_ambulanceLevels[static_cast<std::size_t>(level)]; }

    // The ambulances the levels use: the four the player chooses from, the
    // flying one and the one parked for the levels on foot.
    std::vector<AmbulanceController*> ambulances() {
        std::vector<AmbulanceController*> out;
        for (const auto& t : game->Vehicles) out.push_back(t ? t->GetComponent<AmbulanceController>() : nullptr);
        GameObject* flying = world->findIncludingInactive("MianFlyingAmbulance");
        out.push_back(flying ? flying->GetComponent<AmbulanceController>() : nullptr);
        out.push_back(game->Ambulance ? game->Ambulance->GetComponent<AmbulanceController>() : nullptr);
        return out;
    }
};

TEST_F(RescuePlayScene, EveryLevelEntryCoversTheIndicesItsStepScriptUses) {
    const auto ambulanceList = ambulances();
    for (int level = 0; level < kLevels; ++level) {
        SCOPED_TRACE("LevelCount " + std::to_string(level));
        const ScriptNeeds need = needsOf(level);
        AmbulanceLevels& e = entry(level);
        // A line of its own for every counter value up to the last row.
        ASSERT_GE(e.WorkingText.size(), static_cast<std::size_t>(need.highestRow + 1));
        for (const std::string& line : e.WorkingText) EXPECT_FALSE(line.empty());
        EXPECT_FALSE(e.levelInstruction.empty());
        EXPECT_GE(e.WorkingPoints.size(), static_cast<std::size_t>(need.workingPoints));
        EXPECT_TRUE(allSet(e.WorkingPoints));
        if (need.endProp) {
            ASSERT_FALSE(e.Objects.empty()) << "the hospital zone shows the entry's Objects[0]";
            EXPECT_TRUE(e.Objects[0]);
        }
        if (need.placing) {
            EXPECT_EQ(e.PatientVlc.size(), 3u) << "the placing action sets out three lights";
            EXPECT_TRUE(allSet(e.PatientVlc));
        }
        for (const auto* ref : {&e.VehiclePoint, &e.PatientPoint, &e.HospitalPoint, &e.Patient,
                                &e.levelinstructionsound, &e.CutScene, &e.GamePlayObject, &e.WayToPick,
                                &e.WaytoDrop, &e.CallButton})
            EXPECT_TRUE(ref->get());
        EXPECT_TRUE(e.vehiclePickPoint.get());
        ASSERT_TRUE(e.Patient);
        EXPECT_NE(e.Patient->transform().Find("LookTarget"), nullptr);
        EXPECT_FALSE(e.WayToPick->activeSelf()) << "route markers show only when the steps say so";
        EXPECT_FALSE(e.WaytoDrop->activeSelf());
        EXPECT_FALSE(e.CutScene->activeSelf());
        // Generous for the way there and back, never so long the countdown means nothing.
        EXPECT_GE(e.Timer, 150.0f);
        EXPECT_LE(e.Timer, 360.0f);
        for (AmbulanceController* a : ambulanceList) {
            ASSERT_NE(a, nullptr);
            EXPECT_GE(a->DoorPosition.size(), static_cast<std::size_t>(need.doorPoints)) << a->gameObject().name();
            EXPECT_GE(a->AmbulanceObjects.size(), static_cast<std::size_t>(need.instruments)) << a->gameObject().name();
        }
        if (need.instruments > 0) {
            GameObject* robot = game->Player.get();
            ASSERT_NE(robot, nullptr);
            EXPECT_GE(robot->GetComponent<RobotController>()->Instruments.size(),
                      static_cast<std::size_t>(need.instruments));
        }
    }
}

TEST_F(RescuePlayScene, ZoneTemplatesCarryTheirTagsTriggersAndMarkers) {
    struct Zone {
        const char* field;
        GameObject* templ;
        const char* tag;
    };
    GameObject* checkpoint = world->findTemplate("CheckPoint");
    const Zone zones[] = {{"AccidentCollider", game->AccidentCollider.get(), "PickCollider"},
                          {"HospitalCollide", game->HospitalCollide.get(), "DropCollider"},
                          {"WorkingCollider", game->WorkingCollider.get(), "WorkingCollider"},
                          {"VlcCollider", game->VlcCollider.get(), "VlcCollider"},
                          {"CheckPoint template", checkpoint, "CheckPoint"}};
    for (const Zone& z : zones) {
        SCOPED_TRACE(z.field);
        ASSERT_NE(z.templ, nullptr);
        EXPECT_EQ(z.templ->tag(), z.tag);
        auto* box = z.templ->GetComponent<BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger);
        EXPECT_NE(child(z.templ, 0), nullptr) << "the marker is child 0";
    }
    EXPECT_NE(game->WorkingCollider->GetComponent<WorkingCheck>(), nullptr);
    EXPECT_FALSE(game->WorkingCollider->GetComponent<WorkingCheck>()->once);
    ASSERT_NE(child(checkpoint, 1), nullptr) << "a checkpoint's reached look is child 1";
    EXPECT_FALSE(child(checkpoint, 1)->activeSelf());
    // The checkpoints the scene places are copies of it.
    GameObject* placed = world->findIncludingInactive("CheckPoints");
    ASSERT_NE(placed, nullptr);
    EXPECT_GE(placed->transform().childCount(), 3);
}

TEST_F(RescuePlayScene, RobotAndAmbulancesHoldPatientsInstrumentsAndDoorPoints) {
    GameObject* robot = game->Player.get();
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(robot->name(), "HeroRobot");
    auto* rc = robot->GetComponent<RobotController>();
    ASSERT_NE(rc, nullptr);
    EXPECT_EQ(rc->game1.get(), game);
    ASSERT_EQ(rc->patient.size(), static_cast<std::size_t>(kLevels));
    for (const auto& p : rc->patient) {
        ASSERT_TRUE(p);
        EXPECT_FALSE(p->activeSelf());
    }
    ASSERT_GE(rc->Instruments.size(), 4u);
    for (const auto& tool : rc->Instruments) {
        ASSERT_TRUE(tool);
        EXPECT_FALSE(tool->activeSelf());
        EXPECT_TRUE(tool->transform().IsChildOf(robot->transform()));
        ASSERT_NE(child(tool.get(), 0), nullptr) << tool->name() << ": the working effect is child 0";
        auto* box = tool->GetComponent<BoxCollider>();
        ASSERT_NE(box, nullptr) << tool->name() << " falls on its box collider when dropped";
        EXPECT_FALSE(box->enabled());
    }
    EXPECT_NE(child(rc->Instruments[2].get(), 0)->GetComponent<ParticleSystem>(), nullptr) << "the water jet";
    ASSERT_TRUE(rc->Arrow);
    EXPECT_NE(rc->Arrow->GetComponent<AmbulanceArrow>(), nullptr);
    auto* animator = robot->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    for (const char* p : {"Pull", "PickBox", "PickPatient", "CheckUp", "Spraying"}) EXPECT_TRUE(animator->HasParameter(p)) << p;
    EXPECT_NE(robot->GetComponent<ThirdPersonController>(), nullptr);
    auto* body = robot->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isKinematic());

    for (AmbulanceController* a : ambulances()) {
        ASSERT_NE(a, nullptr);
        SCOPED_TRACE(a->gameObject().name());
        EXPECT_EQ(a->DoorPosition.size(), 3u);
        EXPECT_TRUE(allSet(a->DoorPosition));
        EXPECT_TRUE(a->PlayerPoint);
        ASSERT_EQ(a->Patients.size(), static_cast<std::size_t>(kLevels));
        EXPECT_TRUE(allSet(a->Patients));
        EXPECT_GE(a->AmbulanceObjects.size(), 4u);
        EXPECT_TRUE(allSet(a->AmbulanceObjects));
        ASSERT_TRUE(a->Straitcher);
        ASSERT_NE(a->Straitcher->GetComponent<Animator>(), nullptr);
        EXPECT_TRUE(a->Straitcher->GetComponent<Animator>()->HasParameter("Straticher"));
        ASSERT_FALSE(a->doors.empty());
        for (const auto& door : a->doors) {
            ASSERT_TRUE(door);
            EXPECT_TRUE(door->HasParameter("Open"));
        }
        ASSERT_TRUE(a->Arrow);
        EXPECT_NE(a->Arrow->GetComponent<AmbulanceArrow>(), nullptr);
        ASSERT_TRUE(a->lights);
        EXPECT_FALSE(a->lights->activeSelf()) << "the lights come on with the siren";
    }
    ASSERT_EQ(game->Vehicles.size(), 4u) << "one template per ambulance the player can choose";
    for (const auto& t : game->Vehicles) {
        ASSERT_TRUE(t);
        EXPECT_EQ(t->tag(), "Vehicle");
        EXPECT_NE(t->GetComponent<VehicleController>(), nullptr);
        EXPECT_NE(t->GetComponent<Rigidbody>(), nullptr);
        EXPECT_TRUE(t->GetComponent<AmbulanceController>()->Arrow->activeSelf()) << "it guides from play start";
    }
    // Only the copy that play start places is found by its tag.
    for (GameObject* go : world->objects()) EXPECT_NE(go->tag(), "Vehicle") << go->path();
}

TEST_F(RescuePlayScene, LevelPropsTheActionsReachAreThere) {
    auto objectAt = [&](int level, int i) -> GameObject* {
        const auto& list = entry(level).Objects;
        return i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].get() : nullptr;
    };
    // The cut opens Objects[0] (animator bool "OpenDoor"), hides 2 and shows 3.
    ASSERT_NE(objectAt(0, 0), nullptr);
    ASSERT_NE(objectAt(0, 0)->GetComponent<Animator>(), nullptr);
    EXPECT_TRUE(objectAt(0, 0)->GetComponent<Animator>()->HasParameter("OpenDoor"));
    ASSERT_NE(objectAt(0, 2), nullptr);
    ASSERT_NE(objectAt(0, 3), nullptr);
    EXPECT_TRUE(objectAt(0, 2)->activeSelf());
    EXPECT_FALSE(objectAt(0, 3)->activeSelf());

    // Fires: a particle system each; the fire-out sequences reach child 0 on
    // level 2's second fire and level 9's.
    struct Fire {
        int level, index;
        bool child0;
    };
    for (const Fire& f : {Fire{2, 0, false}, Fire{2, 1, true}, Fire{5, 0, false}, Fire{9, 0, true}}) {
        SCOPED_TRACE("level " + std::to_string(f.level) + " Objects[" + std::to_string(f.index) + "]");
        GameObject* fire = objectAt(f.level, f.index);
        ASSERT_NE(fire, nullptr);
        EXPECT_NE(fire->GetComponent<ParticleSystem>(), nullptr);
        EXPECT_TRUE(fire->activeSelf());
        if (f.child0) {
            EXPECT_NE(child(fire, 0), nullptr);
        }
    }
    // Level 9 copies Objects[1] at its spots: a copy of an active object shows.
    ASSERT_NE(objectAt(9, 1), nullptr);
    EXPECT_TRUE(objectAt(9, 1)->activeSelf());
    // The carrying levels show Objects[0] when the patient arrives.
    for (int level : {15, 17}) {
        ASSERT_NE(objectAt(level, 0), nullptr) << level;
        EXPECT_FALSE(objectAt(level, 0)->activeSelf()) << level;
    }
}

TEST_F(RescuePlayScene, EveryLevelHasItsOwnMusicAndTheStepsFindTheirSounds) {
    ASSERT_EQ(game->Audios.size(), static_cast<std::size_t>(kLevels));
    std::set<std::string> tunes;
    for (const auto& music : game->Audios) {
        ASSERT_TRUE(music);
        SCOPED_TRACE(music->name());
        EXPECT_FALSE(music->activeSelf()) << "an active music object plays";
        auto* source = music->GetComponent<AudioSource>();
        ASSERT_NE(source, nullptr);
        EXPECT_TRUE(source->loop);
        EXPECT_TRUE(source->playOnAwake);
        ASSERT_TRUE(source->clip);
        EXPECT_GT(source->clip->length(), 8.0f);
        tunes.insert(source->clip->name);
    }
    EXPECT_EQ(tunes.size(), static_cast<std::size_t>(kLevels)) << "a tune of its own for every level";
    // The pull and the cut play the source on the object of this exact name.
    GameObject* lock = world->findIncludingInactive("OpenLockSound");
    ASSERT_NE(lock, nullptr);
    ASSERT_NE(lock->GetComponent<AudioSource>(), nullptr);
    EXPECT_TRUE(lock->GetComponent<AudioSource>()->clip);
    ASSERT_TRUE(game->ambulanceSoundClip);
    EXPECT_TRUE(game->ambulanceSoundClip->loop) << "the siren sounds until it is switched off";
    EXPECT_TRUE(game->GreatJobaudio);
    EXPECT_TRUE(game->amazingClip);
}

// The step script moves the robot to this world position on the first city
// level (rows 2 and 6), then sends it to the ambulance's door points.
TEST_F(RescuePlayScene, TheFirstLevelsRobotSpotIsBesideItsAmbulancesDoors) {
    const glm::vec3 spot(kCity1RobotSpotX, 0.0f, kCity1RobotSpotZ);
    Transform* park = entry(0).vehiclePickPoint.get();
    ASSERT_NE(park, nullptr);
    for (const auto& t : game->Vehicles) {
        auto* a = t->GetComponent<AmbulanceController>();
        for (int door : {0, 1}) {
            const glm::vec3 local = a->DoorPosition[static_cast<std::size_t>(door)]->transform().localPosition();
            const glm::vec3 world = park->position() + park->rotation() * local;
            EXPECT_LT(glm::length(glm::vec2(world.x - spot.x, world.z - spot.z)), 4.0f)
                << t->name() << " door point " << door;
        }
    }
}

// A zone that a vehicle already overlaps fires by itself: the ambulance at
// its start must be clear of the accident zone, and the vehicles that stand
// in the scene (the parked ambulance, the vehicles on offer) clear of every
// accident and hospital zone.
TEST_F(RescuePlayScene, ZonesLieClearOfTheVehiclesThatStandInTheScene) {
    constexpr float kZoneReach = 5.0f + 3.5f;  // half an accident or hospital zone + half an ambulance
    auto apart = [](const Handle<GameObject>& a, const GameObject& b) {
        const glm::vec3 d = a->transform().position() - b.transform().position();
        return glm::length(glm::vec2(d.x, d.z));
    };
    std::vector<GameObject*> standing{game->Ambulance.get()};
    for (GameObject* go : world->objects())
        if (go->name().rfind("Parked", 0) == 0 && go->transform().parent() &&
            go->transform().parent()->gameObject().name() == "ParkedVehicles")
            standing.push_back(go);
    ASSERT_EQ(standing.size(), 6u) << "the parked ambulance and one vehicle of each kind on offer";
    for (int level = 0; level < kLevels; ++level) {
        SCOPED_TRACE("LevelCount " + std::to_string(level));
        AmbulanceLevels& e = entry(level);
        const bool driving = !GameManager::isOnFootLevel(level);
        if (driving) {
            EXPECT_GT(apart(e.PatientPoint, *e.VehiclePoint), kZoneReach + 4.0f);
        }
        for (GameObject* v : standing) {
            EXPECT_GT(apart(e.HospitalPoint, *v), kZoneReach + 4.0f) << v->name();
            if (driving) {
                EXPECT_GT(apart(e.PatientPoint, *v), kZoneReach + 4.0f) << v->name();
            }
        }
    }
}

TEST_F(RescuePlayScene, AmbulancesStandOnTheirWheelsAtTheStartsAndTheRobotOnEveryWorkingPoint) {
    // The city levels start at the hospital, the jungle ones at the jungle gate.
    for (const auto& t : game->Vehicles) {
        for (int level : {0, 10}) {
            SCOPED_TRACE(t->name() + " at the start of LevelCount " + std::to_string(level));
            Transform& at = entry(level).VehiclePoint->transform();
            GameObject& car = world->instantiate(*t, at.position(), at.rotation());
            world->runSeconds(1.5, kDt);
            auto* vc = car.GetComponent<VehicleController>();
            EXPECT_EQ(vc->wheelsOnGround(), 4);
            EXPECT_GT(car.transform().up().y, 0.99f);
            EXPECT_LT(glm::length(car.transform().position() - at.position()), 0.6f);
            world->destroyImmediate(car);
        }
    }
    // The jungle's main track crosses the river on a bridge the ambulance drives over.
    {
        SCOPED_TRACE("over the bridge");
        const glm::vec3 east(-296.0f, 0.0f, -18.0f);
        GameObject& car = world->instantiate(*game->Vehicles[0], east, glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0)));
        auto* vc = car.GetComponent<VehicleController>();
        VehicleInput gas;
        gas.throttle = 0.6f;
        vc->setInput(gas);
        for (int i = 0; i < 60 * 12 && car.transform().position().x > -345.0f; ++i) world->step(kDt);
        EXPECT_LT(car.transform().position().x, -345.0f) << "it got no further than " << car.transform().position().x;
        EXPECT_GT(car.transform().up().y, 0.95f);
        world->destroyImmediate(car);
    }
    GameObject* robot = game->Player.get();
    robot->SetActive(true);
    auto* walker = robot->GetComponent<ThirdPersonController>();
    for (int level = 0; level < kLevels; ++level) {
        for (const auto& wp : entry(level).WorkingPoints) {
            SCOPED_TRACE("LevelCount " + std::to_string(level) + " " + wp->name());
            const glm::vec3 p = wp->transform().position();
            walker->Teleport(p);
            world->runSeconds(0.5, kDt);
            EXPECT_TRUE(walker->isGrounded());
            EXPECT_NEAR(robot->transform().position().y, p.y, 0.08f) << "stands where the point is";
        }
    }
}

}  // namespace

namespace {

// The river of the Jungle, clear of the bridge: between its first two bends.
const glm::vec3 kInTheRiver(-306.0f, 0.0f, 77.5f);

struct WaterCase {
    const char* what;
    bool fails;
};

}  // namespace

// Whatever of a rescue gets into the river (an ambulance, the flying one set
// down on it, the robot on foot) fails the level half a second later with
// the water reason; the ambulance crossing the bridge does not.
TEST_F(RescuePlayScene, TheRiverFailsARescueHalfASecondLaterButTheBridgeDoesNot) {
    PlayerPrefs::SetInt("Mode", 2);  // a Jungle level is being played
    auto* ui = world->findObjectOfType<Ui_Handler>();
    ASSERT_TRUE(ui && ui->Fail_Pannel);
    const WaterCase cases[] = {{"an ambulance dropped into the river", true},
                               {"the flying ambulance set down on the river", true},
                               {"the robot walking into the river", true},
                               {"an ambulance driving over the bridge", false}};
    for (const WaterCase& c : cases) {
        SCOPED_TRACE(c.what);
        ui->failReason.clear();
        ui->Fail_Pannel->SetActive(false);
        GameObject* moved = nullptr;
        GameObject* made = nullptr;
        VehicleController* drive = nullptr;
        const std::string what = c.what;
        if (what.find("flying") != std::string::npos) {
            GameObject* flying = world->findIncludingInactive("MianFlyingAmbulance");
            ASSERT_NE(flying, nullptr);
            flying->transform().setPosition(kInTheRiver + glm::vec3(0, 0.3f, 0));
            flying->SetActive(true);
            moved = flying;
        } else if (what.find("robot") != std::string::npos) {
            moved = game->Player.get();
            moved->SetActive(true);
            moved->GetComponent<ThirdPersonController>()->Teleport(kInTheRiver);
        } else if (c.fails) {
            made = &world->instantiate(*game->Vehicles[1], kInTheRiver + glm::vec3(0, 1.0f, 0), glm::quat(1, 0, 0, 0));
        } else {
            made = &world->instantiate(*game->Vehicles[0], glm::vec3(-296.0f, 0.0f, -18.0f),
                                       glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0)));
            drive = made->GetComponent<VehicleController>();
            VehicleInput gas;
            gas.throttle = 0.6f;
            drive->setInput(gas);
        }
        GameObject* checked = made ? made : moved;
        ASSERT_NE(checked->GetComponent<FailCheck>(), nullptr);
        int entered = -1, failed = -1;
        for (int f = 0; f < 60 * 12 && failed < 0; ++f) {
            if (drive && made->transform().position().x < -345.0f) break;  // over and off the bridge
            world->step(kDt);
            if (entered < 0 && !ui->failReason.empty()) entered = f;
            if (ui->Fail_Pannel->activeSelf()) failed = f;
        }
        if (c.fails) {
            ASSERT_GE(entered, 0) << "never got into the water";
            ASSERT_GE(failed, 0) << "the level did not fail";
            EXPECT_NEAR((failed - entered) * kDt, FailCheck::kFailAfter, 2 * kDt);
            auto* reason = ui->Fail_Pannel->GetComponentInChildren<FailReason>(true);
            ASSERT_TRUE(reason && reason->reasonText);
            EXPECT_EQ(reason->reasonText->text, "You fell into the water!");
        } else {
            EXPECT_LT(made->transform().position().x, -345.0f) << "stopped at " << made->transform().position().x;
            EXPECT_TRUE(ui->failReason.empty()) << ui->failReason;
            EXPECT_FALSE(ui->Fail_Pannel->activeSelf());
        }
        if (made) world->destroyImmediate(*made);
        if (moved) moved->SetActive(false);
        world->runSeconds(1.0, kDt);  // a failure still pending lands before the next case
    }
}

// The road works pillar stands on every level but City level 1, whose
// robot would walk into it: OffPillar takes it away when "CurrentLevel" is 0
// (in any mode), on the scene's first frame.
TEST(HighwayWorks, ThePillarIsGoneOnCityLevelOneOnlyAndItIsSolidElsewhere) {
    struct Case {
        int mode, cityLevel, jungleLevel;
        bool shown;
    } cases[] = {{1, 0, 0, false}, {1, 1, 0, true}, {1, 9, 0, true}, {2, 4, 3, true}, {2, 0, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("Mode " + std::to_string(c.mode) + ", CurrentLevel " + std::to_string(c.cityLevel));
        std::unique_ptr<PrefsStore> prefs = PrefsStore::inMemory();
        PlayerPrefs::use(prefs.get());
        {
            World world;
            // The mode is set after the load: no level starts, only the first frame runs.
            PlayerPrefs::SetInt("CurrentLevel", c.cityLevel);
            PlayerPrefs::SetInt("CurrentLevel2", c.jungleLevel);
            ASSERT_TRUE(SceneManager::loadNow(4).ok);
            PlayerPrefs::SetInt("Mode", c.mode);
            world.step(kDt);
            GameObject* works = world.findIncludingInactive("HighwayWorks");
            ASSERT_NE(works, nullptr);
            auto* off = works->GetComponent<OffPillar>();
            ASSERT_TRUE(off && off->pillar);
            EXPECT_NE(off->pillar->GetComponentInChildren<BoxCollider>(true), nullptr) << "the pillar blocks the way";
            EXPECT_EQ(off->pillar->activeSelf(), c.shown);
        }
        PlayerPrefs::use(nullptr);
    }
}

// The wounded boar of a Jungle opening limps: its walk, the clip it plays,
// runs slower than the clip's own pace once the scene has started.
TEST_F(RescuePlayScene, TheWoundedBoarsWalkPlaysSlower) {
    const auto adjusters = world->findObjectsOfType<AnimSpeedAdjustment>(true);
    ASSERT_FALSE(adjusters.empty());
    for (AnimSpeedAdjustment* a : adjusters) {
        GameObject& animal = a->gameObject();
        SCOPED_TRACE(animal.path());
        EXPECT_NE(animal.path().find("CutScene"), std::string::npos) << "sits in an opening scene";
        auto* anim = animal.GetComponent<Animation>();
        ASSERT_NE(anim, nullptr);
        EXPECT_EQ(anim->clip, a->animName) << "adjusts the clip the animal plays";
        EXPECT_LT(a->animSpeed, 1.0f);
        for (Transform* t = &animal.transform(); t; t = t->parent()) t->gameObject().SetActive(true);
        world->step(kDt);
        EXPECT_FLOAT_EQ(anim->speed(a->animName), a->animSpeed);
    }
}

// The play scene holds each level as a placeholder; starting a level builds
// in that one alone, before its entry is read, and Mega Ramp builds none.
TEST(RescueLevelStart, OnlyTheLevelPlayedIsBuiltIn) {
    auto prefs = PrefsStore::inMemory();
    PlayerPrefs::use(prefs.get());
    const auto built = [](World& world) {
        std::vector<int> in;
        for (int level = 0; level < kLevels; ++level) {
            const GameObject* holder = world.findIncludingInactive(fmt::format("Levels/Level{:02d}", level + 1));
            if (!holder) ADD_FAILURE() << "no placeholder for level " << level;
            if (holder && holder->transform().childCount() > 0) in.push_back(level);
        }
        return in;
    };
    for (int n : {0, 12}) {
        SCOPED_TRACE("LevelCount " + std::to_string(n));
        World world;
        Log::clear();
        ASSERT_TRUE(startRescueLevel(world, n, kDt));
        EXPECT_EQ(built(world), std::vector<int>{n});
        EXPECT_EQ(Log::count("level part \"Levels/Level"), 1);
        EXPECT_TRUE(Log::contains(fmt::format("level part \"Levels/Level{:02d}\" built in", n + 1)));
        const AmbulanceLevels* e = GameManager::instance->level();
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->CutScene && e->Patient && e->VehiclePoint && e->GamePlayObject);
    }
    {
        World world;
        PlayerPrefs::SetInt("Mode", 3);
        ASSERT_TRUE(SceneManager::loadNow(4).ok);
        world.step(kDt);
        world.step(kDt);
        EXPECT_TRUE(built(world).empty());
    }
    PlayerPrefs::use(nullptr);
}
