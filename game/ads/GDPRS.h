#pragma once
// The privacy consent flow on the ad manager's object: asks the consent
// service what is required, shows the consent form when it is, and starts
// the ad network once ads may be requested. Every consent error is one
// error line on the log and ends that step. LoadConsentForm keeps a form
// at hand (and shows it while consent is required), for the privacy
// options button.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace packages {
class ConsentForm;
}  // namespace packages
#include "game/Layer.h"

namespace game {

class GDPRS : public Behaviour {
public:
    static Handle<GDPRS> instance;  // the last created (not a copy that removes itself)

    std::shared_ptr<ConsentForm> _consentForm;

    void Awake() override;
    void Start() override;
    void askconsentagain();
    void LoadConsentForm();

private:
    void requestConsent();
};

}  // namespace game
