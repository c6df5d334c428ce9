// The simulated consent service: each region's requirements, the forms and
// their answers, the stored choice, debug geography, and every error branch.
#include "packages/adsdk/ConsentForm.h"
#include "packages/adsdk/ConsentInformation.h"

#include "ad_sim_fixture.h"

using namespace engine;
using namespace packages;

namespace {

// Plays a player's way through the simulated consent service: an update finds out what the region
// requires, a form is loaded and shown, answer() takes the player's part, and the completion
// arrives on a later frame. Forms need a successful update or a stored choice first; otherwise the
// call ends in an error. The resulting status decides whether ads can be requested. A choice is
// kept in the preferences, so it carries over a restart until Reset() removes it.
struct Outcome {
    bool done = false;
    std::optional<FormError> error;
};

struct ConsentTest : AdSimFixture {
    ConsentSimulator& sim() { return world->system<ConsentSimulator>(); }
    void SetUp() override {
        AdSimFixture::SetUp();
        // 0.1 s is six frames at 60 a second, which is why the tests run frames(6) wherever an
        // update or a form load has to finish.
        settings.set("consent.latency", 0.1);
    }
    // Runs the frames itself and checks that the callback came, so callers can read the error
    // straight away. An empty error means the update succeeded.
    std::shared_ptr<Outcome> update(ConsentRequestParameters params = {}) {
        auto o = std::make_shared<Outcome>();
        ConsentInformation::Update(params, [o](std::optional<FormError> e) {
            o->done = true;
            o->error = e;
        });
        frames(6);
        EXPECT_TRUE(o->done);
        return o;
    }
    // Takes a plain function pointer, which fits the static form calls. Unlike update() it runs no
    // frames, so a test can look at the state between the request, the form showing and the
    // completion.
    std::shared_ptr<Outcome> track(void (*call)(ConsentSimulator::Completion)) {
        auto o = std::make_shared<Outcome>();
        call([o](std::optional<FormError> e) {
            o->done = true;
            o->error = e;
        });
        return o;
    }
};

}  // namespace

TEST_F(ConsentTest, InTheEeaAFormIsRequiredAndAnsweringItLetsAdsBeRequested) {
    settings.set("consent.geography", std::string("eea"));
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Unknown);
    EXPECT_FALSE(ConsentInformation::CanRequestAds());
    EXPECT_FALSE(update()->error);
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Required);
    EXPECT_EQ(ConsentInformation::GetPrivacyOptionsRequirementStatus(), PrivacyOptionsRequirementStatus::Required);
    EXPECT_FALSE(ConsentInformation::CanRequestAds());
    EXPECT_TRUE(ConsentInformation::IsConsentFormAvailable());

    auto dismissed = track(&ConsentForm::LoadAndShowConsentFormIfRequired);
    frames(6);
    auto shown = sim().showing();
    ASSERT_TRUE(shown) << "the form waits for the player";
    EXPECT_EQ(shown->kind, ConsentFormKind::ConsentForm);
    EXPECT_FALSE(shown->title.empty());
    // Two seconds without an answer: the form has no timeout that would complete the call by
    // itself.
    frames(120);
    EXPECT_FALSE(dismissed->done);

    // answer() returns true because a form was showing. It takes the form off the screen at once,
    // while the caller's completion waits for the next frame.
    EXPECT_TRUE(sim().answer(ConsentChoice::Consent));
    EXPECT_FALSE(sim().showing());
    EXPECT_FALSE(dismissed->done) << "dismissal comes from the tick";
    frames(1);
    EXPECT_TRUE(dismissed->done);
    EXPECT_FALSE(dismissed->error);
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Obtained);
    EXPECT_TRUE(ConsentInformation::CanRequestAds());
    EXPECT_EQ(sim().lastChoice(), ConsentChoice::Consent);
    EXPECT_FALSE(sim().answer(ConsentChoice::Consent)) << "no form left to answer";

    // The next run knows the choice before its update, and needs no form.
    restartGame();
    // Read before any update in this run, so the status can only come from the stored choice.
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Obtained);
    EXPECT_TRUE(ConsentInformation::CanRequestAds());
    update();
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Obtained);
    auto again = track(&ConsentForm::LoadAndShowConsentFormIfRequired);
    // A single frame is shorter than the 0.1 s latency, so the call completes without loading a
    // form.
    frames(1);
    EXPECT_TRUE(again->done);
    EXPECT_FALSE(again->error);
    EXPECT_FALSE(sim().showing());

    ConsentInformation::Reset();
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Unknown);
    // The stored key has to go as well, or the next run would start as Obtained again.
    EXPECT_FALSE(prefs->HasKey(ConsentSimulator::kStatusKey));
}

TEST_F(ConsentTest, DismissingTheFormLeavesConsentRequired) {
    settings.set("consent.geography", std::string("eea"));
    update();
    auto dismissed = track(&ConsentForm::LoadAndShowConsentFormIfRequired);
    frames(6);
    sim().answer(ConsentChoice::Dismiss);
    frames(1);
    // The completion also runs when no choice was made, so being done does not mean consent;
    // callers have to read the status.
    EXPECT_TRUE(dismissed->done);
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Required);
    EXPECT_FALSE(ConsentInformation::CanRequestAds());

    // Limited ads are a choice too.
    track(&ConsentForm::LoadAndShowConsentFormIfRequired);
    frames(6);
    sim().answer(ConsentChoice::Decline);
    // No frame has run since the answer: the status changes inside answer(), ahead of the
    // completion. Obtained only says that a choice was made, and lastChoice() tells which one.
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Obtained);
    EXPECT_EQ(sim().lastChoice(), ConsentChoice::Decline);
}

TEST_F(ConsentTest, OutsideTheEeaNothingIsRequired) {
    update();  // the default region
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::NotRequired);
    EXPECT_EQ(ConsentInformation::GetPrivacyOptionsRequirementStatus(), PrivacyOptionsRequirementStatus::NotRequired);
    EXPECT_TRUE(ConsentInformation::CanRequestAds());

    auto dismissed = track(&ConsentForm::LoadAndShowConsentFormIfRequired);
    frames(1);
    EXPECT_TRUE(dismissed->done) << "no form needed: dismissed at once";
    EXPECT_FALSE(dismissed->error);
    EXPECT_FALSE(sim().showing());

    auto privacy = track(&ConsentForm::ShowPrivacyOptionsForm);
    frames(1);
    ASSERT_TRUE(privacy->error);
    EXPECT_EQ(privacy->error->message, "privacy options are not required for this player");

    std::optional<FormError> loadError;
    // Loading a form directly is an error when none is required, whereas the "if required" call
    // above simply completes without one.
    ConsentForm::Load([&](std::shared_ptr<ConsentForm> form, std::optional<FormError> e) {
        EXPECT_FALSE(form);
        loadError = e;
    });
    frames(6);
    ASSERT_TRUE(loadError);
    EXPECT_EQ(loadError->code, ConsentErrorCode::InvalidOperation);
}

TEST_F(ConsentTest, ElsewhereWithAPrivacyLawOnlyThePrivacyOptionsFormIsOffered) {
    settings.set("consent.geography", std::string("other"));
    update();
    // The two requirements are independent: ads need no consent here, yet the player must be able
    // to reach the privacy options.
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::NotRequired);
    EXPECT_EQ(ConsentInformation::GetPrivacyOptionsRequirementStatus(), PrivacyOptionsRequirementStatus::Required);
    EXPECT_TRUE(ConsentInformation::CanRequestAds());

    auto closed = track(&ConsentForm::ShowPrivacyOptionsForm);
    frames(6);
    ASSERT_TRUE(sim().showing());
    EXPECT_EQ(sim().showing()->kind, ConsentFormKind::PrivacyOptionsForm);
    sim().answer(ConsentChoice::Decline);
    frames(1);
    EXPECT_TRUE(closed->done);
    EXPECT_FALSE(closed->error);
    EXPECT_EQ(ConsentInformation::GetPrivacyOptionsRequirementStatus(), PrivacyOptionsRequirementStatus::Required)
        << "the button stays available";
}

TEST_F(ConsentTest, TheDebugGeographyAppliesOnTestDevicesOnly) {
    settings.set("consent.device_id", std::string("HASHED-1"));
    ConsentRequestParameters params;
    params.consentDebugSettings.debugGeography = DebugGeography::EEA;
    // This device is not on the list, so the debug region is ignored, the default one applies, and
    // the log names the identifier to add.
    params.consentDebugSettings.testDeviceHashedIds = {"HASHED-2"};
    update(params);
    EXPECT_EQ(sim().region(), ConsentSimulator::Region::NotEEA);
    EXPECT_TRUE(Log::contains("add \"HASHED-1\" to the test device identifiers"));

    // The list now holds both identifiers; one match is enough for the debug region to apply.
    params.consentDebugSettings.testDeviceHashedIds.push_back("HASHED-1");
    update(params);
    EXPECT_EQ(sim().region(), ConsentSimulator::Region::EEA);
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Required);

    // The debug region is still EEA in these parameters, so the age tag outweighs it and turns
    // Required into NotRequired.
    params.tagForUnderAgeOfConsent = true;
    update(params);
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::NotRequired) << "no consent form for children";
}

TEST_F(ConsentTest, UpdateErrorsLeaveTheStatusAsItWas) {
    settings.set("consent.update_fails", true);
    auto failed = update();
    ASSERT_TRUE(failed->error);
    EXPECT_EQ(failed->error->message, "consent information update failed (setting consent.update_fails)");
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Unknown);

    // Cleared first so that the next failure can only come from the missing network.
    settings.set("consent.update_fails", false);
    Network::setInternetReachability(NetworkReachability::NotReachable);
    auto offline = update();
    ASSERT_TRUE(offline->error);
    EXPECT_EQ(offline->error->code, ConsentErrorCode::Network);

    // Neither update succeeded, so the form call has no consent information to go by and fails
    // within one frame.
    auto early = track(&ConsentForm::LoadAndShowConsentFormIfRequired);
    frames(1);
    ASSERT_TRUE(early->error);
    EXPECT_NE(early->error->message.find("not up to date"), std::string::npos);
}

TEST_F(ConsentTest, FormLoadAndShowErrorsReachTheCaller) {
    settings.set("consent.geography", std::string("eea"));
    update();

    settings.set("consent.form_load_fails", true);
    auto loadFails = track(&ConsentForm::LoadAndShowConsentFormIfRequired);
    frames(6);
    ASSERT_TRUE(loadFails->error);
    EXPECT_NE(loadFails->error->message.find("failed to load"), std::string::npos);
    EXPECT_FALSE(sim().showing());

    // The load has to succeed now, or the call would end before it reaches the show step.
    settings.set("consent.form_load_fails", false);
    settings.set("consent.form_show_fails", true);
    auto showFails = track(&ConsentForm::LoadAndShowConsentFormIfRequired);
    // One frame more than a load takes: six for the load, then one for the failure to show to
    // reach the caller.
    frames(7);
    ASSERT_TRUE(showFails->error);
    EXPECT_NE(showFails->error->message.find("failed to show"), std::string::npos);
    settings.set("consent.form_show_fails", false);

    // A loaded form shows once.
    std::shared_ptr<ConsentForm> form;
    ConsentForm::Load([&](std::shared_ptr<ConsentForm> f, std::optional<FormError> e) {
        EXPECT_FALSE(e);
        form = std::move(f);
    });
    frames(6);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->kind(), ConsentFormKind::ConsentForm);
    std::vector<std::string> results;
    auto record = [&](std::optional<FormError> e) { results.push_back(e ? e->message : "dismissed"); };
    form->Show(record);
    // The first Show() has already used up the form, so this one is refused even though nobody has
    // answered yet.
    form->Show(record);
    frames(1);
    sim().answer(ConsentChoice::Consent);
    frames(1);
    // The refusal comes first: it is delivered on the next frame, while the first call's
    // completion waits for the answer and the frame after it.
    EXPECT_EQ(results, (std::vector<std::string>{"this consent form has already been shown; load a new one", "dismissed"}));
}
