#pragma once
// The simulated consent service: where the player is (a setting, or the
// debug geography on test devices), whether consent is required, the forms
// and their answers, and the player's stored choice. One per world, ticked
// with the world's unscaled time like the ad network; every completion and
// dismissal comes from its tick. The game talks to it through
// ConsentInformation and ConsentForm; the window and scripted runs read
// showing() and answer().
//
//   consent.geography        "eea", "not_eea" (default) or "other" (a region
//                            with its own privacy law: no consent form, but
//                            privacy options are required)
//   consent.device_id        this device's hashed identifier ("SIMULATED-DEVICE")
//   consent.latency          seconds for an update or a form load (0.2)
//   consent.update_fails     every update fails (false)
//   consent.form_load_fails  every form load fails (false)
//   consent.form_show_fails  every form show fails (false)
//
// The status the player reaches is kept in the preferences store, so a later
// run knows it before its first update; Reset() forgets it.
#include "packages/adsdk/ConsentTypes.h"
#include "packages/adsdk/SimulatedService.h"

#include <functional>
#include <optional>
#include <string>

#include "packages/Layer.h"

namespace packages {

// The form on screen, as the window draws it.
struct ShowingConsentForm {
    ConsentFormKind kind = ConsentFormKind::ConsentForm;
    std::string title;
    std::string message;
    double secondsShown = 0;
};

class ConsentSimulator : public SimulatedService {
public:
    enum class Region { EEA, NotEEA, Other };
    using Completion = std::function<void(std::optional<FormError>)>;

    // Preference keys of the stored choice.
    static constexpr const char* kStatusKey = "ConsentSdk.ConsentStatus";
    static constexpr const char* kPrivacyKey = "ConsentSdk.PrivacyOptionsStatus";

    explicit ConsentSimulator(World& world);
    static ConsentSimulator& current();

    void update(const ConsentRequestParameters& parameters, Completion done);
    ConsentStatus consentStatus() const { return status_; }
    PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const { return privacy_; }
    bool canRequestAds() const;
    bool isConsentFormAvailable() const { return updated_ && formAvailable_; }
    void reset();

    // The form loads of ConsentForm; `done` gets the form kind or an error.
    void loadForm(std::function<void(std::optional<ConsentFormKind>, std::optional<FormError>)> done);
    // Shows a form; `dismissed` comes once the player has answered.
    void showForm(ConsentFormKind kind, Completion dismissed);
    void loadAndShowIfRequired(Completion dismissed);
    void showPrivacyOptionsForm(Completion dismissed);
    // Delivers an error to `done` on the next tick.
    void reportError(const Completion& done, ConsentErrorCode code, std::string message);

    // --- for the window and scripted runs --------------------------------
    std::optional<ShowingConsentForm> showing() const;
    // Answers the form on screen; false when none is.
    bool answer(ConsentChoice choice);
    // The region the last update found.
    std::optional<Region> region() const { return region_; }
    // The last choice made on a form (none until one is; Dismiss is no choice).
    std::optional<ConsentChoice> lastChoice() const { return lastChoice_; }

private:
    const char* serviceName() const override { return "Consent"; }
    void store() const;
    void loadThenShow(ConsentFormKind kind, Completion dismissed);

    bool updated_ = false;
    bool formAvailable_ = false;
    ConsentStatus status_ = ConsentStatus::Unknown;
    PrivacyOptionsRequirementStatus privacy_ = PrivacyOptionsRequirementStatus::Unknown;
    std::optional<Region> region_;
    std::optional<ConsentChoice> lastChoice_;
    bool debugHintLogged_ = false;

    struct Shown {
        ConsentFormKind kind;
        double since;
        Completion dismissed;
    };
    std::optional<Shown> shown_;
};

}  // namespace packages
