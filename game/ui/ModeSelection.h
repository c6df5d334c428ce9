#pragma once
// The mode screen of the level-selection scene: City, Jungle and Mega Ramp.
// Choosing a mode stores "Mode" and swaps the mode list for that mode's
// level list. Jungle and Mega Ramp open by progress or by rewarded ads (for
// this visit or for good); a rewarded ad also doubles the coins. Entered
// from a level, the scene opens the panel the result controller asked for.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class ModeSelection : public Behaviour {
public:
    static Handle<ModeSelection> instance;  // set on creation

    Handle<GameObject> modeSelection;            // the mode list
    Handle<GameObject> ambulanceLevels;          // the level lists' container
    std::vector<Handle<GameObject>> levels;      // City, Jungle, Mega Ramp lists
    std::vector<Handle<Button>> modesBt;         // City, Jungle, Mega Ramp buttons
    Handle<GameObject> JungleModeLock;
    Handle<GameObject> JungleModeObject;
    Handle<GameObject> RampModeLock;
    Handle<GameObject> RampModeObject;
    Handle<GameObject> Next_Btn;
    bool pressed = false;  // a mode was chosen since the last enable

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void OnClick(int n);
    void next();
    void GotoMenu();
    void Back_Btn();
    void wait();

    void ShowRewardedLockOneRamp();
    void ShowRewardedLockTwoRamp();
    void ShowRewardedLockOneJungle();
    void ShowRewardedLockTwoJungle();
    void rewardedfor2xCoins();
    void GiveRewardLockOneRamp();
    void GiveRewardLockTwoRamp();
    void GiveRewardLockOneJungle();
    void GiveRewardLockTwoJungle();
    void rewardedfor2xCoinsEvent();

private:
    void openPanelAskedFor();
    void showLevelList(int index);
    void showModeList(int index);
    void openRamp(int value);
    void openJungle(int value);
    void makeInteractable(std::size_t button);
};

}  // namespace game
