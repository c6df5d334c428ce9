#pragma once
// The result controller of the play scene, present in all three modes: the
// completion, failure and pause panels and the ways out of a level (resume,
// restart, next level, main menu). Each action logs one analytics event and
// places ads around the panels.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
class Text;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class GameManager;

class Ui_Handler : public Behaviour {
public:
    static Handle<Ui_Handler> instance;  // set on creation

    // Which panel the level-selection scene opens with when it is next
    // created: 1..3 in LevelSelectioncheckPanal asks for that mode's level
    // list, a value in ModecheckPanal for the mode list, 0 in both for the
    // scene's own first panel. Both are 0 at launch and outlive scene loads.
    static int ModecheckPanal;
    static int LevelSelectioncheckPanal;

    Handle<GameObject> Complete_Pannel;
    Handle<GameObject> Fail_Pannel;
    Handle<GameObject> Pause_Pannel;
    Handle<GameObject> LoadingText;
    Handle<GameObject> Banner;
    Handle<Text> levelNo;
    Handle<GameManager> game;

    // What the result panels tell the player (our own, not wired): the coins
    // the last completion paid, and why the level failed ("" when nothing
    // said). The countdown and the failure zones set the reason before they
    // fail the level.
    int coinsEarned = 0;
    std::string failReason;
    static constexpr const char* kTimeUp = "Time ran out!";
    static constexpr const char* kInWater = "You fell into the water!";
    static constexpr const char* kFellOff = "You fell off the course!";

    void Awake() override;
    void Start() override;

    void GameCompleted();

    void GameFail();
    void GamePause();
    void Resume();
    void GameRestart();
    void Next();
    void MainMenu();

private:
    // What the play screen showed when the pause panel opened, so that
    // resuming gives it back: resumed during a level's opening, neither the
    // driving controls nor the minimap nor the countdown start.
    struct BeforePause {
        bool minimap = false;
        bool drivingControls = false;
        bool countdown = false;
    };
    std::optional<BeforePause> beforePause_;
};

}  // namespace game
