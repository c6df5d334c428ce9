#pragma once
// The privacy options button of a screen: shown only where the consent
// service says privacy options are required; it opens the privacy options
// form and stays tappable while they are still required.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class privacypanel : public Behaviour {
public:
    Handle<Button> _privacyButton;  // may be left empty

    void Start() override;
    void ShowPrivacyOptionsForm();
};

}  // namespace game
