#pragma once
// The pieces the rescue action buttons share: the level entry, the robot's
// instruments and carried patients, the ambulance's parts, animator
// parameters, the on-foot controls and the well-done sound.
//
// Every lookup that finds nothing (an empty reference, an index past the end
// of an authored list) writes one warning naming the action and what is
// missing, and the caller skips that part of the action. A quiet set of
// parts (for the per-frame gauge step) skips without writing.
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class AmbulanceController;
class GameManager;
class RobotController;
struct AmbulanceLevels;

class ActionParts {
public:
    ActionParts(GameManager& game, std::string_view action) : game_(game), action_(action) {}
    // Parts that skip what is missing without a log line.
    static ActionParts quiet(GameManager& game) {
        ActionParts parts(game, {});
        parts.report_ = false;
        return parts;
    }

    GameManager& game() const { return game_; }

    // "GameManager.<action>: <what> is missing; skipped".
    void missing(std::string_view what) const;

    // The object of a reference field, or null (logged under `name`).
    GameObject* field(const Handle<GameObject>& object, std::string_view name) const;
    // Switches a reference field's object; an empty field is logged under `name`.
    void setActive(const Handle<GameObject>& object, bool on, std::string_view name) const;
    // Switches an object found by one of the lookups here (which have logged
    // when it is missing); null does nothing.
    static void setActive(GameObject* found, bool on);

    // list[index], or null (logged) when the index is past the end or the
    // entry is empty.
    GameObject* element(const std::vector<Handle<GameObject>>& list, int index, std::string_view listName) const;
    // Child `index` of `object` (`name` names the object), or null (logged
    // when the child is missing; a null `object` was logged by its lookup).
    GameObject* child(GameObject* object, int index, std::string_view name) const;

    AmbulanceLevels* entry() const;              // the level entry of LevelCount
    RobotController* robot() const;              // RobotController::instance
    AmbulanceController* ambulance() const;      // the AmbulanceController on Ambulance
    GameObject* instrument() const;              // the robot's Instruments[InstrumentCount]
    GameObject* jet() const;                     // child 0 of that instrument
    GameObject* robotPatient() const;            // the robot's patient[LevelCount]
    GameObject* ambulancePatient() const;        // the ambulance's Patients[LevelCount]
    GameObject* storedInstrument() const;        // the ambulance's AmbulanceObjects[InstrumentCount]

    // The Animator on `object` or below it (`name` names the object), or
    // null (logged when there is none; a null `object` was logged by its lookup).
    Animator* animatorOn(GameObject* object, std::string_view name) const;
    void robotBool(std::string_view parameter, bool value) const;
    void robotCheckUp(int value) const;  // the robot's integer "CheckUp"

    // "canvas on/off": PlayerCanvas.
    void canvas(bool on) const;
    // "all instruments off": every element of the robot's Instruments.
    void instrumentsOff() const;
    // "well done": GreatJobaudio plays _AmazingClip once.
    void wellDone() const;
    // Plays the audio source of the scene object named "OpenLockSound".
    void playOpenLockSound() const;

private:
    GameManager& game_;
    std::string_view action_;
    bool report_ = true;
};

}  // namespace game
