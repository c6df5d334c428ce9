#pragma once
// A consent form of the simulated consent service: loaded, then shown once.
#include "packages/adsdk/ConsentSimulator.h"

#include <memory>

#include "packages/Layer.h"

namespace packages {

class ConsentForm {
public:
    using LoadCallback = std::function<void(std::shared_ptr<ConsentForm> form, std::optional<FormError> error)>;

    // Needs an update first and a form for this player.
    static void Load(LoadCallback done);
    // Loads and shows the consent form when the status is Required;
    // otherwise `dismissed` comes on the next tick without error.
    static void LoadAndShowConsentFormIfRequired(ConsentSimulator::Completion dismissed);
    // Shows the privacy options form when they are required; an error otherwise.
    static void ShowPrivacyOptionsForm(ConsentSimulator::Completion dismissed);

    // Shows this form (once); `dismissed` comes when the player has answered.
    void Show(ConsentSimulator::Completion dismissed);
    ConsentFormKind kind() const { return kind_; }
    bool used() const { return used_; }

private:
    explicit ConsentForm(ConsentFormKind kind) : kind_(kind) {}
    ConsentFormKind kind_;
    bool used_ = false;
};

}  // namespace packages
