#pragma once
// The consent calls the game makes (on the current world's consent service).
#include "packages/adsdk/ConsentSimulator.h"

#include "packages/Layer.h"

namespace packages {

class ConsentInformation {
public:
    // Asks where the player is and what is required; `done` gets an error or none.
    static void Update(const ConsentRequestParameters& parameters, ConsentSimulator::Completion done);
    static ConsentStatus GetConsentStatus();
    static PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus();
    // Consent obtained or not required.
    static bool CanRequestAds();
    static bool IsConsentFormAvailable();
    // Forgets the stored choice and every status (back to Unknown).
    static void Reset();
};

}  // namespace packages
