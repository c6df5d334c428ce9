/*
 * Exchanges two separate vehicle objects so that they seem to be one: the pose of the vehicle
 * being left is carried to the one taking over, then one object is switched on and the other off.
 * Take-off and landing also record the new state in isFly and raise checkOnce. The next Update
 * uses that request once to set the height of the route markers. Both vehicle handles must be
 * filled for an exchange, and play start provides the ground one.
 */
#include "game/rescue/FlyingCarController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/rescue/AmbulanceController.h"
#include "game/rescue/GameManager.h"
#include "game/rescue/RescueTriggerHelpers.h"
#include "game/util/ObjectList.h"
#include "packages/minimap/Minimap.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(FlyingCarController, [](auto& t) {
    t.field("MianGroundAmbulance", &FlyingCarController::MianGroundAmbulance);
    t.field("MianFlyingAmbulance", &FlyingCarController::MianFlyingAmbulance);
    t.field("ambulance", &FlyingCarController::ambulance);
    t.field("GroundControls", &FlyingCarController::GroundControls);
    t.field("FlyingAmbulance", &FlyingCarController::FlyingAmbulance);
    t.field("FlyControls", &FlyingCarController::FlyControls);
    t.field("FlyButton", &FlyingCarController::FlyButton);
    t.field("GroundButton", &FlyingCarController::GroundButton);
    t.field("isFly", &FlyingCarController::isFly);
    t.field("flyingspeed", &FlyingCarController::flyingspeed);
    t.field("checkOnce", &FlyingCarController::checkOnce);
    t.field("pehlidafa", &FlyingCarController::pehlidafa);
    t.op("FlyControlsHandler", &FlyingCarController::FlyControlsHandler);
    t.op("GroundControlsHandler", &FlyingCarController::GroundControlsHandler);
    t.op("Wait", &FlyingCarController::Wait);
    t.op("DisableAllControls", &FlyingCarController::DisableAllControls);
    t.op("DisableAllFlyControls", &FlyingCarController::DisableAllFlyControls);
});

int FlyingCarController::VehiclesIndex = 0;

namespace {

constexpr const char* kWho = "FlyingCarController";
// How high the flying ambulance starts above the ground one, and the height
// of the route markers while flying.
constexpr float kFlightHeight = 20.0f;

// No vehicle, no AmbulanceController on it and an empty Arrow all give null, so callers need a
// single check.
GameObject* guideArrowOf(GameObject* vehicle) {
    auto* controller = vehicle ? vehicle->GetComponent<AmbulanceController>() : nullptr;
    return controller ? controller->Arrow.get() : nullptr;
}

void minimapFollows(GameObject* vehicle) {
    GameManager* game = GameManager::instance.get();
    if (Minimap* map = minimapOn(game ? game->VehicleMinimap.get() : nullptr)) map->SetTarget(vehicle);
}

// Sets the local y and leaves x and z, so the route keeps its course. The height is assigned, not
// added, so repeated switches go 20, 0, 20 and do not pile up.
void setMarkerHeight(GameObject* markers, float height) {
    if (!markers) return;
    glm::vec3 p = markers->transform().localPosition();
    p.y = height;
    markers->transform().setLocalPosition(p);
}

}  // namespace

void FlyingCarController::FlyControlsHandler() {
    GameObject* ground = MianGroundAmbulance.get();
    GameObject* flying = MianFlyingAmbulance.get();
    // Tested before a flag or control changes, so a refused take-off leaves the player driving as
    // before.
    if (!ground || !flying) {
        logMissing(kWho, !ground ? "no ground ambulance (MianGroundAmbulance); take-off refused"
                                 : "no flying ambulance (MianFlyingAmbulance); take-off refused");
        return;
    }
    isFly = true;
    checkOnce = true;

    setAllActive(ambulance, false);
    setAllActive(GroundControls, false);
    // Bodies go off as a group here and the one matching VehicleCount comes back on below;
    // otherwise the body of an earlier choice could stay visible beside it.
    setAllActive(FlyingAmbulance, false);
    setAllActive(FlyControls, true);
    setActiveIfAny(FlyButton, false);
    setActiveIfAny(GroundButton, true);

    const Transform& from = ground->transform();
    if (FlyControls.size() > 1)
        if (GameObject* control = FlyControls[1].get()) control->transform().setPosition(from.position());

    Transform& to = flying->transform();
    // With the flag set, a ground ambulance at (5, 0, 8) puts the flying one at (5, 20, 8) with
    // the same rotation. Without it the local pose is copied with no lift, which is the same place
    // in the world only if both parents have the same pose.
    if (pehlidafa) {
        to.setPositionAndRotation(from.position() + glm::vec3(0.0f, kFlightHeight, 0.0f), from.rotation());
    } else {
        to.setLocalPosition(from.localPosition());
        to.setLocalRotation(from.localRotation());
    }

    flying->SetActive(true);
    ground->SetActive(false);
    GameManager* game = GameManager::instance.get();
    if (game) {
        const int body = game->VehicleCount;
        if (body >= 0 && body < static_cast<int>(FlyingAmbulance.size()))
            setActiveIfAny(FlyingAmbulance[static_cast<size_t>(body)], true);
        else
            Log::warningf("{}: no flying body for ambulance {} (FlyingAmbulance has {})", kWho, body,
                          FlyingAmbulance.size());
    }

    // Landing switched this arrow off, so it has to come on again before it is aimed.
    GameObject* arrow = guideArrowOf(flying);
    if (arrow) arrow->SetActive(true);
    minimapFollows(flying);

    // The arrow leads to the accident until it is reached, then to the hospital.
    if (game && game->AfterIntPickCollider) pointGuideArrow(arrow, FindWithTag("PickCollider"));
    // Runs after the accident's test, so with both zones present the hospital is the target that
    // stays.
    if (game && game->AfterIntDropCollider) pointGuideArrow(arrow, FindWithTag("DropCollider"));
}

// The flags and controls switch even when a vehicle is missing, so the ground controls come back
// in that case too; only the exchange below needs both vehicles.
void FlyingCarController::GroundControlsHandler() {
    isFly = false;
    checkOnce = true;

    setAllActive(FlyingAmbulance, false);
    setAllActive(ambulance, false);
    setAllActive(GroundControls, true);
    setAllActive(FlyControls, false);

    // The take-off button comes back 3 seconds after landing.
    Invoke("Wait", 3.0f);
    setActiveIfAny(GroundButton, false);

    GameObject* ground = MianGroundAmbulance.get();
    GameObject* flying = MianFlyingAmbulance.get();
    if (!ground || !flying) {
        logMissing(kWho, !ground ? "no ground ambulance (MianGroundAmbulance) to land"
                                 : "no flying ambulance (MianFlyingAmbulance) to land");
        if (ground) ground->SetActive(true);
        return;
    }
    // Set down where it flew to. Called while already on the ground (the
    // controls switched off at the end of a level), the parked ambulance
    // stays where it is rather than jumping to the flying one's last place.
    if (flying->activeInHierarchy()) {
        const Transform& from = flying->transform();
        ground->transform().setPositionAndRotation(from.position(), from.rotation());
    }
    ground->SetActive(true);
    // Follows the activeInHierarchy test above, which tells a real landing from a call made on the
    // ground; switched off earlier, the pose would not be carried over.
    flying->SetActive(false);
    if (GameObject* arrow = guideArrowOf(flying)) arrow->SetActive(false);
    minimapFollows(ground);
}

// Reached through the delayed call in GroundControlsHandler, by its registered name.
void FlyingCarController::Wait() { setActiveIfAny(FlyButton, true); }

// Hides bodies and controls but leaves isFly and the two vehicle objects alone, unlike
// DisableAllFlyControls, which lands first.
void FlyingCarController::DisableAllControls() {
    setAllActive(FlyingAmbulance, false);
    setAllActive(ambulance, false);
    setAllActive(GroundControls, false);
    setAllActive(FlyControls, false);
}

void FlyingCarController::DisableAllFlyControls() {
    GroundControlsHandler();
    // Landing has just switched the ground controls on, so they can be taken away only after it.
    setAllActive(GroundControls, false);
    setAllActive(FlyControls, false);
}

void FlyingCarController::Update() {
    if (!checkOnce) return;
    // Cleared before the level is looked up, so without a level entry the request is dropped and
    // not tried again each frame.
    checkOnce = false;
    GameManager* game = GameManager::instance.get();
    AmbulanceLevels* entry = game ? game->level() : nullptr;
    if (!entry) return;
    const float height = isFly ? kFlightHeight : 0.0f;
    // Both routes are moved whichever is showing, so the hospital route already has the right
    // height when it appears later.
    setMarkerHeight(entry->WayToPick.get(), height);
    setMarkerHeight(entry->WaytoDrop.get(), height);
}

}  // namespace game
