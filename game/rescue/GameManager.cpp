#include "game/rescue/GameManager.h"
#include "game/rescue/ActionButtons.h"

#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/Network.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/CustomAnalytics.h"
#include "game/ads/MediationHandler.h"
#include "game/ads/RewardTargets.h"
#include "game/progress/Progress.h"
#include "game/rescue/AmbulanceController.h"
#include "game/rescue/FlyingCarController.h"
#include "game/rescue/RobotController.h"
#include "game/rescue/VehilcePlacedInCityScript.h"
#include "game/ui/Ui_Handler.h"
#include "packages/character/OrbitCamera.h"
#include "packages/vehicle/VehiclePresets.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_RECORD(AmbulanceLevels, [](auto& t) {
    t.field("Name", &AmbulanceLevels::Name);
    t.field("VehiclePoint", &AmbulanceLevels::VehiclePoint);
    t.field("PatientPoint", &AmbulanceLevels::PatientPoint);
    t.field("HospitalPoint", &AmbulanceLevels::HospitalPoint);
    t.field("vehiclePickPoint", &AmbulanceLevels::vehiclePickPoint);
    t.field("WorkingPoints", &AmbulanceLevels::WorkingPoints);
    t.field("Patient", &AmbulanceLevels::Patient);
    t.field("WorkingText", &AmbulanceLevels::WorkingText);
    t.field("levelInstruction", &AmbulanceLevels::levelInstruction);
    t.field("levelinstructionsound", &AmbulanceLevels::levelinstructionsound);
    t.field("Objects", &AmbulanceLevels::Objects);
    t.field("PatientVlc", &AmbulanceLevels::PatientVlc);
    t.field("VehicleVlc", &AmbulanceLevels::VehicleVlc);
    t.field("CutScene", &AmbulanceLevels::CutScene);
    t.field("GamePlayObject", &AmbulanceLevels::GamePlayObject);
    t.field("WayToPick", &AmbulanceLevels::WayToPick);
    t.field("WaytoDrop", &AmbulanceLevels::WaytoDrop);
    t.field("CallButton", &AmbulanceLevels::CallButton);
    t.field("Timer", &AmbulanceLevels::Timer);
});

HR_REGISTER_TYPE(GameManager, [](auto& t) {
    t.field("flyController", &GameManager::flyController);
    t.field("Ambulance", &GameManager::Ambulance);
    t.field("ambulanceSoundClip", &GameManager::ambulanceSoundClip);
    t.field("ambulanceBt", &GameManager::ambulanceBt);
    t.field("instrumentBt", &GameManager::instrumentBt);
    t.field("soundOn", &GameManager::soundOn);
    t.field("soundOff", &GameManager::soundOff);
    t.field("instrumentImg", &GameManager::instrumentImg);
    t.field("Player", &GameManager::Player);
    t.field("Vehicles", &GameManager::Vehicles);
    t.field("AccidentCollider", &GameManager::AccidentCollider);
    t.field("HospitalCollide", &GameManager::HospitalCollide);
    t.field("WorkingCollider", &GameManager::WorkingCollider);
    t.field("VlcCollider", &GameManager::VlcCollider);
    t.field("AfterIntPickCollider", &GameManager::AfterIntPickCollider);
    t.field("AfterIntDropCollider", &GameManager::AfterIntDropCollider);
    t.field("VehicleCanvas", &GameManager::VehicleCanvas);
    t.field("VehicleCamera", &GameManager::VehicleCamera);
    t.field("VehicleMinimap", &GameManager::VehicleMinimap);
    t.field("PlayerCanvas", &GameManager::PlayerCanvas);
    t.field("PlayerCamera", &GameManager::PlayerCamera);
    t.field("TouchPad", &GameManager::TouchPad);
    t.field("InstructionPannel", &GameManager::InstructionPannel);
    t.field("Workingpannel", &GameManager::Workingpannel);
    t.field("InstructionText", &GameManager::InstructionText);
    t.field("WorkingText", &GameManager::WorkingText);
    t.field("fadingPanel", &GameManager::fadingPanel);
    t.field("LevelCount", &GameManager::LevelCount);
    t.field("VehicleCount", &GameManager::VehicleCount);
    t.field("PatientCount", &GameManager::PatientCount);
    t.field("WorkingCount", &GameManager::WorkingCount);
    t.field("VlcCount", &GameManager::VlcCount);
    t.field("InstrumentCount", &GameManager::InstrumentCount);
    t.field("ParkingImage", &GameManager::ParkingImage);
    for (const ActionButton& b : actionButtons()) t.field(b.name.data(), b.field);  // names from literals, so terminated
    t.field("skipbutton", &GameManager::skipbutton);
    t.field("Audios", &GameManager::Audios);
    t.field("soundCounter", &GameManager::soundCounter);
    t.field("currentAngle", &GameManager::currentAngle);
    t.field("targetAngle", &GameManager::targetAngle);
    t.field("checkpointParticles", &GameManager::checkpointParticles);
    t.field("checkpointforrobotParticles", &GameManager::checkpointforrobotParticles);
    t.field("checkpointSound", &GameManager::checkpointSound);
    t.field("VoiceSound", &GameManager::VoiceSound);
    t.field("GreatJobaudio", &GameManager::GreatJobaudio);
    t.field("_AmazingClip", &GameManager::amazingClip);
    t.field("destroymediumbannar", &GameManager::destroymediumbannar);
    t.field("_ambulanceLevels", &GameManager::_ambulanceLevels);
    t.field("newWorkingCollider", &GameManager::newWorkingCollider);
    t.field("PumpHeart", &GameManager::PumpHeart);
    t.field("SprayingFire", &GameManager::SprayingFire);
    t.field("FireCount", &GameManager::FireCount);

    t.op("GamePlay", &GameManager::GamePlay);
    t.op("skip", &GameManager::skip);
    t.op("skipwait", &GameManager::skipwait);
    t.op("skipbtnad", &GameManager::skipbtnad);
    t.op("ok", &GameManager::ok);
    t.op("showsmallbaner", &GameManager::showsmallbaner);
    t.op("LoadInter", &GameManager::LoadInter);
    t.op("AmbulanceSound", &GameManager::AmbulanceSound);
    t.op("ShuffleSound", &GameManager::ShuffleSound);
    t.op("Hospital", &GameManager::Hospital);
    t.op("UnlockOnWatchVideo", &GameManager::UnlockOnWatchVideo);
    t.op("GiveAmbulance", &GameManager::GiveAmbulance);
    t.op("NextWorking", &GameManager::NextWorking);
    t.op("working", &GameManager::working);
    t.op("PullButtonFun", &GameManager::PullButtonFun);
    t.op("GrabButtonFun", &GameManager::GrabButtonFun);
    t.op("PickButtonFun", &GameManager::PickButtonFun);
    t.op("Cutting", &GameManager::Cutting);
    t.op("PickPatientFun", &GameManager::PickPatientFun);
    t.op("Straitcher", &GameManager::Straitcher);
    t.op("StandtositFun", &GameManager::StandtositFun);
    t.op("PumpHeartFun", &GameManager::PumpHeartFun);
    t.op("PumheartFalse", &GameManager::PumheartFalse);
    t.op("StandUpFun", &GameManager::StandUpFun);
    t.op("ActiveSprayingFun", &GameManager::ActiveSprayingFun);
    t.op("SprayingFun", &GameManager::SprayingFun);
    t.op("SprayingFalse", &GameManager::SprayingFalse);
    t.op("VlcPlayerFun", &GameManager::VlcPlayerFun);
    t.op("DoorButtonFun", &GameManager::DoorButtonFun);
});

Handle<GameManager> GameManager::instance;

RobotController* GameManager::robotController() const {
    if (RobotController* robot = RobotController::instance.get()) return robot;
    return Player ? Player->GetComponent<RobotController>() : nullptr;
}

bool GameManager::isOnFootLevel(int levelCount) {
    return levelCount >= 0 && levelCount <= 6 && ((0x4A >> levelCount) & 1) != 0;
}

AmbulanceLevels* GameManager::level() {
    if (LevelCount < 0 || LevelCount >= static_cast<int>(_ambulanceLevels.size())) return nullptr;
    return &_ambulanceLevels[static_cast<size_t>(LevelCount)];
}

namespace {

constexpr const char* kVehicleTag = "Vehicle";
constexpr const char* kPickTag = "PickCollider";
constexpr const char* kWorkingTag = "WorkingCollider";

void setActive(const Handle<GameObject>& object, bool on) {
    if (GameObject* go = object.get()) go->SetActive(on);
}

AdmobAdsManager* ads() { return AdmobAdsManager::Instance.get(); }

// The list element at `index`, or null with one line naming the list when the
// index lies outside it.
template <typename T>
T* element(std::vector<T>& list, int index, std::string_view listName, std::string_view op) {
    if (index >= 0 && index < static_cast<int>(list.size())) return &list[static_cast<std::size_t>(index)];
    Log::warningf("GameManager: {}: {}[{}] does not exist (the list has {}); skipped", op, listName, index,
                  list.size());
    return nullptr;
}

// A copy of `original` at the pose of `point`; null, with one line naming
// what is missing, when either is not set.
GameObject* copyAt(const Handle<GameObject>& original, std::string_view originalName, GameObject* point,
                   std::string_view pointName, std::string_view op) {
    if (!original) {
        Log::warningf("GameManager: {}: {} is not set; nothing placed", op, originalName);
        return nullptr;
    }
    if (!point) {
        Log::warningf("GameManager: {}: {} is not set; {} not placed", op, pointName, originalName);
        return nullptr;
    }
    const Transform& at = point->transform();
    return &Instantiate(*original, at.position(), at.rotation());
}

// The level start event and every result event: analytics and the debug log.
void logLevelEvent(const std::string& name) {
    CustomAnalytics::LogEvent(name);
    Log::info(name);
}

// The entry of the controller's level, or null with one line naming the
// missing entry.
AmbulanceLevels* levelOrReport(GameManager& game, std::string_view op) {
    AmbulanceLevels* entry = game.level();
    if (!entry)
        Log::warningf("GameManager: {}: no level entry for LevelCount {} (the level list has {}); the level's "
                      "content is skipped",
                      op, game.LevelCount, game._ambulanceLevels.size());
    return entry;
}

}  // namespace

// ------------------------------------------------------------------ level start

void GameManager::Awake() {
    VehicleCount = Progress::chosenAmbulance();
    Log::info("VEHICLE COUNT" + std::to_string(VehicleCount));
    mediation_ = FindObjectOfType<MediationHandler>();
}

void GameManager::Start() {
    instance = this;
    Screen::setSleepTimeout(SleepTimeout::NeverSleep);

    const GameMode mode = Progress::mode();
    if (mode == GameMode::City || mode == GameMode::Jungle) {
        const int stored = Progress::currentLevel(mode);
        LevelCount = Progress::levelCount(mode, stored);
        AmbulanceLevels* entry = levelOrReport(*this, "level start");

        if (Ui_Handler* ui = Ui_Handler::instance.get(); ui && ui->levelNo)
            ui->levelNo->text = std::to_string(stored + 1);
        else
            Log::warning("GameManager: level start: no level label (Ui_Handler.instance.levelNo) to write");

        if (mode == GameMode::Jungle) Time::setTimeScale(2.0f);  // the opening scene plays at double speed
        if (entry) setActive(entry->CutScene, true);
        if (mode == GameMode::Jungle) {
            if (auto* music = element(Audios, LevelCount, "Audios", "level start")) setActive(*music, true);
            if (OrbitCamera* orbit = PlayerCamera ? PlayerCamera->GetComponent<OrbitCamera>() : nullptr)
                orbit->setTarget(Player.get());
        }
        soundCounter = LevelCount;
        if (entry && InstructionText) InstructionText->text = entry->levelInstruction;

        logLevelEvent("Current_Mode_" + Progress::modeName() + "_Level_" + std::to_string(stored));
        if (AdmobAdsManager* m = ads()) m->hideMediumBanner();
    }

    if (LevelCount >= 0 && LevelCount < kLevelEntries) VehiclePresets::setGlobal(VehicleBehaviourType::SemiArcade);

    if (MediationHandler* m = mediation_.get();
        m && Network::internetReachability() != NetworkReachability::NotReachable) {
        if (m->IsSmallBannerReady())
            m->ShowSmallBanner(AdPosition::Top);
        else
            m->LoadSmallBanner();
    }
}

void GameManager::Update() { updateGauges(Time::deltaTime()); }

// ------------------------------------------------------------------ skip

void GameManager::skip() {
    Time::setTimeScale(1.0f);
    setActive(isOnFootLevel(LevelCount) ? PlayerCamera : VehicleCamera, true);
    if (AmbulanceLevels* entry = levelOrReport(*this, "skip")) {
        setActive(entry->CutScene, false);
        setActive(entry->CallButton, false);
    }
    setActive(skipbutton, false);
    Invoke("skipwait", 0.12f);
}

void GameManager::skipwait() {
    if (AmbulanceLevels* entry = levelOrReport(*this, "instruction panel")) {
        if (InstructionText) InstructionText->text = entry->levelInstruction;
        setActive(entry->levelinstructionsound, true);
    }
    setActive(InstructionPannel, true);
    StopAllCoroutines();
}

// ------------------------------------------------------------------ play start

void GameManager::GamePlay() {
    Time::setTimeScale(1.0f);
    AmbulanceLevels* entry = levelOrReport(*this, "play start");
    if (auto* music = element(Audios, LevelCount, "Audios", "play start")) setActive(*music, true);
    setActive(VehicleMinimap, true);
    if (AdmobAdsManager* m = ads()) m->TimeCount = true;  // the level countdown runs

    if (isOnFootLevel(LevelCount)) {
        setActive(PlayerCamera, true);
        setActive(PlayerCanvas, true);
        setActive(TouchPad, true);
        if (GameObject* robot = Player.get()) {
            if (entry && entry->VehiclePoint) {
                const Transform& start = entry->VehiclePoint->transform();
                robot->transform().setPositionAndRotation(start.position(), start.rotation());
            }
            robot->SetActive(true);
        } else {
            Log::warning("GameManager: play start: Player is not set; the robot is not placed");
        }
        if (auto* first = entry ? element(entry->WorkingPoints, 0, "WorkingPoints", "play start") : nullptr)
            copyAt(WorkingCollider, "WorkingCollider", first->get(), "WorkingPoints[0]", "play start");
        if (RobotController* robot = robotController())
            robot->pointArrowAt(FindWithTag(kWorkingTag));
        else
            Log::warning("GameManager: play start: the robot has no RobotController; its guide arrow is not pointed");
        ++WorkingCount;
        if (OrbitCamera* orbit = PlayerCamera ? PlayerCamera->GetComponent<OrbitCamera>() : nullptr) {
            if (LevelCount == 1 || LevelCount == 6) orbit->setAngles(-90.0f, -15.0f);
            if (LevelCount == 3) orbit->setAngles(-130.0f, -15.0f);
        }
    } else {
        setActive(VehicleCamera, true);
        setActive(VehicleCanvas, true);
        GameObject* placed = nullptr;
        if (auto* vehicle = element(Vehicles, VehicleCount, "Vehicles", "play start"); vehicle && entry)
            placed = copyAt(*vehicle, "the chosen ambulance", entry->VehiclePoint.get(), "VehiclePoint",
                            "play start");
        if (entry)
            AfterIntPickCollider =
                copyAt(AccidentCollider, "AccidentCollider", entry->PatientPoint.get(), "PatientPoint", "play start");

        // The ambulance just placed; a look-up by tag would find an older
        // "Vehicle" of the scene first.
        if (placed && !placed->CompareTag(kVehicleTag))
            Log::warningf("GameManager: play start: the placed ambulance \"{}\" is not tagged \"{}\"",
                          placed->name(), kVehicleTag);
        GameObject* ambulance = placed ? placed : FindWithTag(kVehicleTag);
        if (ambulance) Ambulance = ambulance;
        FlyingCarController* fly = FindObjectOfType<FlyingCarController>();
        if (!fly) fly = flyController.get();
        if (fly) fly->MianGroundAmbulance = Ambulance;
        if (GameObject* a = Ambulance.get()) {
            if (auto* controller = a->GetComponent<AmbulanceController>())
                controller->pointArrowAt(FindWithTag(kPickTag));
            else
                Log::warningf("GameManager: play start: the ambulance \"{}\" has no AmbulanceController; its guide "
                              "arrow is not pointed",
                              a->name());
        } else {
            Log::warning("GameManager: play start: no ambulance was placed");
        }
    }

    if (entry) {
        if (auto* line = element(entry->WorkingText, WorkingCount, "WorkingText", "play start");
            line && WorkingText)
            WorkingText->text = *line;
        setActive(entry->CallButton, false);
        setActive(entry->GamePlayObject, true);
        setActive(entry->WayToPick, true);
    }
    setActive(InstructionPannel, false);

    if (LevelCount == 0) {
        if (Image* button = instrumentBt.get()) button->sprite = instrumentImg;
        if (auto* music = element(Audios, 0, "Audios", "play start")) setActive(*music, true);
    }

    setActive(skipbutton, false);
    if (entry) setActive(entry->CutScene, false);
    StopAllCoroutines();
}

// ------------------------------------------------------------------ ads

void GameManager::skipbtnad() {
    if (AdmobAdsManager* m = ads()) {
        m->ShowInterstitial();
        m->ShowMediumBanner(AdPosition::BottomLeft);
    }
}

void GameManager::ok() {
    if (AdmobAdsManager* m = ads()) {
        m->hideMediumBanner();
        m->LoadInterstitial();
    }
}

void GameManager::showsmallbaner() {
    if (AdmobAdsManager* m = ads()) m->ShowMediumBanner(AdPosition::BottomLeft);
}

void GameManager::LoadInter() {
    if (AdmobAdsManager* m = ads()) m->LoadInterstitial();
}

void GameManager::openWorkingPanel() {
    setActive(Workingpannel, true);
    if (AdmobAdsManager* m = ads()) m->ShowMediumBanner(AdPosition::BottomLeft);
}

void GameManager::showInterstitialAndReload() {
    if (AdmobAdsManager* m = ads()) m->ShowInterstitial();
    Invoke("LoadInter", 5.0f);
}

// ------------------------------------------------------------------ siren and music

void GameManager::AmbulanceSound() {
    if (AudioSource* siren = ambulanceSoundClip.get()) {
        const bool wasPlaying = siren->isPlaying();
        if (wasPlaying)
            siren->Stop();
        else
            siren->Play();
        if (Image* button = ambulanceBt.get()) button->sprite = wasPlaying ? soundOff : soundOn;
    } else {
        Log::warning("GameManager: siren: ambulanceSoundClip is not set");
    }

    auto* controller = Ambulance ? Ambulance->GetComponent<AmbulanceController>() : nullptr;
    if (GameObject* lights = controller ? controller->lights.get() : nullptr)
        lights->SetActive(!lights->activeSelf());
    else
        Log::warning("GameManager: siren: the ambulance has no lights to switch");
}

void GameManager::ShuffleSound() {
    if (auto* music = element(Audios, soundCounter, "Audios", "next music")) setActive(*music, false);
    ++soundCounter;
    const GameMode mode = Progress::mode();
    if (mode == GameMode::City && soundCounter > 9) soundCounter = 0;
    if (mode == GameMode::Jungle && soundCounter > 19) soundCounter = kFirstJungleLevel;
    if (auto* music = element(Audios, soundCounter, "Audios", "next music")) setActive(*music, true);
}

// ------------------------------------------------------------------ hospital zone

void GameManager::Hospital() {
    AmbulanceLevels* entry = levelOrReport(*this, "hospital zone");
    if (!entry) return;
    if (GameObject* zone =
            copyAt(HospitalCollide, "HospitalCollide", entry->HospitalPoint.get(), "HospitalPoint", "hospital zone"))
        AfterIntDropCollider = zone;
}

// ------------------------------------------------------------------ parked vehicle

void GameManager::UnlockOnWatchVideo() { askForReward(RewardTarget::AmbulanceUnlock); }

void GameManager::GiveAmbulance() {
    GameObject* old = Ambulance.get();
    if (!old) {
        Log::warning("GameManager: parked vehicle reward: there is no ambulance to replace");
        return;
    }
    auto* vehicle = element(Vehicles, VehilcePlacedInCityScript::VehicleIndex, "Vehicles", "parked vehicle reward");
    if (!vehicle || !*vehicle) {
        if (vehicle) Log::warningf("GameManager: parked vehicle reward: Vehicles[{}] is not set",
                                   VehilcePlacedInCityScript::VehicleIndex);
        return;
    }
    // The old one goes at the end of the frame, so its pose is still readable.
    const glm::vec3 position = old->transform().position();
    const glm::quat rotation = old->transform().rotation();
    Destroy(*old);
    Log::info("Ambulance Given On Runtime!");
    Ambulance = &Instantiate(**vehicle, position, rotation);
}

}  // namespace engine
