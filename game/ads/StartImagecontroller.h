#pragma once
// A logo sequence as the first screen: the company logo fades out and in,
// then the game's title picture, and the main menu opens 11 seconds after
// start. An agree panel can start the sequence too (storing the consent
// marker). Entered a second time in one run, the scene goes straight to
// the menu.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Texture.h"

namespace engine {
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class StartImagecontroller : public Behaviour {
public:
    static bool firstcount;  // the sequence has run in this process

    Handle<GameObject> startimage;  // image and animator ("fadeout", "fadein")
    Handle<GameObject> PrivacyObj;  // the agree panel
    TexturePtr GameImg;             // the game's title picture

    void Awake() override;
    void companyimagefadein();
    void load_gameimage();
    void gameimagefadein();
    void On_AgreeButton();
    void On_PrivacyButton();

private:
    void trigger(const char* name);
};

}  // namespace game
