#include "game/rescue/RobotController.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/rescue/GameManager.h"
#include "game/rescue/RescueTriggerHelpers.h"
#include "game/rescue/WorkingCheck.h"
#include "game/stunt/StuntGameManager.h"
#include "game/ui/Ui_Handler.h"
#include "packages/character/ThirdPersonController.h"
#include "packages/touch/TouchButton.h"
#include "packages/touch/VirtualJoystick.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(RobotController, [](auto& t) {
    t.field("pos", &RobotController::pos);
    t.field("Instruments", &RobotController::Instruments);
    t.field("patient", &RobotController::patient);
    t.field("Arrow", &RobotController::Arrow);
    t.field("once", &RobotController::once);
    t.field("game1", &RobotController::game1);
    t.op("CallLevelComplete", &RobotController::CallLevelComplete);
    t.op("WaitParticlesOff", &RobotController::WaitParticlesOff);
});

Handle<RobotController> RobotController::instance;

namespace {

constexpr const char* kWho = "RobotController";
// The levels whose robot carries the patient into the hospital itself: the
// end prop shows at once and the level completes a little later.
constexpr float kCarriedInCompletionDelay = 3.5f;
constexpr float kStuntJumpToCar = 1.8f;
constexpr float kCarPickToCar = 0.4f;

bool carriesPatientIn(int levelCount) { return levelCount == 15 || levelCount == 17; }

// First entry of a working zone: the step's action takes over from walking.
void enterWorkingZone(RobotController& robot, GameObject& zone) {
    GameManager* game = GameManager::instance.get();
    if (!game) {
        logMissing(kWho, "no rescue level controller (GameManager); working zone entry ignored");
        return;
    }
    auto* check = zone.GetComponent<WorkingCheck>();
    if (!check) {
        Log::warningf("{}: working zone {} has no WorkingCheck; entry ignored", kWho, zone.path());
        return;
    }
    if (check->once) return;  // used already
    check->once = true;
    if (GameObject* marker = childObject(&zone, 0)) marker->SetActive(false);

    if (auto* walker = robot.gameObject().GetComponent<ThirdPersonController>(); walker && walker->flyMode)
        walker->ToggleFlyMode();

    if (GameObject* canvas = game->PlayerCanvas.get()) {
        canvas->SetActive(false);
        setCanvasJoystickBinding(canvas, false);
    }
    game->working();
}

void reachHospital(RobotController& robot, Collider& zoneCollider) {
    GameObject& zone = zoneCollider.gameObject();
    // Off at once, so the hospital fires once even before its removal at
    // the end of the frame.
    zoneCollider.setEnabled(false);
    Destroy(zone);
    GameManager* game = GameManager::instance.get();
    if (!game || !carriesPatientIn(game->LevelCount)) {
        robot.CallLevelComplete();
        return;
    }
    // The controls go inert while the end prop shows.
    GameObject* canvas = game->PlayerCanvas.get();
    setCanvasJoystickBinding(canvas, false);
    GameObject* buttonHolder = childObject(canvas, 3);
    if (auto* button = buttonHolder ? buttonHolder->GetComponent<TouchButton>() : nullptr)
        button->setPressBindingEnabled(false);
    else
        logMissing(kWho, "no touch button on child 3 of PlayerCanvas to switch off");
    const int level = game->LevelCount;
    if (level < static_cast<int>(robot.patient.size()))
        setActiveIfAny(robot.patient[static_cast<size_t>(level)], false);
    else
        Log::warningf("{}: no carried patient for level {} (patient has {})", kWho, level, robot.patient.size());
    game->working();
    robot.Invoke("CallLevelComplete", kCarriedInCompletionDelay);
}

void startStunt(RobotController& robot) {
    Animator* animator = robot.gameObject().GetComponent<Animator>();
    if (!animator) animator = robot.gameObject().GetComponentInChildren<Animator>(true);
    if (animator) {
        animator->SetLayerWeight(0, 1.0f);
        animator->Play("StuntJump", 0);
    }
    if (StuntGameManager* stunt = StuntGameManager::instance.get())
        stunt->Invoke("TransformIntoCar", kStuntJumpToCar);
    else
        logMissing(kWho, "no stunt level controller (StuntGameManager); the stunt start does nothing");
}

void pickCar(RobotController& robot, GameObject& car, const std::string& tag) {
    // The cars of the rescue opening scenes carry the same tags; only a stunt
    // level's cars can be taken.
    StuntGameManager* stunt = StuntGameManager::instance.get();
    if (!stunt) {
        Log::warningf("{}: no stunt level controller (StuntGameManager); car {} isn't taken", kWho, car.path());
        return;
    }
    if (tag == "DrivingCar2")
        stunt->mainCar = stunt->drivingCar2;
    else if (tag == "DrivingCar3")
        stunt->mainCar = stunt->drivingCar3;
    if (GameManager* game = robot.game1.get()) setActiveIfAny(game->fadingPanel, true);
    car.SetActive(false);
    stunt->Invoke("TransformIntoCar", kCarPickToCar);
}

}  // namespace

void RobotController::Start() { instance = this; }

void RobotController::OnTriggerEnter(Collider& other) {
    GameObject& zone = other.gameObject();
    const std::string tag = zone.tag();  // a copy: the handlers below retag and remove zones
    if (tag == "WorkingCollider") {
        enterWorkingZone(*this, zone);
    } else if (tag == "DropCollider") {
        reachHospital(*this, other);
    } else if (tag == "CheckPoint") {
        GameManager* game = GameManager::instance.get();
        reachCheckpoint(*this, other, game ? game->checkpointforrobotParticles.get() : nullptr);
    }

    if (tag == "start_stunt")
        startStunt(*this);
    else if (tag == "DrivingCar" || tag == "DrivingCar2" || tag == "DrivingCar3")
        pickCar(*this, zone, tag);
}

void RobotController::OnTriggerStay(Collider& other) {
    GameObject& zone = other.gameObject();
    if (zone.CompareTag("WorkingCollider")) {
        // Held on the zone's spot while the step's action plays, that is while
        // the on-foot controls are switched off. Once the next step gives the
        // player the stick back the robot may walk out of the used zone: held
        // there for good, it could never reach a hospital zone placed while
        // the old working zone still stands.
        if (!onFootControlsOff()) return;
        const Transform& spot = zone.transform();
        transform().setPositionAndRotation(spot.position(), spot.rotation());
    } else if (zone.CompareTag("Cutter")) {
        if (zone.transform().parent() != &transform()) zone.transform().SetParent(&transform(), true);
    } else if (zone.CompareTag("VlcCollider")) {
        if (GameManager* game = GameManager::instance.get()) setActiveIfAny(game->VlcButton, true);
    }
}

bool RobotController::onFootControlsOff() const {
    GameManager* game = GameManager::instance.get();
    if (!game) return true;
    GameObject* canvas = game->PlayerCanvas.get();
    if (!canvas || !canvas->activeInHierarchy()) return true;
    const VirtualJoystick* stick = canvasJoystick(canvas);
    return stick && !stick->inputEnabled();
}

void RobotController::CallLevelComplete() {
    if (Ui_Handler* results = Ui_Handler::instance.get())
        results->GameCompleted();
    else
        logMissing(kWho, "no result controller (Ui_Handler); the level's completion isn't shown");
}

void RobotController::WaitParticlesOff() {
    if (GameManager* game = GameManager::instance.get()) setActiveIfAny(game->checkpointforrobotParticles, false);
}

void RobotController::pointArrowAt(GameObject* target) { pointGuideArrow(Arrow.get(), target); }

}  // namespace game
