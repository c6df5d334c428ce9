/*
 * Takes a rescue level from its opening scene into play. Start selects the level from stored
 * progress, builds its scene part and shows the opening; skip closes that and, after a short
 * delay, brings up the instruction panel; GamePlay then places the robot or the ambulance with its
 * first zone. LevelCount is the key shared by these stages, choosing the level entry, the music
 * and whether play is on foot or driving, while WorkingCount selects the step line. A missing
 * reference generally costs its own part of an operation and the rest carries on.
 */
#include "game/rescue/GameManager.h"
#include "game/rescue/ActionButtons.h"

#include <chrono>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/ScenePart.h"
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
#include "game/rescue/Need.h"
#include "game/rescue/RobotController.h"
#include "game/rescue/VehilcePlacedInCityScript.h"
#include "game/ui/Ui_Handler.h"
#include "packages/character/OrbitCamera.h"
#include "packages/vehicle/VehiclePresets.h"

#include "game/Layer.h"

namespace game {

// The strings are the names under which the play scene stores an entry's values. A member can be
// renamed freely, but changing its string cuts it off from the stored data.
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

// The stored field names and the operations called by name (buttons, delayed
// calls, scripted runs), one line each: a list, kept whole so that every name
// the scene files and bindings use stands in one place.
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
    // Buttons come from the shared table, so one added there is registered without a further line
    // here.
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
    // The stored name differs from the member's; the string has to stay as the scene files have
    // it.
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

// Filled in Start, not in Awake, so code that runs while the scene is still starting can find it
// empty and has to test it.
Handle<GameManager> GameManager::instance;

// Falls back to the component on Player when RobotController::instance is empty; null means that
// neither way led to a robot.
RobotController* GameManager::robotController() const {
    if (RobotController* robot = RobotController::instance.get()) return robot;
    return Player ? Player->GetComponent<RobotController>() : nullptr;
}

// Bit n of the mask stands for level n. A mask with bits 1, 3 and 6 would be 74: for level 3, 74
// >> 3 is 9, which is odd, so on foot; for level 2, 74 >> 2 is 18, even, so driving. The range is
// tested first because shifting by a negative count, or by the full width of the type or more, is
// undefined.
bool GameManager::isOnFootLevel(int levelCount) {
    return levelCount >= 0 && levelCount <= kLastOnFootLevel && ((kOnFootLevelMask >> levelCount) & 1u) != 0;
}

// The pointer leads into the list's own storage, so it holds only as long as the list is not
// resized. Null means LevelCount lies outside the list, and callers have to test for it.
AmbulanceLevels* GameManager::level() {
    if (LevelCount < 0 || LevelCount >= static_cast<int>(_ambulanceLevels.size())) return nullptr;
    return &_ambulanceLevels[static_cast<size_t>(LevelCount)];
}

// False means a number outside the level range or a build that failed. A level without a scene
// part, or with one already built, counts as success, so a repeated call does no further work.
bool GameManager::buildInLevel(int levelCount) {
    if (levelCount < 0 || levelCount >= kLevelEntries) return false;
    // Part names count from 1 with two digits while levels count from 0: level 0 is
    // "Levels/Level01" and level 9 is "Levels/Level10".
    const std::string path = fmt::format("Levels/Level{:02d}", levelCount + 1);
    // The search includes inactive objects, so a holder that is switched off is found as well.
    GameObject* holder = world().findIncludingInactive(path);
    ScenePart* part = holder ? holder->GetComponent<ScenePart>() : nullptr;
    if (!part || part->built()) return true;
    // A steady clock is not affected by changes to the system time, so the measured duration
    // cannot come out negative.
    const auto began = std::chrono::steady_clock::now();
    if (!part->buildIn().ok) return false;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    Log::infof("level part \"{}\" built in {:.1f} ms", path, ms);
    return true;
}

namespace {

constexpr const char* kVehicleTag = "Vehicle";
constexpr const char* kPickTag = "PickCollider";
constexpr const char* kWorkingTag = "WorkingCollider";

// The Jungle opening scene plays at double speed until skip or play start.
constexpr float kJungleOpeningTimeScale = 2.0f;
// From the skip button to the instruction panel, in seconds.
constexpr float kInstructionPanelDelay = 0.12f;
// From an interstitial shown during the steps to the next one's load, in seconds.
constexpr float kInterstitialReloadDelay = 5.0f;

void setActive(const Handle<GameObject>& object, bool on) {
    if (GameObject* go = object.get()) go->SetActive(on);
}

// Can be null, so callers test the result before each use.
AdmobAdsManager* ads() { return AdmobAdsManager::Instance.get(); }

// The list element at `index`, or null with one line naming the list when the
// index lies outside it.
template <typename T>
T* element(std::vector<T>& list, int index, std::string_view listName, std::string_view op) {
    // Compared as signed numbers, so -1 is refused instead of turning into a huge unsigned index;
    // with ten elements, 0 to 9 pass. The result points at the list element itself, which may be
    // an empty handle, so a caller may have a second check to make.
    if (index >= 0 && index < static_cast<int>(list.size())) return &list[static_cast<std::size_t>(index)];
    Log::warningf("GameManager: {}: {}[{}] does not exist (the list has {}); skipped", op, listName, index,
                  list.size());
    return nullptr;
}

// A copy of `original` at the pose of `point`; null, with one line naming
// what is missing, when either is not set.
GameObject* copyAt(const Handle<GameObject>& original, std::string_view originalName, GameObject* point,
                   std::string_view pointName, std::string_view op) {
    // The original is tested before the point, so when both are missing the log names the
    // original.
    if (!original) {
        Log::warningf("GameManager: {}: {} is not set; nothing placed", op, originalName);
        return nullptr;
    }
    if (!point) {
        Log::warningf("GameManager: {}: {} is not set; {} not placed", op, pointName, originalName);
        return nullptr;
    }
    const Transform& at = point->transform();
    // The caller decides whether to keep the copy: startDriving and Hospital store it in a handle,
    // while startOnFoot drops the pointer and finds the zone again by its tag.
    return &Instantiate(*original, at.position(), at.rotation());
}

// The level start event and every result event: analytics and the debug log.
void logLevelEvent(const std::string& name) {
    CustomAnalytics::LogEvent(name);
    Log::info(name);
}

// How operation `op` reports a reference it needs and finds empty (see
// need()): that part of the operation is skipped.
auto notSetIn(std::string_view op) {
    // Captures a view of the text, not a copy, so the text must outlive the returned function.
    // String literals do, which is what lets notSetAtPlayStart be kept for the whole run.
    return [op](std::string_view name) {
        Log::warningf("GameManager: {}: {} is not set; that part is skipped", op, name);
    };
}
const auto notSetAtPlayStart = notSetIn("play start");

// The entry of the controller's level, or null with one line naming the
// missing entry.
AmbulanceLevels* levelOrReport(GameManager& game, std::string_view op) {
    // Null need not end the caller: skip still switches the camera and puts its button away, while
    // Hospital has nothing left to do and returns.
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
    // Replaces the value the scene stored for VehicleCount. It is read once, so a choice made
    // after this point does not reach startDriving or the flying body picked on take-off.
    VehicleCount = Progress::chosenAmbulance();
    Log::info("VEHICLE COUNT" + std::to_string(VehicleCount));
    // Looked up once and kept in a handle; Start tests it again before using it.
    mediation_ = FindObjectOfType<MediationHandler>();
}

void GameManager::Start() {
    // Set before the objects below are switched on, so code they run in response, such as
    // AssignMapTarget::OnEnable, can find the controller.
    instance = this;
    Screen::setSleepTimeout(SleepTimeout::NeverSleep);

    const GameMode mode = Progress::mode();
    // In another mode no level is selected or built here and LevelCount keeps the value it had;
    // the preset and banner steps further down still apply.
    if (mode == GameMode::City || mode == GameMode::Jungle) {
        const int stored = Progress::currentLevel(mode);
        // Two numberings meet here. The stored one counts from 0 and is shown plus one, so 3
        // appears as "4" on the label; LevelCount indexes lists that hold City in 0 to 9 and
        // Jungle in 10 to 19.
        LevelCount = Progress::levelCount(mode, stored);
        // Only the level played is built; its entry is read from here on.
        buildInLevel(LevelCount);
        AmbulanceLevels* entry = levelOrReport(*this, "level start");

        if (Ui_Handler* ui = Ui_Handler::instance.get(); ui && ui->levelNo)
            ui->levelNo->text = std::to_string(stored + 1);
        else
            Log::warning("GameManager: level start: no level label (Ui_Handler.instance.levelNo) to write");

        if (mode == GameMode::Jungle) Time::setTimeScale(kJungleOpeningTimeScale);
        if (entry) setActive(entry->CutScene, true);
        // Jungle has its music during the opening, while City waits for GamePlay. GamePlay
        // switches the same element on for both, which changes nothing for music that is already
        // active.
        if (mode == GameMode::Jungle) {
            if (auto* music = element(Audios, LevelCount, "Audios", "level start")) setActive(*music, true);
            if (OrbitCamera* orbit = PlayerCamera ? PlayerCamera->GetComponent<OrbitCamera>() : nullptr)
                orbit->setTarget(Player.get());
        }
        // ShuffleSound switches off the element at this counter before moving on, so it has to
        // match the music that play starts with.
        soundCounter = LevelCount;
        if (entry && InstructionText) InstructionText->text = entry->levelInstruction;

        logLevelEvent("Current_Mode_" + Progress::modeName() + "_Level_" + std::to_string(stored));
        if (AdmobAdsManager* m = ads()) m->hideMediumBanner();
    }

    // Outside the mode test, so the preset is also set in another mode when the scene's LevelCount
    // lies within the level range.
    if (LevelCount >= 0 && LevelCount < kLevelEntries) VehiclePresets::setGlobal(VehicleBehaviourType::SemiArcade);

    // Needs both a handler and a connection. A banner that is ready is shown at once; otherwise
    // this only asks for it to be loaded.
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
    // Ends the double speed of a Jungle opening. GamePlay sets the same value, so a start that did
    // not pass through skip also runs at normal speed.
    Time::setTimeScale(1.0f);
    // Uses the same on-foot test as GamePlay, so the camera behind the instruction panel is the
    // one play begins with.
    setActive(isOnFootLevel(LevelCount) ? PlayerCamera : VehicleCamera, true);
    if (AmbulanceLevels* entry = levelOrReport(*this, "skip")) {
        setActive(entry->CutScene, false);
        setActive(entry->CallButton, false);
    }
    setActive(skipbutton, false);
    // The panel is opened by skipwait, called by its registered name after the delay, so it is not
    // yet open when this returns.
    Invoke("skipwait", kInstructionPanelDelay);
}

void GameManager::skipwait() {
    if (AmbulanceLevels* entry = levelOrReport(*this, "instruction panel")) {
        if (InstructionText) InstructionText->text = entry->levelInstruction;
        setActive(entry->levelinstructionsound, true);
    }
    // Outside the level test, so the panel opens even without a level entry; then only its text
    // and voice-over are left as they were.
    setActive(InstructionPannel, true);
    StopAllCoroutines();
}

// ------------------------------------------------------------------ play start

namespace {

// The orbit camera's opening view on the on-foot levels, in degrees: levels 1
// and 6 look at the robot from its left, level 3 from further round behind
// it; all three a little from above.
constexpr float kSideViewYaw = -90.0f;
constexpr float kBehindLeftViewYaw = -130.0f;
constexpr float kOnFootViewPitch = -15.0f;

// On foot: the robot at the start point, the first working zone, the guide
// arrow on it, the step counter at 1 and the orbit camera's opening view.
void startOnFoot(GameManager& gm, AmbulanceLevels* entry) {
    setActive(gm.PlayerCamera, true);
    setActive(gm.PlayerCanvas, true);
    setActive(gm.TouchPad, true);
    if (GameObject* robot = need(gm.Player, "Player", notSetAtPlayStart)) {
        if (entry && entry->VehiclePoint) {
            const Transform& start = entry->VehiclePoint->transform();
            robot->transform().setPositionAndRotation(start.position(), start.rotation());
        }
        // Switched on after it has been moved, so whatever runs on activation already sees the
        // start pose.
        robot->SetActive(true);
    }
    if (auto* first = entry ? element(entry->WorkingPoints, 0, "WorkingPoints", "play start") : nullptr)
        copyAt(gm.WorkingCollider, "WorkingCollider", first->get(), "WorkingPoints[0]", "play start");
    // Has to follow the copy above: the arrow finds its target by tag, and before the copy the new
    // zone would not be there to find.
    if (RobotController* robot = need(gm.robotController(), "the robot's RobotController", notSetAtPlayStart))
        robot->pointArrowAt(FindWithTag(kWorkingTag));
    // The first zone is now in place, so the count moves past it. Starting from 0,
    // showLevelContent then writes WorkingText[1] on foot, while on a driving level, where the
    // count is left alone, it writes WorkingText[0].
    ++gm.WorkingCount;
    if (auto* orbit = needComponent<OrbitCamera>(gm.PlayerCamera, "PlayerCamera", "PlayerCamera's OrbitCamera",
                                                 notSetAtPlayStart)) {
        // An on-foot level other than 1, 3 and 6 would keep the camera's own angles.
        if (gm.LevelCount == 1 || gm.LevelCount == 6) orbit->setAngles(kSideViewYaw, kOnFootViewPitch);
        if (gm.LevelCount == 3) orbit->setAngles(kBehindLeftViewYaw, kOnFootViewPitch);
    }
}

// Driving: the chosen ambulance at the start point, the accident zone, and
// the new ambulance made the controller's, the flying controller's and its
// guide arrow's.
void startDriving(GameManager& gm, AmbulanceLevels* entry) {
    setActive(gm.VehicleCamera, true);
    setActive(gm.VehicleCanvas, true);
    GameObject* placed = nullptr;
    // Needs both a vehicle in range and a level entry. If either is missing, placed stays null and
    // the look-up by tag further down takes over.
    if (auto* vehicle = element(gm.Vehicles, gm.VehicleCount, "Vehicles", "play start"); vehicle && entry)
        placed = copyAt(*vehicle, "the chosen ambulance", entry->VehiclePoint.get(), "VehiclePoint", "play start");
    // Placed before the arrow is aimed at the end of this function, which finds the zone by tag.
    // If the copy fails the handle becomes empty, and FlyControlsHandler then does not aim its
    // arrow at an accident.
    if (entry)
        gm.AfterIntPickCollider =
            copyAt(gm.AccidentCollider, "AccidentCollider", entry->PatientPoint.get(), "PatientPoint", "play start");

    // The ambulance just placed; a look-up by tag would find an older
    // "Vehicle" of the scene first.
    if (placed && !placed->CompareTag(kVehicleTag))
        Log::warningf("GameManager: play start: the placed ambulance \"{}\" is not tagged \"{}\"", placed->name(),
                      kVehicleTag);
    // When no ambulance was placed and none is found by tag, the handle keeps its previous value,
    // and the uses below go on with that.
    if (GameObject* ambulance = placed ? placed : FindWithTag(kVehicleTag)) gm.Ambulance = ambulance;
    FlyingCarController* fly = FindObjectOfType<FlyingCarController>();
    if (!fly) fly = gm.flyController.get();
    // Without this handle FlyControlsHandler refuses to take off and a landing cannot exchange the
    // vehicles.
    if (fly) fly->MianGroundAmbulance = gm.Ambulance;
    if (auto* controller = needComponent<AmbulanceController>(gm.Ambulance, "Ambulance (no ambulance was placed)",
                                                              "the ambulance's AmbulanceController",
                                                              notSetAtPlayStart))
        controller->pointArrowAt(FindWithTag(kPickTag));
}

// Both kinds: the step line, the level's content and route shown, the
// instruction panel, call button, skip button and opening scene put away.
void showLevelContent(GameManager& gm, AmbulanceLevels* entry) {
    if (entry) {
        // Picks the line by the current count, so this function has to run after startOnFoot,
        // which raises it. A count past the last line is logged and the text stays.
        if (auto* line = element(entry->WorkingText, gm.WorkingCount, "WorkingText", "play start");
            line && gm.WorkingText)
            gm.WorkingText->text = *line;
        setActive(entry->CallButton, false);
        setActive(entry->GamePlayObject, true);
        setActive(entry->WayToPick, true);
    }
    setActive(gm.InstructionPannel, false);

    if (gm.LevelCount == 0) {
        if (Image* button = gm.instrumentBt.get()) button->sprite = gm.instrumentImg;
        if (auto* music = element(gm.Audios, 0, "Audios", "play start")) setActive(*music, true);
    }

    // The skip button and the opening scene are put away in skip too; doing it here covers a start
    // that did not come through it.
    setActive(gm.skipbutton, false);
    if (entry) setActive(entry->CutScene, false);
}

}  // namespace

void GameManager::GamePlay() {
    Time::setTimeScale(1.0f);
    // One look-up serves both helpers. Null is handed on and tested there, so cameras, canvases
    // and controls still switch when the level has no entry.
    AmbulanceLevels* entry = levelOrReport(*this, "play start");
    if (auto* music = element(Audios, LevelCount, "Audios", "play start")) setActive(*music, true);
    setActive(VehicleMinimap, true);
    if (AdmobAdsManager* m = ads()) m->TimeCount = true;  // the level countdown runs

    if (isOnFootLevel(LevelCount))
        startOnFoot(*this, entry);
    else
        startDriving(*this, entry);
    showLevelContent(*this, entry);
    // Last, so a coroutine of this controller that one of the steps above started is stopped as
    // well as the earlier ones.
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
    // Counterpart of skipbtnad: hides the banner shown there and loads an interstitial for the
    // next showing.
    if (AdmobAdsManager* m = ads()) {
        m->hideMediumBanner();
        m->LoadInterstitial();
    }
}

void GameManager::showsmallbaner() {
    // Shows the medium banner; the small one is handled in Start through the mediation handler.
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
    // Scheduled even when there is no ad manager now. LoadInter looks it up afresh when it runs,
    // so a manager that came or went during the delay is accounted for.
    Invoke("LoadInter", kInterstitialReloadDelay);
}

// ------------------------------------------------------------------ siren and music

void GameManager::AmbulanceSound() {
    const auto notSet = notSetIn("siren");
    if (AudioSource* siren = need(ambulanceSoundClip, "ambulanceSoundClip", notSet)) {
        // Read before Stop or Play changes it, because the button's picture depends on the earlier
        // state: a siren that was playing is now silent, so the button gets soundOff.
        const bool wasPlaying = siren->isPlaying();
        if (wasPlaying)
            siren->Stop();
        else
            siren->Play();
        if (Image* button = ambulanceBt.get()) button->sprite = wasPlaying ? soundOff : soundOn;
    }

    auto* controller = needComponent<AmbulanceController>(Ambulance, "Ambulance", "the ambulance's AmbulanceController",
                                                          notSet);
    // The lights flip from their own state, not from the siren's, so they still switch when the
    // siren's audio source is missing.
    if (GameObject* lights = controller ? need(controller->lights, "the ambulance's lights", notSet) : nullptr)
        lights->SetActive(!lights->activeSelf());
}

void GameManager::ShuffleSound() {
    // The old music goes off before the counter moves; afterwards its index would be lost and two
    // pieces could play at once.
    if (auto* music = element(Audios, soundCounter, "Audios", "next music")) setActive(*music, false);
    // May step one past the mode's range for a moment: City goes from 9 to 10 and then back to 0,
    // Jungle from 19 to 20 and then back to 10.
    ++soundCounter;
    const GameMode mode = Progress::mode();
    // Each mode's music goes round its own ten levels.
    if (mode == GameMode::City && soundCounter > kLastCityLevel) soundCounter = 0;
    // The mode is part of both tests because the ranges adjoin: without it, a Jungle counter of 12
    // would count as past the end of City and be set to 0.
    if (mode == GameMode::Jungle && soundCounter > kLastJungleLevel) soundCounter = kFirstJungleLevel;
    if (auto* music = element(Audios, soundCounter, "Audios", "next music")) setActive(*music, true);
}

// ------------------------------------------------------------------ hospital zone

void GameManager::Hospital() {
    AmbulanceLevels* entry = levelOrReport(*this, "hospital zone");
    if (!entry) return;
    // The handle is replaced only when a zone was really placed, so a failed copy keeps the
    // earlier value. FlyControlsHandler reads it to aim its arrow at the hospital.
    if (GameObject* zone =
            copyAt(HospitalCollide, "HospitalCollide", entry->HospitalPoint.get(), "HospitalPoint", "hospital zone"))
        AfterIntDropCollider = zone;
}

// ------------------------------------------------------------------ parked vehicle

void GameManager::UnlockOnWatchVideo() { askForReward(RewardTarget::AmbulanceUnlock); }

// Exchanges the current ambulance for the kind of the parked one, at the same pose. The checks
// come before Destroy, so a bad index or an empty list element leaves the player with the old
// ambulance.
void GameManager::GiveAmbulance() {
    GameObject* old = need(Ambulance, "Ambulance (the one to replace)", notSetIn("parked vehicle reward"));
    if (!old) return;
    // The index comes from the parked vehicle's script, not from VehicleCount, which still holds
    // the choice read in Awake.
    auto* vehicle = element(Vehicles, VehilcePlacedInCityScript::VehicleIndex, "Vehicles", "parked vehicle reward");
    if (!vehicle || !*vehicle) {
        // An index outside the list has already been logged by element, so only the empty handle
        // is reported here.
        if (vehicle) Log::warningf("GameManager: parked vehicle reward: Vehicles[{}] is not set",
                                   VehilcePlacedInCityScript::VehicleIndex);
        return;
    }
    // The old one goes at the end of the frame, so its pose is still readable.
    const glm::vec3 position = old->transform().position();
    const glm::quat rotation = old->transform().rotation();
    Destroy(*old);
    Log::info("Ambulance Given On Runtime!");
    // Storing the copy redirects later users of the handle, such as AmbulanceSound and
    // DoSomething, to the new ambulance.
    Ambulance = &Instantiate(**vehicle, position, rotation);
}

}  // namespace game
