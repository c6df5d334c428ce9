#pragma once
// The main menu: the coin balance (with the starting coins on the very
// first visit), the small banners, play (on to the mode screen), a rewarded
// coin gift, the exit dialog, and the store, more-games and privacy pages.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class MediationHandler;

class MainMenuHandler : public Behaviour {
public:
    static constexpr int kStartingCoins = 100;
    static constexpr int kGiftCoins = 100;

    static Handle<MainMenuHandler> instance;  // set on creation

    Handle<Text> coinsText;
    std::vector<Handle<Image>> buttonHighlights;  // one per menu button
    Handle<GameObject> MainMenuPanal;
    Handle<GameObject> ExitPanal;
    Handle<MediationHandler> mediation_;  // found in the scene on creation

    void Awake() override;
    void Start() override;

    void MenuPlayBt();
    void ExitBt();
    void ExitNo();
    void Quit();
    void RateUs();
    void MoreGames();
    void Privacy();
    void ButtonHighlighters(int n);
    void rewardedforCoins();
    void rewardedforCoinsEvent();
    void Bannar1On();

private:
    void showCoins();
};

}  // namespace game
