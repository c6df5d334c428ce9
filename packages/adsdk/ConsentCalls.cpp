// ConsentInformation and ConsentForm: the game's calls on the current
// world's consent service.
#include "packages/adsdk/ConsentForm.h"
#include "packages/adsdk/ConsentInformation.h"
#include "packages/adsdk/AdState.h"

#include "packages/Layer.h"

namespace packages {

void ConsentInformation::Update(const ConsentRequestParameters& parameters, ConsentSimulator::Completion done) {
    ConsentSimulator::current().update(parameters, std::move(done));
}
ConsentStatus ConsentInformation::GetConsentStatus() { return ConsentSimulator::current().consentStatus(); }
PrivacyOptionsRequirementStatus ConsentInformation::GetPrivacyOptionsRequirementStatus() {
    return ConsentSimulator::current().privacyOptionsRequirementStatus();
}
bool ConsentInformation::CanRequestAds() { return ConsentSimulator::current().canRequestAds(); }
bool ConsentInformation::IsConsentFormAvailable() { return ConsentSimulator::current().isConsentFormAvailable(); }
void ConsentInformation::Reset() { ConsentSimulator::current().reset(); }

void ConsentForm::Load(LoadCallback done) {
    // Holds only `done`: the ConsentForm is made once the load succeeds, so a failed load leaves
    // no form behind.
    ConsentSimulator::current().loadForm([done](std::optional<ConsentFormKind> kind, std::optional<FormError> error) {
        if (error) return callSafely(done, nullptr, error);
        // loadForm passes a kind whenever it passes no error, so `*kind` is set here. The
        // constructor is private, which rules out std::make_shared.
        callSafely(done, std::shared_ptr<ConsentForm>(new ConsentForm(*kind)), std::nullopt);
    });
}

void ConsentForm::LoadAndShowConsentFormIfRequired(ConsentSimulator::Completion dismissed) {
    ConsentSimulator::current().loadAndShowIfRequired(std::move(dismissed));
}

void ConsentForm::ShowPrivacyOptionsForm(ConsentSimulator::Completion dismissed) {
    ConsentSimulator::current().showPrivacyOptionsForm(std::move(dismissed));
}

// A form allows one Show, whatever comes of it; the refusal of a second one reaches `dismissed` on
// a later tick, like a normal answer.
void ConsentForm::Show(ConsentSimulator::Completion dismissed) {
    ConsentSimulator& sim = ConsentSimulator::current();
    if (used_)
        return sim.reportError(dismissed, ConsentErrorCode::InvalidOperation,
                               "this consent form has already been shown; load a new one");
    // Set before showForm, which may still refuse because another form is up or
    // consent.form_show_fails is set. Such a form is used up as well, and the game has to load a
    // new one.
    used_ = true;
    sim.showForm(kind_, std::move(dismissed));
}

}  // namespace packages
