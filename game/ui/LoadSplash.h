#pragma once
// A first screen with a one-time consent panel: shown on the first launch
// only (whether or not the player accepts it); accepting, or any later
// launch, opens the main menu 4 seconds on.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class LoadSplash : public Behaviour {
public:
    Handle<GameObject> consent;  // the consent panel, active when the scene starts

    void Start() override;
    void MainMenu();
    void NextScene();
    void PrivacyPolicy();
};

}  // namespace game
