// The tapped rescue actions: each does its immediate part at the press, then
// runs its timed sequence on the controller (waits in game seconds), which
// ends in the working panel or advances the steps itself. The held actions
// (pump, spray) are in GaugeActions.cpp, placing and boarding in
// PlaceAndBoardActions.cpp.
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/rescue/ActionParts.h"
#include "game/rescue/AmbulanceController.h"
#include "game/rescue/AmbulanceLevels.h"
#include "game/rescue/GameManager.h"

#include "game/Layer.h"

namespace game {

namespace {

constexpr int kFirstCityLevel = 0;  // picks its instrument and goes straight on
constexpr int kStraightOnLevel = 2;  // advances at once after grab, stretcher and sit-up

// Level 2 moves straight on; every other level opens the working panel.
void nextOnLevelTwoElsePanel(GameManager& game) {
    // Exactly one branch runs, so the step advances once. NextWorking raises WorkingCount at once,
    // while the panel route leaves the count alone until the panel closes itself.
    if (game.LevelCount == kStraightOnLevel)
        game.NextWorking();
    else
        game.openWorkingPanel();
}

// Builds its own ActionParts because the one in PullButtonFun is a local that does not outlive the
// press. The canvas goes off 1 second after the press, and the Pull flag clears at 3 seconds (1 +
// 2), just before the panel opens.
Coroutine pullSequence(GameManager& game) {
    const ActionParts parts(game, "PullButtonFun");
    co_await Seconds(1.0f);
    parts.canvas(false);
    co_await Seconds(2.0f);
    parts.robotBool("Pull", false);
    game.openWorkingPanel();
}

Coroutine grabSequence(GameManager& game) {
    co_await Seconds(1.0f);
    nextOnLevelTwoElsePanel(game);
}

Coroutine pickSequence(GameManager& game) {
    const ActionParts parts(game, "PickButtonFun");
    co_await Seconds(2.0f);
    // The general switch-off comes before the picked instrument is switched on; the other way
    // round it could hide the one just shown.
    parts.instrumentsOff();
    parts.wellDone();
    ActionParts::setActive(parts.instrument(), true);
    ActionParts::setActive(parts.storedInstrument(), false);
    parts.robotBool("PickBox", false);
    // Level 0 skips the panel, so this branch has to bring back the canvas that PickButtonFun
    // switched off. It does so after NextWorking, when the new step is already set up.
    if (game.LevelCount == kFirstCityLevel) {
        game.NextWorking();
        parts.canvas(true);
    } else {
        game.openWorkingPanel();
    }
}

Coroutine cuttingSequence(GameManager& game) {
    const ActionParts parts(game, "Cutting");
    co_await Seconds(1.0f);
    // The entry is looked up again after each wait instead of keeping a pointer across co_await,
    // and a null entry skips only the scene changes: the sequence still reaches the panel.
    if (AmbulanceLevels* e = parts.entry()) {
        if (Animator* door = parts.animatorOn(parts.element(e->Objects, 0, "Objects"), "Objects[0]"))
            door->SetBool("OpenDoor", true);
    }
    // The door gets 3 seconds before the objects swap, so Objects[2] gives way to Objects[3] 4
    // seconds after the press (1 + 3).
    co_await Seconds(3.0f);
    if (AmbulanceLevels* e = parts.entry()) {
        ActionParts::setActive(parts.element(e->Objects, 2, "Objects"), false);
        ActionParts::setActive(parts.element(e->Objects, 3, "Objects"), true);
    }
    parts.robotBool("Pull", false);
    parts.wellDone();
    game.openWorkingPanel();
}

Coroutine pickPatientSequence(GameManager& game) {
    const ActionParts parts(game, "PickPatientFun");
    co_await Seconds(0.4f);
    // The patient in the scene goes off and the one on the robot comes on in the same frame, so
    // the two are not seen together. This is 0.4 seconds into the PickPatient animation, whose
    // flag clears at 1.4 seconds.
    if (AmbulanceLevels* e = parts.entry()) parts.setActive(e->Patient, false, "the entry's Patient");
    ActionParts::setActive(parts.robotPatient(), true);
    parts.wellDone();
    co_await Seconds(1.0f);
    parts.robotBool("PickPatient", false);
    game.NextWorking();
    parts.canvas(true);
}

// The stretcher's Animator, on the ambulance's Straitcher.
Animator* stretcherAnimator(const ActionParts& parts) {
    // Returns null when there is no ambulance, so both callers test the result before setting the
    // flag.
    AmbulanceController* a = parts.ambulance();
    if (!a) return nullptr;
    constexpr std::string_view kName = "AmbulanceController.Straitcher";
    return parts.animatorOn(parts.field(a->Straitcher, kName), kName);
}

Coroutine stretcherSequence(GameManager& game) {
    const ActionParts parts(game, "Straitcher");
    // Counted from the press, the patient moves from robot to ambulance at 5 seconds, the doors
    // close at 9 and the step moves on at 12.
    co_await Seconds(5.0f);
    parts.setActive(game.fadingPanel, true, "fadingPanel");
    ActionParts::setActive(parts.ambulancePatient(), true);
    ActionParts::setActive(parts.robotPatient(), false);
    if (Animator* stretcher = stretcherAnimator(parts)) stretcher->SetBool("Straticher", false);
    parts.wellDone();
    co_await Seconds(4.0f);
    if (AmbulanceController* a = parts.ambulance()) a->CloseDoors();
    co_await Seconds(3.0f);
    nextOnLevelTwoElsePanel(game);
}

Coroutine standToSitSequence(GameManager& game) {
    co_await Seconds(5.0f);
    nextOnLevelTwoElsePanel(game);
}

Coroutine standUpSequence(GameManager& game) {
    const ActionParts parts(game, "StandUpFun");
    co_await Seconds(3.0f);
    parts.wellDone();
    // Levels 1 and 2 advance here without the panel, and the advert is shown only after the next
    // step has been set up.
    if (game.LevelCount == 1 || game.LevelCount == 2) {
        game.NextWorking();
        game.showInterstitialAndReload();
    } else {
        game.openWorkingPanel();
    }
}

}  // namespace

void GameManager::PullButtonFun() {
    const ActionParts parts(*this, "PullButtonFun");
    parts.robotBool("Pull", true);
    parts.playOpenLockSound();
    StartCoroutine(pullSequence(*this), "PullButtonFun");
}

void GameManager::GrabButtonFun() {
    const ActionParts parts(*this, "GrabButtonFun");
    if (AmbulanceController* a = parts.ambulance()) a->OpenDoors();
    parts.canvas(false);
    StartCoroutine(grabSequence(*this), "GrabButtonFun");
}

void GameManager::PickButtonFun() {
    const ActionParts parts(*this, "PickButtonFun");
    parts.canvas(false);
    parts.robotBool("PickBox", true);
    parts.setActive(PickInstrument, false, "PickInstrument");
    StartCoroutine(pickSequence(*this), "PickButtonFun");
}

void GameManager::Cutting() {
    const ActionParts parts(*this, "Cutting");
    parts.canvas(false);
    parts.setActive(CuttingButton, false, "CuttingButton");
    // Cutting shares the Pull flag with PullButtonFun; cuttingSequence clears it after 4 seconds.
    parts.robotBool("Pull", true);
    parts.playOpenLockSound();
    StartCoroutine(cuttingSequence(*this), "Cutting");
}

void GameManager::PickPatientFun() {
    const ActionParts parts(*this, "PickPatientFun");
    parts.canvas(false);
    parts.setActive(pickpatient, false, "pickpatient");
    parts.robotBool("PickPatient", true);
    parts.instrumentsOff();
    parts.setActive(fadingPanel, true, "fadingPanel");
    StartCoroutine(pickPatientSequence(*this), "PickPatientFun");
}

void GameManager::Straitcher() {
    const ActionParts parts(*this, "Straitcher");
    parts.setActive(StraitcherButton, false, "StraitcherButton");
    parts.canvas(false);
    // The flag name must match the one stretcherSequence clears 5 seconds later, spelling
    // included, or the stretcher would stay in this state.
    if (Animator* stretcher = stretcherAnimator(parts)) stretcher->SetBool("Straticher", true);
    StartCoroutine(stretcherSequence(*this), "Straitcher");
}

void GameManager::StandtositFun() {
    const ActionParts parts(*this, "StandtositFun");
    parts.canvas(false);
    parts.setActive(StandtoSitButton, false, "StandtoSitButton");
    // The value 1 set here is put back to 0 by StandUpFun, not by this action's own sequence.
    parts.robotCheckUp(1);
    StartCoroutine(standToSitSequence(*this), "StandtositFun");
}

void GameManager::StandUpFun() {
    const ActionParts parts(*this, "StandUpFun");
    parts.instrumentsOff();
    parts.setActive(fadingPanel, true, "fadingPanel");
    parts.canvas(false);
    parts.robotCheckUp(0);
    parts.setActive(StandUpButton, false, "StandUpButton");
    ActionParts::setActive(parts.robotPatient(), true);
    if (AmbulanceLevels* e = parts.entry()) parts.setActive(e->Patient, false, "the entry's Patient");
    // The step that follows is two counter values on (the stand-up skips one).
    ++WorkingCount;
    // With WorkingCount 4 at the press, it is 5 during the 3 second wait and NextWorking then
    // makes it 6, so the set-up of row 5 does not run. A zone entered during the wait already
    // reads row 5.
    StartCoroutine(standUpSequence(*this), "StandUpFun");
}

void GameManager::ActiveSprayingFun() {
    // Only swaps the two buttons: no wait starts and WorkingCount stays as it is.
    const ActionParts parts(*this, "ActiveSprayingFun");
    parts.setActive(SprayingButton, true, "SprayingButton");
    parts.setActive(ActiveSprayButton, false, "ActiveSprayButton");
}

}  // namespace game
