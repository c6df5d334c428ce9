/*
 * Drives a stunt level through its stages: Start settles the level, car, respawn place and course,
 * StartGame puts the actors in place, and TransformIntoCar gives the player the car. The stages
 * share currentLevel, mainCar and respawnPosition, so Start must have filled them before the later
 * ones run. Lookups by level or car go through one checked helper that logs and yields null, and
 * the code taking the result passes over null, so an incomplete scene loses a piece of the level
 * and the rest goes on.
 */
#include "game/stunt/StuntGameManager.h"

#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scenes/Resources.h"
#include "engine/ui/Text.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/CustomAnalytics.h"
#include "game/progress/Progress.h"
#include "game/ui/Ui_Handler.h"
#include "game/util/OffParticles.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehiclePresets.h"
#include "packages/vehicle/VehicleRegistry.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(StuntGameManager, [](auto& t) {
    t.field("cars", &StuntGameManager::cars);
    t.field("mainCar", &StuntGameManager::mainCar);
    t.field("drivingCar2", &StuntGameManager::drivingCar2);
    t.field("drivingCar3", &StuntGameManager::drivingCar3);
    t.field("robot", &StuntGameManager::robot);
    t.field("endPoint", &StuntGameManager::endPoint);
    t.field("landing", &StuntGameManager::landing);
    t.field("diving", &StuntGameManager::diving);
    t.field("dummyCar1", &StuntGameManager::dummyCar1);
    t.field("dummyCar2", &StuntGameManager::dummyCar2);
    t.field("dummyCar3", &StuntGameManager::dummyCar3);
    t.field("pickCarText", &StuntGameManager::pickCarText);
    t.field("blockCollider", &StuntGameManager::blockCollider);
    t.field("roboControlles", &StuntGameManager::roboControlles);
    t.field("carControlles", &StuntGameManager::carControlles);
    t.field("otherBts", &StuntGameManager::otherBts);
    t.field("roboPos", &StuntGameManager::roboPos);
    t.field("carPos", &StuntGameManager::carPos);
    t.field("endPointPos", &StuntGameManager::endPointPos);
    t.field("time", &StuntGameManager::time);
    t.field("sounds", &StuntGameManager::sounds);
    t.field("currentLevel", &StuntGameManager::currentLevel);
    t.field("soundCounter", &StuntGameManager::soundCounter);
    t.field("respawnPosition", &StuntGameManager::respawnPosition);
    t.field("car2Pos", &StuntGameManager::car2Pos);
    t.field("car3Pos", &StuntGameManager::car3Pos);
    t.field("lvl", &StuntGameManager::lvl);
    t.op("StartGame", &StuntGameManager::StartGame);
    t.op("TransformIntoCar", &StuntGameManager::TransformIntoCar);
    t.op("OnRoboControlles", &StuntGameManager::OnRoboControlles);
    t.op("OnCarControlles", &StuntGameManager::OnCarControlles);
    t.op("ShowControlles", &StuntGameManager::ShowControlles);
    t.op("HideControlles", &StuntGameManager::HideControlles);
    t.op("RespawnVehicle", &StuntGameManager::RespawnVehicle);
    t.op("ReverseCamera", &StuntGameManager::ReverseCamera);
    t.op("ShuffleSound", &StuntGameManager::ShuffleSound);
});

Handle<StuntGameManager> StuntGameManager::instance;

namespace {

constexpr const char* kWho = "StuntGameManager";

void show(const Handle<GameObject>& object, bool on) {
    if (GameObject* go = object.get()) go->SetActive(on);
}

void showAll(const std::vector<Handle<GameObject>>& objects, bool on) {
    for (const auto& object : objects) show(object, on);
}

// The element at `index`, or null with one line naming the list when the
// index lies outside it or the element is not set.
template <typename T>
T* element(const std::vector<Handle<T>>& list, int index, std::string_view listName) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
        Log::warningf("{}: {}[{}] does not exist (the list has {}); skipped", kWho, listName, index, list.size());
        return nullptr;
    }
    T* item = list[static_cast<std::size_t>(index)].get();
    if (!item) Log::warningf("{}: {}[{}] is not set; skipped", kWho, listName, index);
    return item;
}

// Leaves the object where it is when either side is null, which lets callers pass an element()
// result without a check.
void moveTo(GameObject* object, const Transform* place) {
    if (object && place) object->transform().setPositionAndRotation(place->position(), place->rotation());
}

}  // namespace

GameObject* StuntGameManager::car(int index) { return element(cars, index, "cars"); }
Transform* StuntGameManager::carPlace(int index) { return element(carPos, index, "carPos"); }

// Set in Awake, ahead of Start, so that other objects' Start can already find the controller.
void StuntGameManager::Awake() { instance = this; }

void StuntGameManager::Start() {
    if (AdmobAdsManager* ads = AdmobAdsManager::Instance.get()) ads->TimeCount = true;  // the countdown runs
    // Comes before StartGame, which shows the controls again; on a diving level they stay hidden
    // until StartGame is called.
    HideControlles();
    Time::setTimeScale(1.0f);
    VehiclePresets::setGlobal(VehicleBehaviourType::SemiArcade);

    currentLevel = Progress::currentLevel(GameMode::MegaRamp);
    mainCar = car(Progress::chosenStuntCar());
    // The level's car place is the default respawn point; TransformIntoCar replaces it for a
    // picked second or third car, and HeroStunt does when the car enters a respawn zone.
    respawnPosition = carPlace(currentLevel);

    const std::string course = "Level" + std::to_string(currentLevel);
    // Loaded before StartGame, since TransformIntoCar looks for OffParticles on the course copy.
    if (GameObject* asset = Resources::Load(course))
        lvl = &Instantiate(*asset);
    else
        Log::warningf("{}: the course \"{}\" can't be loaded; the level has no course", kWho, course);

    // The level's own track comes first and ShuffleSound goes on from there; a level past the end
    // of the list starts without music and with a log line.
    soundCounter = currentLevel;
    if (GameObject* music = element(sounds, soundCounter, "sounds")) music->SetActive(true);

    if (GameObject* figure = robot.get()) figure->transform().setLocalScale(glm::vec3(1.0f));

    if (opensByDiving(currentLevel)) {
        if (diving)
            diving->SetActive(true);
        else {
            Log::warningf("{}: level {} opens by diving but `diving` is not set; the level starts at once", kWho,
                          currentLevel);
            StartGame();
        }
    } else {
        StartGame();
    }

    // The player sees levels counted from 1, so index 3 shows as 4, while the analytics event
    // below keeps the index 3.
    if (Ui_Handler* ui = Ui_Handler::instance.get(); ui && ui->levelNo)
        ui->levelNo->text = std::to_string(currentLevel + 1);
    const std::string event = "Current_Mode_" + Progress::modeName() + "_Level_" + std::to_string(currentLevel);
    CustomAnalytics::LogEvent(event);
    Log::info(event);
    if (AdmobAdsManager* ads = AdmobAdsManager::Instance.get()) ads->hideMediumBanner();
}

void StuntGameManager::StartGame() {
    show(landing, false);
    moveTo(robot.get(), element(roboPos, 0, "roboPos"));
    // The car is placed but not switched on here: offerCars or TransformIntoCar does that.
    moveTo(mainCar.get(), carPlace(currentLevel));
    moveTo(endPoint.get(), element(endPointPos, currentLevel, "endPointPos"));

    // Returns early so that the robot is not shown and its controls do not replace the car's.
    if (startsInCar(currentLevel)) {
        TransformIntoCar();
        return;
    }
    if (isPickACarLevel(currentLevel)) offerCars();
    show(robot, true);
    OnRoboControlles();
}

// The pick-a-car table: the second car stands at carPos[10], the third at
// the level's own place for it; a car the player chose is swapped for
// another so that three different cars stand there (level 8 shows the
// chosen car 5 itself as the third car).
void StuntGameManager::offerCars() {
    show(dummyCar1, false);
    show(dummyCar2, false);
    show(dummyCar3, false);
    GameObject* chosen = mainCar.get();
    int second = 0, third = 0, thirdPlace = 0;
    // On level 1, chosen car 1 gives cars 0 and 2 as the others, chosen car 2 gives 1 and 3, and a
    // different choice gives 1 and 2. Comparing objects instead of indices works because Start
    // took mainCar from the same `cars` list.
    switch (currentLevel) {
        case 1:
            second = chosen == car(1) ? 0 : 1;
            third = chosen == car(2) ? 3 : 2;
            thirdPlace = 4;
            break;
        case 4:
            second = chosen == car(3) ? 0 : 3;
            third = chosen == car(4) ? 5 : 4;
            thirdPlace = 1;
            break;
        default:  // 8
            second = chosen == car(5) ? 0 : 5;
            third = 5;
            thirdPlace = 4;
            break;
    }
    drivingCar2 = car(second);
    car2Pos = carPlace(10);
    drivingCar3 = car(third);
    car3Pos = carPlace(thirdPlace);
    // Each offered car is moved before it is switched on, so that it is in place when it is shown.
    moveTo(drivingCar2.get(), car2Pos.get());
    show(drivingCar2, true);
    moveTo(drivingCar3.get(), car3Pos.get());
    show(drivingCar3, true);
    show(blockCollider, true);
    show(pickCarText, true);
    show(mainCar, true);
}

// Works on whichever car mainCar holds at the call, so a pick must have changed mainCar
// beforehand. Without a car it returns before the robot is hidden.
void StuntGameManager::TransformIntoCar() {
    if (GameObject* course = lvl.get())
        if (auto* particles = course->GetComponent<OffParticles>()) particles->OffThem();
    show(blockCollider, false);
    show(pickCarText, false);

    GameObject* driven = mainCar.get();
    if (!driven) {
        Log::warningf("{}: TransformIntoCar: no main car (mainCar); the robot stays on foot", kWho);
        return;
    }
    if (auto* controller = driven->GetComponent<VehicleController>())
        VehicleRegistry::registerPlayerVehicle(controller, true);
    else
        Log::warningf("{}: TransformIntoCar: {} has no VehicleController; it can't be driven", kWho, driven->path());
    // A picked car respawns where it was offered; otherwise the place set earlier stays. Unset
    // handles can't match, since `driven` is not null here.
    if (driven == drivingCar2.get())
        respawnPosition = car2Pos;
    else if (driven == drivingCar3.get())
        respawnPosition = car3Pos;

    show(robot, false);
    driven->SetActive(true);
    OnCarControlles();
}

// The robot's and the car's sets exclude each other, while otherBts goes with both and is shown
// with either.
void StuntGameManager::OnRoboControlles() {
    showAll(roboControlles, true);
    showAll(carControlles, false);
    ShowControlles();
}

void StuntGameManager::OnCarControlles() {
    showAll(carControlles, true);
    showAll(roboControlles, false);
    ShowControlles();
    // Element 0 of carControlles is also the camera holder, hence the check for an empty list
    // before front(). The target is set before Snap so that the snap is made for this car.
    GameObject* holder = carControlles.empty() ? nullptr : carControlles.front().get();
    auto* camera = holder ? holder->GetComponent<VehicleCamera>() : nullptr;
    if (camera) {
        camera->setTarget(mainCar.get());
        camera->Snap();
    } else {
        Log::warningf("{}: carControlles[0] carries no VehicleCamera; no camera follows the car", kWho);
    }
}

void StuntGameManager::ShowControlles() { showAll(otherBts, true); }

void StuntGameManager::HideControlles() {
    showAll(roboControlles, false);
    showAll(carControlles, false);
    showAll(otherBts, false);
}

// The body is kinematic while it is moved, so forces do not act on it during the jump, and it is
// handed back to the simulation afterwards. Without a respawnPosition the car stays where it is.
void StuntGameManager::RespawnVehicle() {
    GameObject* driven = mainCar.get();
    if (!driven) return;
    auto* body = driven->GetComponent<Rigidbody>();
    if (body) body->setIsKinematic(true);
    moveTo(driven, respawnPosition.get());
    if (body) body->setIsKinematic(false);
}

void StuntGameManager::ReverseCamera() {
    GameObject* driven = mainCar.get();
    // Only raises the flag; nothing in this class lowers it again.
    if (auto* controller = driven ? driven->GetComponent<VehicleController>() : nullptr)
        controller->reverseCamera = true;
}

void StuntGameManager::ShuffleSound() {
    if (sounds.empty()) return;
    // The modulo covers a counter past the list's end: with 4 sounds on level 6 it switches off
    // sounds[2], then the counter becomes 7 and wraps to 0. From the last sound, 3 becomes 4 and
    // wraps to 0 as well.
    show(sounds[static_cast<std::size_t>(soundCounter) % sounds.size()], false);
    soundCounter += 1;
    if (soundCounter >= static_cast<int>(sounds.size()) || soundCounter < 0) soundCounter = 0;
    show(sounds[static_cast<std::size_t>(soundCounter)], true);
}

}  // namespace game
