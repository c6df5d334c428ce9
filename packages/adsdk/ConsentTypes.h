#pragma once
// The values of the simulated consent service: consent and privacy-options
// statuses, the request parameters with their debug settings, and errors.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "packages/Layer.h"

namespace packages {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
enum class PrivacyOptionsRequirementStatus { Unknown = 0, NotRequired = 1, Required = 2 };

// Where the service believes the player is, for test devices only.
enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2, Other = 3 };

struct ConsentDebugSettings {
    DebugGeography debugGeography = DebugGeography::Disabled;
    // The debug geography applies only when this device's hashed identifier
    // (setting consent.device_id) is in the list.
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    // The player is under the age of consent: no consent form, limited ads.
    bool tagForUnderAgeOfConsent = false;
    ConsentDebugSettings consentDebugSettings;
};

enum class ConsentErrorCode { Internal = 1, Network = 2, InvalidOperation = 3 };

struct FormError {
    ConsentErrorCode code = ConsentErrorCode::Internal;
    std::string message;

    int ErrorCode() const { return static_cast<int>(code); }
    const std::string& Message() const { return message; }
};

// The player's answer to a form on screen.
enum class ConsentChoice {
    Consent,  // agrees to personalised ads
    Decline,  // chooses limited ads; the choice still counts as made
    Dismiss,  // closes the form without choosing
};

// "consent", "decline" or "dismiss" (scripted runs); nullopt for anything else.
std::optional<ConsentChoice> parseConsentChoice(std::string_view name);

enum class ConsentFormKind { ConsentForm, PrivacyOptionsForm };

}  // namespace packages
