/*
 * Decides from the player's region whether consent is needed, puts up one form at a time and keeps
 * the resulting status in PlayerPrefs. An update sets region, status, privacy options and form
 * availability together; loading a form needs that update first, and showing one fills `shown_`
 * until answer() empties it. Updates and loads go through post() with the configured latency,
 * refusals and dismissals with a delay of 0, so the game's completions run from a tick and not
 * inside its own call. Network state and the failure settings of updates and loads are read when
 * the posted work runs.
 */
#include "packages/adsdk/ConsentSimulator.h"

#include "engine/platform/Log.h"
#include "engine/platform/Network.h"
#include "engine/prefs/PlayerPrefs.h"
#include "packages/adsdk/AdState.h"
#include "packages/settings/Settings.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "packages/Layer.h"

namespace packages {
namespace {

constexpr const char* kDefaultDeviceId = "SIMULATED-DEVICE";

bool offline() { return Network::internetReachability() == NetworkReachability::NotReachable; }

// A negative setting, or NaN, fails the `>= 0` test and gives the default 0.2 as well.
double latency() {
    const double v = Settings::current().getNumber("consent.latency", 0.2);
    return v >= 0 ? v : 0.2;
}

ConsentSimulator::Region settingRegion() {
    std::string text = Settings::current().getString("consent.geography", "not_eea");
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text == "eea") return ConsentSimulator::Region::EEA;
    if (text == "not_eea") return ConsentSimulator::Region::NotEEA;
    if (text == "other") return ConsentSimulator::Region::Other;
    // Shared by all worlds for the life of the process, so each unknown value warns once; "Mars"
    // and "MARS" are both "mars" by now and count as one.
    static std::set<std::string> warned;
    if (warned.insert(text).second)
        Log::warningf("Consent: setting \"consent.geography\" = \"{}\" is not \"eea\", \"not_eea\" or \"other\"; "
                      "using \"not_eea\"",
                      text);
    return ConsentSimulator::Region::NotEEA;
}

const char* regionName(ConsentSimulator::Region r) {
    switch (r) {
        case ConsentSimulator::Region::EEA: return "EEA";
        case ConsentSimulator::Region::NotEEA: return "not EEA";
        case ConsentSimulator::Region::Other: return "other regulated region";
    }
    return "?";
}

// Reads a status back from PlayerPrefs. Anything outside 0 to maxValue becomes 0, which is Unknown
// in both enums: a stored 4 with maxValue 3 loads as Unknown. A new enumerator needs a higher
// maxValue at the call, or it is lost on the next start.
template <typename E>
E storedEnum(const char* key, int maxValue) {
    const int v = PlayerPrefs::GetInt(key, 0);
    return static_cast<E>(v >= 0 && v <= maxValue ? v : 0);
}

}  // namespace

std::optional<ConsentChoice> parseConsentChoice(std::string_view name) {
    if (name == "consent") return ConsentChoice::Consent;
    if (name == "decline") return ConsentChoice::Decline;
    if (name == "dismiss") return ConsentChoice::Dismiss;
    return std::nullopt;
}

// Restores the status but not `updated_`: a stored 3 (Obtained) makes canRequestAds() true at
// once, while forms stay unavailable until an update succeeds.
ConsentSimulator::ConsentSimulator(World& world)
    : SimulatedService(world),
      status_(storedEnum<ConsentStatus>(kStatusKey, 3)),
      privacy_(storedEnum<PrivacyOptionsRequirementStatus>(kPrivacyKey, 2)) {}

ConsentSimulator& ConsentSimulator::current() { return World::current().system<ConsentSimulator>(); }

bool ConsentSimulator::canRequestAds() const {
    return status_ == ConsentStatus::Obtained || status_ == ConsentStatus::NotRequired;
}

void ConsentSimulator::store() const {
    PlayerPrefs::SetInt(kStatusKey, static_cast<int>(status_));
    PlayerPrefs::SetInt(kPrivacyKey, static_cast<int>(privacy_));
}

void ConsentSimulator::reportError(const Completion& done, ConsentErrorCode code, std::string message) {
    post(0, [done, error = FormError{code, std::move(message)}] { callSafely(done, error); });
}

void ConsentSimulator::update(const ConsentRequestParameters& parameters, Completion done) {
    post(latency(), [this, parameters, done] {
        // Both failure paths return before anything is assigned, so a failed update keeps the
        // earlier status, region and form availability.
        if (Settings::current().getBool("consent.update_fails", false))
            return callSafely(done, FormError{ConsentErrorCode::Internal,
                                              "consent information update failed (setting consent.update_fails)"});
        if (offline()) return callSafely(done, FormError{ConsentErrorCode::Network, "no network connection"});

        Region where = settingRegion();
        const ConsentDebugSettings& debug = parameters.consentDebugSettings;
        if (debug.debugGeography != DebugGeography::Disabled) {
            const std::string device = Settings::current().getString("consent.device_id", kDefaultDeviceId);
            const auto& ids = debug.testDeviceHashedIds;
            // With the default device identifier in the list and DebugGeography::EEA, the region
            // is EEA even if consent.geography says "not_eea".
            if (std::find(ids.begin(), ids.end(), device) != ids.end()) {
                where = debug.debugGeography == DebugGeography::EEA      ? Region::EEA
                        : debug.debugGeography == DebugGeography::NotEEA ? Region::NotEEA
                                                                         : Region::Other;
            } else if (!debugHintLogged_) {
                debugHintLogged_ = true;
                Log::infof("Consent: debug geography ignored, this is not a test device; add \"{}\" to the test "
                           "device identifiers to use it",
                           device);
            }
        }
        region_ = where;
        updated_ = true;
        // Read before the switch overwrites it. An Obtained player in the EEA stays Obtained and
        // isn't asked again, but an update that lands outside the EEA stores NotRequired, so the
        // next one inside it gives Required.
        const bool hadConsent = status_ == ConsentStatus::Obtained;
        switch (where) {
            case Region::EEA:
                if (parameters.tagForUnderAgeOfConsent) {
                    status_ = ConsentStatus::NotRequired;
                    privacy_ = PrivacyOptionsRequirementStatus::NotRequired;
                    formAvailable_ = false;
                } else {
                    status_ = hadConsent ? ConsentStatus::Obtained : ConsentStatus::Required;
                    privacy_ = PrivacyOptionsRequirementStatus::Required;
                    formAvailable_ = true;
                }
                break;
            case Region::Other:
                status_ = ConsentStatus::NotRequired;
                privacy_ = PrivacyOptionsRequirementStatus::Required;
                formAvailable_ = true;
                break;
            case Region::NotEEA:
                status_ = ConsentStatus::NotRequired;
                privacy_ = PrivacyOptionsRequirementStatus::NotRequired;
                formAvailable_ = false;
                break;
        }
        store();
        Log::infof("Consent: updated ({}; consent status {}, privacy options {})", regionName(where),
                   static_cast<int>(status_), static_cast<int>(privacy_));
        callSafely(done, std::nullopt);
    });
}

void ConsentSimulator::reset() {
    updated_ = false;
    formAvailable_ = false;
    status_ = ConsentStatus::Unknown;
    privacy_ = PrivacyOptionsRequirementStatus::Unknown;
    region_.reset();
    lastChoice_.reset();
    // Deleted keys read back as 0, so the next simulator starts from Unknown too.
    PlayerPrefs::DeleteKey(kStatusKey);
    PlayerPrefs::DeleteKey(kPrivacyKey);
}

// The checks run after the latency, so an update that completes in the meantime counts. Their
// order decides which error is reported: a missing update hides every later cause.
void ConsentSimulator::loadForm(std::function<void(std::optional<ConsentFormKind>, std::optional<FormError>)> done) {
    post(latency(), [this, done] {
        auto fail = [&](ConsentErrorCode code, std::string message) {
            callSafely(done, std::nullopt, FormError{code, std::move(message)});
        };
        if (!updated_)
            return fail(ConsentErrorCode::InvalidOperation,
                        "consent information is not up to date; request an update first");
        if (Settings::current().getBool("consent.form_load_fails", false))
            return fail(ConsentErrorCode::Internal, "the consent form failed to load (setting consent.form_load_fails)");
        if (offline()) return fail(ConsentErrorCode::Network, "no network connection");
        if (!formAvailable_)
            return fail(ConsentErrorCode::InvalidOperation, "no consent form is available for this player");
        // Only the EEA and Other branches of update() make a form available, so a region other
        // than EEA here means Other.
        const ConsentFormKind kind =
            region_ == Region::EEA ? ConsentFormKind::ConsentForm : ConsentFormKind::PrivacyOptionsForm;
        callSafely(done, kind, std::nullopt);
    });
}

void ConsentSimulator::showForm(ConsentFormKind kind, Completion dismissed) {
    if (shown_) return reportError(dismissed, ConsentErrorCode::InvalidOperation, "a consent form is already showing");
    if (Settings::current().getBool("consent.form_show_fails", false))
        return reportError(dismissed, ConsentErrorCode::Internal,
                         "the consent form failed to show (setting consent.form_show_fails)");
    shown_ = Shown{kind, now(), std::move(dismissed)};
}

// The kind found by the load is ignored in favour of the caller's: in the EEA loadForm reports
// ConsentForm, yet showPrivacyOptionsForm must put up PrivacyOptionsForm.
void ConsentSimulator::loadThenShow(ConsentFormKind kind, Completion dismissed) {
    loadForm([this, kind, dismissed](std::optional<ConsentFormKind>, std::optional<FormError> error) {
        if (error) return callSafely(dismissed, error);
        showForm(kind, dismissed);
    });
}

void ConsentSimulator::loadAndShowIfRequired(Completion dismissed) {
    // A status restored from an earlier run passes this check without an update. Stored
    // NotRequired or Obtained then ends without error, while stored Required goes on to loadForm,
    // which still refuses until an update has succeeded.
    if (status_ == ConsentStatus::Unknown && !updated_)
        return reportError(dismissed, ConsentErrorCode::InvalidOperation,
                         "consent information is not up to date; request an update first");
    if (status_ != ConsentStatus::Required) {
        post(0, [dismissed] { callSafely(dismissed, std::nullopt); });
        return;
    }
    loadThenShow(ConsentFormKind::ConsentForm, std::move(dismissed));
}

void ConsentSimulator::showPrivacyOptionsForm(Completion dismissed) {
    if (privacy_ != PrivacyOptionsRequirementStatus::Required)
        return reportError(dismissed, ConsentErrorCode::InvalidOperation, "privacy options are not required for this player");
    loadThenShow(ConsentFormKind::PrivacyOptionsForm, std::move(dismissed));
}

std::optional<ShowingConsentForm> ConsentSimulator::showing() const {
    if (!shown_) return std::nullopt;
    ShowingConsentForm out;
    out.kind = shown_->kind;
    if (shown_->kind == ConsentFormKind::ConsentForm) {
        out.title = "This game asks for your consent";
        out.message = "Ads in this game may use your data to personalise what you see. Consent, or choose limited ads.";
    } else {
        out.title = "Your privacy choices";
        out.message = "Change whether ads in this game may use your data.";
    }
    out.secondsShown = now() - shown_->since;
    return out;
}

bool ConsentSimulator::answer(ConsentChoice choice) {
    if (!shown_) return false;
    // Taken out first because reset() destroys the stored Shown together with its completion.
    Completion dismissed = std::move(shown_->dismissed);
    shown_.reset();
    // Dismissing changes no status, so a Required player is asked again by the next
    // loadAndShowIfRequired.
    if (choice != ConsentChoice::Dismiss) {
        lastChoice_ = choice;
        // Decline gives Obtained just like Consent; `lastChoice_` alone tells them apart, and it
        // is not written to PlayerPrefs. In the Other region the status stays NotRequired.
        if (region_ == Region::EEA) status_ = ConsentStatus::Obtained;
        store();
    }
    // The slot was freed above, so `dismissed` may itself show another form.
    post(0, [dismissed] { callSafely(dismissed, std::nullopt); });
    return true;
}

}  // namespace packages
