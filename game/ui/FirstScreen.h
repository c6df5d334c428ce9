#pragma once
// Which of the first screens the splash scene opens with, by the setting
// frontend.first_screen: "splash" (SplashScript's welcome panels, the
// default), "consent" (LoadSplash's one-time consent panel) or "logo"
// (StartImagecontroller's logo sequence). The chosen screen's object is
// switched on, the others stay off. An unknown value is reported and the
// splash used.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class FirstScreen : public Behaviour {
public:
    Handle<GameObject> splash;
    Handle<GameObject> consent;
    Handle<GameObject> logo;

    void Awake() override;
};

}  // namespace game
