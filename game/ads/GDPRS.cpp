/*
 * Runs consent as a chain of callbacks: update the consent information, show a form if one is
 * required, then initialise the ad manager if ads may be requested. Start and askconsentagain both
 * enter that chain, while LoadConsentForm is a separate path that stores a form and never starts
 * the ads. No callback keeps a raw pointer to the component; they go through a handle or the
 * manager's static Instance.
 */
#include "game/ads/GDPRS.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/ads/AdmobAdsManager.h"
#include "packages/adsdk/ConsentForm.h"
#include "packages/adsdk/ConsentInformation.h"
#include "packages/settings/Settings.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(GDPRS, [](auto& t) {
    t.op("askconsentagain", &GDPRS::askconsentagain);
    t.op("LoadConsentForm", &GDPRS::LoadConsentForm);
});

Handle<GDPRS> GDPRS::instance;

namespace {
// The test device of debug builds, whose consent region is the debug one.
constexpr std::string_view kTestDeviceSetting = "consent.test_device_hashed_id";
constexpr std::string_view kDefaultTestDevice = "HERO-RESCUE-TEST-DEVICE";
}  // namespace

void GDPRS::Awake() {
    AdmobAdsManager* manager = gameObject().GetComponent<AdmobAdsManager>();
    // An object with no manager passes this check and becomes the instance, replacing an earlier
    // one.
    if (manager && AdmobAdsManager::Instance.get() != manager) return;  // a copy that removes itself
    instance = this;
}

void GDPRS::Start() { requestConsent(); }

void GDPRS::askconsentagain() { requestConsent(); }

void GDPRS::requestConsent() {
    ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    parameters.consentDebugSettings.debugGeography = DebugGeography::EEA;
    parameters.consentDebugSettings.testDeviceHashedIds = {
        Settings::current().getString(kTestDeviceSetting, kDefaultTestDevice)};
    ConsentInformation::Update(parameters, [](std::optional<FormError> error) {
        if (error) {
            // The chain stops here, so this request neither shows a form nor initialises the
            // manager.
            Log::error(error->Message());
            return;
        }
        ConsentForm::LoadAndShowConsentFormIfRequired([](std::optional<FormError> formError) {
            if (formError) {
                Log::error(formError->Message());
                return;
            }
            if (!ConsentInformation::CanRequestAds()) return;
            // Each askconsentagain that gets this far calls Init again, so Init can run more than
            // once in a session.
            if (AdmobAdsManager* manager = AdmobAdsManager::Instance.get()) manager->Init();
        });
    });
}

void GDPRS::LoadConsentForm() {
    Handle<GDPRS> self(this);
    ConsentForm::Load([self](std::shared_ptr<ConsentForm> form, std::optional<FormError> error) {
        if (error) {
            Log::error(error->Message());
            return;
        }
        GDPRS* flow = self.get();
        // The component may have gone while the form was loading; the form is then not stored or
        // shown.
        if (!flow) return;
        flow->_consentForm = form;
        if (form && ConsentInformation::GetConsentStatus() == ConsentStatus::Required) {
            form->Show([self](std::optional<FormError> dismissError) {
                if (dismissError) {
                    Log::error(dismissError->Message());
                    return;
                }
                // Loads a new form to replace the one just dismissed. If the status is still
                // Required, that one is shown in turn.
                if (GDPRS* again = self.get()) again->LoadConsentForm();
            });
        }
    });
}

}  // namespace game
