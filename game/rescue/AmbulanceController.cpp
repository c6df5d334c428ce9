/*
 * Reacts to an ambulance entering trigger zones, told apart by tag: the accident zone ends the
 * drive and hands over to the robot on foot, the hospital zone completes the level, and a
 * checkpoint is passed to a shared helper. The accident case goes through reachAccident, which
 * lands a flying ambulance or shows the level's ads, with DoSomething doing the hand-over in both
 * cases. DoSomething works on the level state held by GameManager, so the ambulance it parks need
 * not be the object this component sits on.
 */
#include "game/rescue/AmbulanceController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/rescue/FlyingCarController.h"
#include "game/rescue/GameManager.h"
#include "game/rescue/RescueTriggerHelpers.h"
#include "game/ui/Ui_Handler.h"
#include "packages/heli/HelicopterController.h"
#include "packages/vehicle/VehicleController.h"

#include "game/Layer.h"

namespace game {

// The op strings are what delayed calls use: showAccidentAds schedules "LoadInter" by that text,
// so the two must be changed together.
HR_REGISTER_TYPE(AmbulanceController, [](auto& t) {
    t.field("PlayerPoint", &AmbulanceController::PlayerPoint);
    t.field("DoorPosition", &AmbulanceController::DoorPosition);
    t.field("Straitcher", &AmbulanceController::Straitcher);
    t.field("Patients", &AmbulanceController::Patients);
    t.field("AmbulanceObjects", &AmbulanceController::AmbulanceObjects);
    t.field("newother", &AmbulanceController::newother);
    t.field("Arrow", &AmbulanceController::Arrow);
    t.field("lights", &AmbulanceController::lights);
    t.field("doors", &AmbulanceController::doors);
    t.field("PickParking", &AmbulanceController::PickParking);
    t.field("DropParking", &AmbulanceController::DropParking);
    t.op("WaitParticlesOff", &AmbulanceController::WaitParticlesOff);
    t.op("LoadInter", &AmbulanceController::LoadInter);
    t.op("DoSomething", &AmbulanceController::DoSomething);
    t.op("OpenDoors", &AmbulanceController::OpenDoors);
    t.op("CloseDoors", &AmbulanceController::CloseDoors);
});

namespace {

constexpr const char* kWho = "AmbulanceController";

// The ads shown when a ground ambulance reaches the accident: none on the
// on-foot levels 1, 3 and 6, an interstitial alone on level 2, an
// interstitial and the medium banner on every other level.
enum class AccidentAds { None, Interstitial, InterstitialAndBanner };

// Levels count from 0, like GameManager::LevelCount, so 2 is the third level. A value not listed,
// a negative one included, falls to the default and gets both ads.
AccidentAds accidentAdsFor(int levelCount) {
    switch (levelCount) {
        case 1:
        case 3:
        case 6: return AccidentAds::None;
        case 2: return AccidentAds::Interstitial;
        default: return AccidentAds::InterstitialAndBanner;
    }
}

void setDoorsOpen(const std::vector<Handle<Animator>>& doors, bool open) {
    for (const Handle<Animator>& door : doors)
        if (Animator* animator = door.get()) animator->SetBool("Open", open);
}

// Takes over position and rotation only; the object keeps its own scale and parent.
void placeAt(GameObject& object, const Transform& pose) {
    object.transform().setPositionAndRotation(pose.position(), pose.rotation());
}

void showAccidentAds(AmbulanceController& self) {
    GameManager* game = GameManager::instance.get();
    if (!game) return;
    const AccidentAds ads = accidentAdsFor(game->LevelCount);
    // Leaves before the ad manager is looked up, so a level without ads logs nothing when there is
    // no manager.
    if (ads == AccidentAds::None) return;
    AdmobAdsManager* manager = AdmobAdsManager::Instance.get();
    if (!manager) {
        logMissing(kWho, "no ad manager; the accident's ads are skipped");
        return;
    }
    manager->ShowInterstitial();
    if (ads == AccidentAds::InterstitialAndBanner) manager->ShowMediumBanner(AdPosition::BottomLeft);
    // Both remaining cases have asked for an interstitial, so both schedule the load of the next
    // one, five seconds from now.
    self.Invoke("LoadInter", 5.0f);
}

void reachAccident(AmbulanceController& self, Collider& zoneCollider) {
    GameObject& zone = zoneCollider.gameObject();
    // Destroy removes the zone only at the end of the frame, so the collider goes off first;
    // otherwise a second collider of the same ambulance could run the whole sequence again.
    zoneCollider.setEnabled(false);
    if (HelicopterController::on(self.gameObject())) {
        // The flying ambulance lands first, then the robot gets out; no ads.
        Log::info("Trigger1");
        // FlyControlsHandler looks for the accident zone with FindWithTag("PickCollider"). Until
        // the frame ends the zone still exists, and with its tag it could still be found.
        zone.setTag("Untagged");
        GameManager* game = GameManager::instance.get();
        if (FlyingCarController* fly = game ? game->flyController.get() : nullptr)
            fly->GroundControlsHandler();
        else
            logMissing(kWho, "no flying ambulance controller (GameManager::flyController); the ambulance isn't landed");
        // Must follow the landing: GroundControlsHandler puts the ground ambulance where the
        // flying one is, and DoSomething then moves the ambulance to the pick point. In the other
        // order the landing would undo the parking.
        self.DoSomething();
        Destroy(zone);
        return;
    }
    zone.setTag("Untagged");
    self.DoSomething();
    // Comes after DoSomething, so an early return in here costs the ads but not the parking.
    showAccidentAds(self);
    Destroy(zone);
}

}  // namespace

// The tag alone decides; an object with some other tag is ignored. The accident and hospital zones
// work once, as their collider is switched off and the object destroyed.
void AmbulanceController::OnTriggerEnter(Collider& other) {
    GameObject& zone = other.gameObject();
    if (zone.CompareTag("PickCollider")) {
        reachAccident(*this, other);
    } else if (zone.CompareTag("DropCollider")) {
        // Off at once: another collider of the same ambulance entering in
        // this physics step must not complete the level a second time.
        other.setEnabled(false);
        if (Ui_Handler* results = Ui_Handler::instance.get())
            results->GameCompleted();
        else
            logMissing(kWho, "no result controller (Ui_Handler); the level's completion isn't shown");
        Destroy(zone);
    } else if (zone.CompareTag("CheckPoint")) {
        GameManager* game = GameManager::instance.get();
        // Without a level controller the particles are passed as null and the checkpoint is still
        // handed to the helper.
        reachCheckpoint(*this, other, game ? game->checkpointParticles.get() : nullptr);
    }
}

// Works from the shared level state, not from the object that was triggered: in flight that is the
// flying ambulance, while the one to park is GameManager::Ambulance. Without a GameManager nothing
// happens; another missing piece costs just its own part.
void AmbulanceController::DoSomething() {
    GameManager* game = GameManager::instance.get();
    if (!game) {
        logMissing(kWho, "no rescue level controller (GameManager); the robot can't get out");
        return;
    }
    AmbulanceLevels* entry = game->level();
    GameObject* ambulance = game->Ambulance.get();
    // The step-out point and the arrow are read from the parked ambulance's component; this one
    // stands in when there is none.
    AmbulanceController* parked = ambulance ? ambulance->GetComponent<AmbulanceController>() : nullptr;
    if (!parked) parked = this;

    // 1. Park the ambulance at the accident and take the wheel from the player.
    if (ambulance) {
        if (Transform* pick = entry ? entry->vehiclePickPoint.get() : nullptr)
            placeAt(*ambulance, *pick);
        else
            Log::warningf("{}: level {} has no vehiclePickPoint; the ambulance stays where it stopped", kWho,
                          game->LevelCount);
        // A kinematic body is not moved by forces, so the ambulance holds the pose just set, and
        // with control off the player can no longer drive it.
        if (auto* body = ambulance->GetComponent<Rigidbody>()) body->setIsKinematic(true);
        if (auto* car = ambulance->GetComponent<VehicleController>()) car->setCanControl(false);
    } else {
        logMissing(kWho, "no ambulance (GameManager::Ambulance) to park");
    }

    // 2. From the driving view to the robot on foot beside the ambulance.
    setActiveIfAny(game->VehicleCamera, false);
    setActiveIfAny(game->VehicleCanvas, false);
    if (GameObject* robot = game->Player.get()) {
        robot->SetActive(true);
        if (GameObject* point = parked->PlayerPoint.get())
            placeAt(*robot, point->transform());
        else
            Log::warningf("{}: {} has no PlayerPoint; the robot gets out where it stood", kWho,
                          parked->gameObject().path());
        // Read after the robot has been placed, so the view starts out along the direction it now
        // faces.
        if (GameObject* camera = game->PlayerCamera.get()) camera->transform().setRotation(robot->transform().rotation());
    } else {
        logMissing(kWho, "no robot (GameManager::Player) to get out");
    }
    setActiveIfAny(game->PlayerCamera, true);
    setActiveIfAny(game->TouchPad, true);

    // 3. Level 2 goes straight on to its first step; the others open the
    //    working panel with the step line, which leads to step 1.
    if (game->LevelCount == 2) {
        game->NextWorking();
    } else {
        setActiveIfAny(game->Workingpannel, true);
        const int step = game->WorkingCount;
        if (!entry || step < 0 || step >= static_cast<int>(entry->WorkingText.size()))
            Log::warningf("{}: level {} has no step line {}; the instruction text is left as it was", kWho,
                          game->LevelCount, step);
        else if (Text* text = game->InstructionText.get())
            text->text = entry->WorkingText[static_cast<size_t>(step)];
        // The drive is over: the step line already tells what comes next,
        // rather than the drive's line until the working panel closes.
        const std::size_t next = static_cast<std::size_t>(std::max(step, -1) + 1);
        if (Text* line = game->WorkingText.get(); line && entry && next < entry->WorkingText.size())
            line->text = entry->WorkingText[next];
    }

    // 4. The drive to the accident is over.
    PickParking = false;
    setActiveIfAny(game->VehicleMinimap, false);
    if (entry) setActiveIfAny(entry->WayToPick, false);
    // This is the ground ambulance's arrow; the flying one's is switched off by
    // GroundControlsHandler on landing.
    setActiveIfAny(parked->Arrow, false);
}

// The particles belong to GameManager, so they go off whichever ambulance this is called on.
void AmbulanceController::WaitParticlesOff() {
    if (GameManager* game = GameManager::instance.get()) setActiveIfAny(game->checkpointParticles, false);
}

void AmbulanceController::LoadInter() {
    if (AdmobAdsManager* manager = AdmobAdsManager::Instance.get()) manager->LoadInterstitial();
}

void AmbulanceController::OpenDoors() { setDoorsOpen(doors, true); }
void AmbulanceController::CloseDoors() { setDoorsOpen(doors, false); }

// Shares pointGuideArrow with FlyingCarController, so arrows on the ground and in flight are aimed
// by the same rule.
void AmbulanceController::pointArrowAt(GameObject* target) { pointGuideArrow(Arrow.get(), target); }

}  // namespace game
