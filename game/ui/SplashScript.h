#pragma once
// The first screen of the game. A first run waits on the welcome panel for
// PLAY, shows the game-render panel and opens the main menu 5 seconds later;
// a returning run shows the welcome-back panel for 6 seconds, then the
// game-render panel and the app-open ad, and opens the menu 8 seconds
// after that (14 seconds after start). "OpenedFirstTime" is stored only
// when PLAY is pressed, so quitting on the welcome panel shows it again.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class SplashScript : public Behaviour {
public:
    std::string privacyPolicyLink;  // used when the setting links.privacy_policy is empty
    Handle<GameObject> welcomePanel;
    Handle<GameObject> welcomeBackPanel;
    Handle<GameObject> gameRenderPanel;

    void Start() override;
    void PlayButton();
    void GameRenderDelay();
    void PrivacyPolicyButton();
    void LoadScene();
};

}  // namespace game
