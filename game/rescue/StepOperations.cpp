// The operations the rows of the step tables are made of. Each one reaches
// the scene through the controller: the robot (GameManager::Player, its
// RobotController for the guide arrow and the instruments), the ambulance's
// door points, the orbit camera on PlayerCamera, the minimap on
// VehicleMinimap. What the scene lacks is skipped with one warning that names
// the level, the row and the missing piece; a step never throws.
#include <fmt/format.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/rescue/AmbulanceArrow.h"
#include "game/rescue/AmbulanceController.h"
#include "game/rescue/GameManager.h"
#include "game/rescue/Need.h"
#include "game/rescue/RobotController.h"
#include "game/rescue/StepScript.h"
#include "packages/character/OrbitCamera.h"
#include "packages/minimap/Minimap.h"

#include "game/Layer.h"

namespace game {

void logStepSkipped(const StepPlace& where, std::string_view what) {
    Log::warningf("Rescue step skipped: level {} row {} ({}): {}", where.level, where.row, where.column, what);
}

namespace {

int indexOf(const StepOp& op) { return static_cast<int>(op.value.x); }

// Element i of an authored list, or null with a log line naming the list.
GameObject* listAt(const std::vector<Handle<GameObject>>& list, int i, std::string_view listName,
                   const StepPlace& where) {
    if (i < 0 || i >= static_cast<int>(list.size())) {
        logStepSkipped(where, fmt::format("{}[{}] is missing ({} authored)", listName, i, list.size()));
        return nullptr;
    }
    GameObject* go = list[static_cast<std::size_t>(i)].get();
    if (!go) logStepSkipped(where, fmt::format("{}[{}] is empty", listName, i));
    return go;
}

// How a step reports a reference it needs and finds empty (see need()).
auto emptyAt(const StepPlace& where) {
    return [&where](std::string_view name) { logStepSkipped(where, fmt::format("{} is empty", name)); };
}

AmbulanceLevels* entryOf(GameManager& gm, const StepPlace& where) {
    AmbulanceLevels* e = gm.level();
    if (!e) logStepSkipped(where, fmt::format("no level entry for LevelCount {}", gm.LevelCount));
    return e;
}

GameObject* robotOf(GameManager& gm, const StepPlace& where) {
    if (GameObject* p = gm.Player.get()) return p;
    if (RobotController* rc = RobotController::instance.get()) return &rc->gameObject();
    logStepSkipped(where, "the robot (Player) is empty");
    return nullptr;
}

void setActive(const Handle<GameObject>& ref, bool on, std::string_view name, const StepPlace& where) {
    if (GameObject* go = need(ref, name, emptyAt(where))) go->SetActive(on);
}

// The robot's guide arrow turns to `target` from its next frame on.
void pointRobotArrowAt(GameManager& gm, GameObject& target, const StepPlace& where) {
    RobotController* rc = gm.robotController();
    if (!rc) {
        logStepSkipped(where, "no robot (RobotController) for the guide arrow");
        return;
    }
    GameObject* arrowObject = rc->Arrow.get();
    AmbulanceArrow* arrow = arrowObject ? arrowObject->GetComponent<AmbulanceArrow>() : nullptr;
    if (!arrow) {
        logStepSkipped(where, "the robot's Arrow has no AmbulanceArrow");
        return;
    }
    arrow->target = &target.transform();
}

// A copy of a zone template at the pose of `at`.
GameObject* copyAt(GameManager& gm, const Handle<GameObject>& templ, std::string_view templName, const GameObject& at,
                   const StepPlace& where) {
    GameObject* t = need(templ, fmt::format("the {} template", templName), emptyAt(where));
    if (!t) return nullptr;
    return &gm.world().instantiate(*t, at.transform().position(), at.transform().rotation());
}

// zone WP i / zone D i: the zone, PlayerCanvas on, the robot's arrow on the zone.
void placeWorkingZone(GameManager& gm, GameObject* at, const StepPlace& where) {
    if (at) {
        if (GameObject* zone = copyAt(gm, gm.WorkingCollider, "WorkingCollider", *at, where))
            pointRobotArrowAt(gm, *zone, where);
    }
    setActive(gm.PlayerCanvas, true, "PlayerCanvas", where);
}

GameObject* doorPoint(GameManager& gm, int i, const StepPlace& where) {
    auto* ac = needComponent<AmbulanceController>(gm.Ambulance, "Ambulance", "the Ambulance's AmbulanceController",
                                                  emptyAt(where));
    if (!ac) return nullptr;
    return listAt(ac->DoorPosition, i, "DoorPosition", where);
}

void placeHospitalZone(GameManager& gm, bool route, const StepPlace& where) {
    AmbulanceLevels* e = entryOf(gm, where);
    if (!e) return;
    if (GameObject* at = need(e->HospitalPoint, "HospitalPoint", emptyAt(where))) {
        if (GameObject* zone = copyAt(gm, gm.HospitalCollide, "HospitalCollide", *at, where)) {
            gm.AfterIntDropCollider = zone;
            pointRobotArrowAt(gm, *zone, where);
        }
    }
    setActive(gm.PlayerCanvas, true, "PlayerCanvas", where);
    if (route) {
        setActive(e->WaytoDrop, true, "WaytoDrop", where);
        setActive(e->WayToPick, false, "WayToPick", where);
    }
}

void placePlacingZone(GameManager& gm, const StepPlace& where) {
    AmbulanceLevels* e = entryOf(gm, where);
    if (!e) return;
    GameObject* at = listAt(e->PatientVlc, 0, "PatientVlc", where);
    if (!at) return;
    if (GameObject* zone = copyAt(gm, gm.VlcCollider, "VlcCollider", *at, where)) pointRobotArrowAt(gm, *zone, where);
}

OrbitCamera* orbitCameraOf(GameManager& gm, const StepPlace& where) {
    return needComponent<OrbitCamera>(gm.PlayerCamera, "PlayerCamera", "PlayerCamera's OrbitCamera", emptyAt(where));
}

// The robot lets go of the instrument it holds: it keeps its place in the
// world and falls on its own body, its box collider on.
void dropInstrument(GameManager& gm, const StepPlace& where) {
    RobotController* rc = gm.robotController();
    if (!rc) {
        logStepSkipped(where, "no robot (RobotController) to drop its instrument");
        return;
    }
    GameObject* instrument = listAt(rc->Instruments, gm.InstrumentCount, "Instruments", where);
    if (!instrument) return;
    instrument->transform().SetParent(nullptr, true);
    // A second body on one object is not a thing: an instrument that has one
    // already just stops being kinematic.
    Rigidbody* body = instrument->GetComponent<Rigidbody>();
    if (!body) body = instrument->AddComponent<Rigidbody>();
    body->setIsKinematic(false);
    if (auto* box = instrument->GetComponent<BoxCollider>())
        box->setEnabled(true);
    else
        logStepSkipped(where, fmt::format("Instruments[{}] has no BoxCollider", gm.InstrumentCount));
}

void minimapFollowsRobot(GameManager& gm, const StepPlace& where) {
    GameObject* mapObject = need(gm.VehicleMinimap, "VehicleMinimap", emptyAt(where));
    if (!mapObject) return;
    mapObject->SetActive(true);
    Minimap* map = mapObject->GetComponent<Minimap>();
    if (!map) map = mapObject->GetComponentInChildren<Minimap>(true);
    if (!map) {
        logStepSkipped(where, "VehicleMinimap has no Minimap");
        return;
    }
    if (GameObject* robot = robotOf(gm, where)) map->SetTarget(robot);
}

}  // namespace

// One case per step action, each a line or two that hands the work to a named
// helper above: the switch is the table from action to what it does, so it
// stays whole (split, the table would be read in pieces).
void runStepOp(GameManager& gm, const StepOp& op, const StepPlace& where) {
    const glm::vec3 v = op.value;
    switch (op.action) {
        case StepAction::ZoneAtWorkingPoint: {
            AmbulanceLevels* e = entryOf(gm, where);
            placeWorkingZone(gm, e ? listAt(e->WorkingPoints, indexOf(op), "WorkingPoints", where) : nullptr, where);
            break;
        }
        case StepAction::ZoneAtDoor:
            placeWorkingZone(gm, doorPoint(gm, indexOf(op), where), where);
            break;
        case StepAction::HospitalZone:
            placeHospitalZone(gm, false, where);
            break;
        case StepAction::HospitalZoneAndRoute:
            placeHospitalZone(gm, true, where);
            break;
        case StepAction::PlacingZone:
            placePlacingZone(gm, where);
            break;
        case StepAction::Camera:
            if (OrbitCamera* cam = orbitCameraOf(gm, where)) cam->setAngles(v.x, v.y);
            break;
        case StepAction::Yaw:
            if (GameObject* r = robotOf(gm, where)) r->transform().setLocalEulerAngles({0.0f, v.y, 0.0f});
            break;
        case StepAction::WorldYaw:
            if (GameObject* r = robotOf(gm, where)) r->transform().setEulerAngles({0.0f, v.y, 0.0f});
            break;
        case StepAction::YawFromController:
            // The level design adds the controller's quaternion y to the yaw as
            // if it were degrees; with the controller unrotated it is plain yaw.
            if (GameObject* r = robotOf(gm, where)) {
                const float q = gm.transform().localRotation().y;
                r->transform().setLocalEulerAngles({0.0f, q + v.y, 0.0f});
            }
            break;
        case StepAction::CameraYaw:
            // Keeps the camera's quaternion x and z as if they were degrees; the
            // orbit camera sets its own rotation again on its next update.
            if (GameObject* c = need(gm.PlayerCamera, "PlayerCamera", emptyAt(where))) {
                const glm::quat q = c->transform().rotation();
                c->transform().setEulerAngles({q.x, v.y, q.z});
            }
            break;
        case StepAction::Snap: {
            AmbulanceLevels* e = entryOf(gm, where);
            GameObject* at = e ? listAt(e->WorkingPoints, 0, "WorkingPoints", where) : nullptr;
            GameObject* r = at ? robotOf(gm, where) : nullptr;
            if (r) r->transform().setPositionAndRotation(at->transform().position(), at->transform().rotation());
            break;
        }
        case StepAction::MoveRobotTo:
            if (GameObject* r = robotOf(gm, where)) r->transform().setPosition(v);
            break;
        case StepAction::MoveRobotAlongX:
            if (GameObject* r = robotOf(gm, where)) r->transform().Translate({v.x, 0.0f, 0.0f}, Space::World);
            break;
        case StepAction::Show:
        case StepAction::Hide:
            if (op.button.field)
                setActive(gm.*(op.button.field), op.action == StepAction::Show, op.button.name, where);
            break;
        case StepAction::CanvasOn:
            setActive(gm.PlayerCanvas, true, "PlayerCanvas", where);
            break;
        case StepAction::CanvasOff:
            setActive(gm.PlayerCanvas, false, "PlayerCanvas", where);
            break;
        case StepAction::DropInstrument:
            dropInstrument(gm, where);
            break;
        case StepAction::Interstitial:
            gm.showInterstitialAndReload();
            break;
        case StepAction::Panel:
            gm.openWorkingPanel();
            break;
        case StepAction::Next:
            gm.NextWorking();
            break;
        case StepAction::SetWorkingCount:
            gm.WorkingCount = indexOf(op);
            break;
        case StepAction::SetInstrumentCount:
            gm.InstrumentCount = indexOf(op);
            break;
        case StepAction::DestroyWorkingZone:
            if (GameObject* zone = gm.newWorkingCollider.get()) gm.world().destroy(*zone);
            break;
        case StepAction::MinimapFollowsRobot:
            minimapFollowsRobot(gm, where);
            break;
        case StepAction::ShowEndProp: {
            AmbulanceLevels* e = entryOf(gm, where);
            if (GameObject* prop = e ? listAt(e->Objects, 0, "Objects", where) : nullptr) prop->SetActive(true);
            break;
        }
        case StepAction::HideMediumBanner:
            // Without an ad manager there are no ads to hide.
            if (AdmobAdsManager* ads = AdmobAdsManager::Instance.get()) ads->hideMediumBanner();
            break;
    }
}

}  // namespace game
