/*
 * Finds the objects that rescue actions work on and applies small changes to them, tolerating gaps
 * in the authored data. Lookups are chained: each takes the result of the one before, and a null
 * passes through without comment because the lookup that failed has already reported it. One gap
 * in a chain therefore gives one warning, not several. Nothing is cached, so each call reads the
 * current counters and references of GameManager.
 */
#include "game/rescue/ActionParts.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "game/rescue/AmbulanceController.h"
#include "game/rescue/GameManager.h"
#include "game/rescue/RobotController.h"

#include "game/Layer.h"

namespace game {

// The action name is held as a view, so the text given to the constructor must outlive this
// object.
void ActionParts::missing(std::string_view what) const {
    if (report_) Log::warningf("GameManager.{}: {} is missing; skipped", action_, what);
}

GameObject* ActionParts::field(const Handle<GameObject>& object, std::string_view name) const {
    GameObject* found = object.get();
    if (!found) missing(name);
    return found;
}

void ActionParts::setActive(const Handle<GameObject>& object, bool on, std::string_view name) const {
    setActive(field(object, name), on);
}

void ActionParts::setActive(GameObject* found, bool on) {
    if (found) found->SetActive(on);
}

GameObject* ActionParts::element(const std::vector<Handle<GameObject>>& list, int index,
                                 std::string_view listName) const {
    // Checked before the cast below, which would turn a negative index into a huge one. With 5
    // entries, index 5 is already past the end. This case has its own message so that it can show
    // the list size, and so it tests report_ itself.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        if (report_)
            Log::warningf("GameManager.{}: {}[{}] is missing (the list has {} entries); skipped", action_, listName,
                          index, list.size());
        return nullptr;
    }
    GameObject* object = list[static_cast<size_t>(index)].get();
    if (!object) missing(fmt::format("{}[{}]", listName, index));
    return object;
}

GameObject* ActionParts::child(GameObject* object, int index, std::string_view name) const {
    if (!object) return nullptr;  // the lookup of `object` has said so already
    Transform* c = object->transform().GetChild(index);
    if (!c) {
        missing(fmt::format("child {} of {}", index, name));
        return nullptr;
    }
    return &c->gameObject();
}

// The entry is chosen by the game's own level() lookup; LevelCount is used here only to word the
// warning.
AmbulanceLevels* ActionParts::entry() const {
    AmbulanceLevels* e = game_.level();
    if (!e) missing(fmt::format("the level entry of LevelCount {}", game_.LevelCount));
    return e;
}

RobotController* ActionParts::robot() const {
    RobotController* r = RobotController::instance.get();
    if (!r) missing("the robot (RobotController::instance)");
    return r;
}

// Two different gaps are told apart: the reference is empty, or the vehicle is there but lacks its
// controller.
AmbulanceController* ActionParts::ambulance() const {
    GameObject* vehicle = game_.Ambulance.get();
    if (!vehicle) {
        missing("Ambulance");
        return nullptr;
    }
    auto* controller = vehicle->GetComponent<AmbulanceController>();
    if (!controller) missing("the AmbulanceController on Ambulance");
    return controller;
}

GameObject* ActionParts::instrument() const {
    RobotController* r = robot();
    return r ? element(r->Instruments, game_.InstrumentCount, "RobotController.Instruments") : nullptr;
}

GameObject* ActionParts::jet() const {
    // The label is formatted before child runs, even when the instrument is null or the parts are
    // quiet.
    return child(instrument(), 0, fmt::format("RobotController.Instruments[{}]", game_.InstrumentCount));
}

GameObject* ActionParts::robotPatient() const {
    RobotController* r = robot();
    // Indexed by level, while the instrument lookups are indexed by InstrumentCount; the two
    // counters are not interchangeable.
    return r ? element(r->patient, game_.LevelCount, "RobotController.patient") : nullptr;
}

GameObject* ActionParts::ambulancePatient() const {
    AmbulanceController* a = ambulance();
    return a ? element(a->Patients, game_.LevelCount, "AmbulanceController.Patients") : nullptr;
}

GameObject* ActionParts::storedInstrument() const {
    AmbulanceController* a = ambulance();
    return a ? element(a->AmbulanceObjects, game_.InstrumentCount, "AmbulanceController.AmbulanceObjects") : nullptr;
}

Animator* ActionParts::animatorOn(GameObject* object, std::string_view name) const {
    if (!object) return nullptr;
    Animator* animator = object->GetComponent<Animator>();
    // The object's own Animator takes precedence; the hierarchy below is searched only when it has
    // none.
    if (!animator) animator = object->GetComponentInChildren<Animator>(true);
    if (!animator) missing(fmt::format("the Animator on {}", name));
    return animator;
}

void ActionParts::robotBool(std::string_view parameter, bool value) const {
    // An empty Player is reported by field, and animatorOn then returns null silently, so the
    // parameter is skipped with a single warning.
    if (Animator* a = animatorOn(field(game_.Player, "Player"), "Player")) a->SetBool(parameter, value);
}

void ActionParts::robotCheckUp(int value) const {
    if (Animator* a = animatorOn(field(game_.Player, "Player"), "Player")) a->SetInteger("CheckUp", value);
}

void ActionParts::canvas(bool on) const { setActive(game_.PlayerCanvas, on, "PlayerCanvas"); }

void ActionParts::instrumentsOff() const {
    RobotController* r = robot();
    if (!r) return;
    // An empty slot is reported and the loop goes on, so one gap does not leave the later
    // instruments switched on.
    for (size_t i = 0; i < r->Instruments.size(); ++i) {
        if (GameObject* held = r->Instruments[i].get())
            held->SetActive(false);
        else
            missing(fmt::format("RobotController.Instruments[{}]", i));
    }
}

void ActionParts::wellDone() const {
    AudioSource* source = game_.GreatJobaudio.get();
    if (!source) {
        missing("GreatJobaudio");
        return;
    }
    // The source and the clip are checked separately so that the warning names the one that is
    // absent; with both absent, only the source is named.
    if (!game_.amazingClip) {
        missing("_AmazingClip");
        return;
    }
    source->PlayOneShot(game_.amazingClip);
}

void ActionParts::playOpenLockSound() const {
    // Looked up by name on each call, so renaming the scene object silences the sound and produces
    // the warning below.
    GameObject* holder = Find("OpenLockSound");
    auto* source = holder ? holder->GetComponent<AudioSource>() : nullptr;
    if (!source) {
        // The holder tells which half of the lookup failed: the object itself or the audio source
        // on it.
        missing(holder ? "the AudioSource on \"OpenLockSound\"" : "the scene object \"OpenLockSound\"");
        return;
    }
    source->Play();
}

}  // namespace game
