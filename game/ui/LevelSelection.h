#pragma once
// The level lists of the level-selection scene: ten buttons per mode (City
// 0..9, Jungle 10..19, Mega Ramp 20..29). Open levels lose their lock, the
// level to play is marked and pulses; an open level's tap stores it and
// goes on to the vehicle scene, a locked level's lock overlay catches the
// tap. The first locked level of a mode can be opened by a rewarded ad; the
// list is marked again when the reward is granted, so that level can be
// tapped at once.
//
// Each level button has the lock overlay as child 2 and the marker of the
// level to play as child 3, and a scale pulse.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
#include "game/Layer.h"

namespace game {

enum class GameMode : int;

class LevelSelection : public Behaviour {
public:
    static constexpr int kLockChild = 2;
    static constexpr int kMarkerChild = 3;

    static Handle<LevelSelection> instance;  // set on creation

    std::vector<Handle<GameObject>> Levels;            // 30 level buttons
    std::vector<Handle<GameObject>> buttonHighlights;  // 30, same order
    std::vector<Handle<GameObject>> rewadedBtnsForCityLevel;       // by level index, named "1".."9"
    std::vector<Handle<GameObject>> RewadedBtnsForJungleLevel;
    std::vector<Handle<GameObject>> RewadedBtnsforMegaRampLevel;
    Handle<Text> coinsText;
    Handle<GameObject> RewardedbuttonName;  // the rewarded unlock button last pressed

    void Awake() override;
    void Start() override;

    void Level_Selection(int n);
    void ButtonHighlighters(int n);
    void LevelsUnlocked();
    void Gameplay();
    void customBannarOn();

    void rewardedforCitylevel();
    void rewardedforJunglelevel();
    void rewardedforMegaRamplevel();
    void rewardedforCitylevelEvent();
    void rewardedforJunglelevelEvent();
    void rewardedforMegaRamplevelEvent();
    void ActiveRewardedLockButton();

private:
    GameObject* child(int button, int index) const;
    void showChild(int button, int index, bool on) const;
    void setPulse(int button, bool on) const;
    void requestLevel(GameMode mode);
    void grantLevel(GameMode mode);
};

}  // namespace game
