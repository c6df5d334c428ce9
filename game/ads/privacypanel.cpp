/*
 * Decides at start whether the privacy options button is visible, and opens the options form on
 * request. Both paths ask the consent service afresh through required(), so no copy of the status
 * is kept here.
 */
#include "game/ads/privacypanel.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "game/ads/GDPRS.h"
#include "packages/adsdk/ConsentForm.h"
#include "packages/adsdk/ConsentInformation.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(privacypanel, [](auto& t) {
    t.field("_privacyButton", &privacypanel::_privacyButton);
    t.op("ShowPrivacyOptionsForm", &privacypanel::ShowPrivacyOptionsForm);
});

namespace {
bool required() {
    return ConsentInformation::GetPrivacyOptionsRequirementStatus() == PrivacyOptionsRequirementStatus::Required;
}
}  // namespace

void privacypanel::Start() {
    Button* button = _privacyButton.get();
    if (!button) return;
    if (!required()) {
        button->gameObject().SetActive(false);
        return;
    }
    // Reached only when options are required; without a GDPRS instance the button still appears.
    if (GDPRS* consent = GDPRS::instance.get()) consent->LoadConsentForm();
    button->gameObject().SetActive(true);
    button->interactable = true;
}

void privacypanel::ShowPrivacyOptionsForm() {
    Log::info("Showing privacy options form.");
    // The callback captures a copy of the handle and not this, so it doesn't touch the component
    // if the form closes after the screen has gone.
    Handle<Button> button = _privacyButton;
    ConsentForm::ShowPrivacyOptionsForm([button](std::optional<FormError> error) {
        if (error) Log::error("Error showing privacy options form with error: " + error->Message());
        // Asked again because the requirement may differ once the form has been dealt with.
        if (Button* b = button.get()) b->interactable = required();
    });
}

}  // namespace game
