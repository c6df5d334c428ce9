// The consent flow on the ad manager's object, the switch that starts it
// with the manager when the network is first reachable, the privacy options
// button, and the logo sequence as a first screen.
#include "engine/anim/Animator.h"
#include "engine/scenes/SceneManager.h"
#include "game/ads/Ads_Active.h"
#include "game/ads/Banner_Check.h"
#include "game/ads/CrossBannerCalling.h"
#include "game/ads/HideNative.h"
#include "game/ads/Ondisableloadingnative.h"
#include "game/ads/SwapBannerImages.h"
#include "game/ads/privacypanel.h"
#include "game/ui/WebLinks.h"
#include "game/ui/frontend_fixture.h"
#include "packages/adsdk/ConsentSimulator.h"

#include "engine/render/TexturePatterns.h"

using namespace engine;
using namespace game;

namespace {

// Checks how ads start: Ads_Active waits for a reachable network, enables the manager and the
// consent flow on the same object, and switches itself off. The manager initializes the ad network
// once, and the consent flow does so again when ads may be requested, so initialized() tells the
// two starts apart by counting a log line. Settings for geography or failure must be in place
// before addAdsObject, whose last step activates the object. The later tests use the same fixture
// for the privacy button, the logo sequence, promotion pictures and links.
struct ConsentTest : FrontEndFixture {
    GameObject* adsObject = nullptr;
    AdmobAdsManager* manager = nullptr;
    GDPRS* consent = nullptr;
    // The shipped layout: manager and consent flow switched off, Ads_Active on.
    void addAdsObject() {
        // Made inactive so that the manager and the consent flow are already disabled when the
        // object wakes; otherwise they would start without waiting for Ads_Active.
        adsObject = &make("AdmobAdsManager", nullptr, false);
        manager = adsObject->AddComponent<AdmobAdsManager>();
        manager->setEnabled(false);
        consent = adsObject->AddComponent<GDPRS>();
        consent->setEnabled(false);
        adsObject->AddComponent<Ads_Active>();
        adsObject->SetActive(true);
    }
    packages::ConsentSimulator& sim() { return world->system<packages::ConsentSimulator>(); }
    int initialized() { return linesEqualTo("GG >> Admob:Initialized"); }
};

}  // namespace

TEST_F(ConsentTest, AdsWaitForTheNetworkThenStartWithTheConsentRequest) {
    Network::setInternetReachability(NetworkReachability::NotReachable);
    addAdsObject();
    settle();
    // Instance is set even while the manager is disabled, so a filled Instance does not mean that
    // ads have started.
    EXPECT_EQ(AdmobAdsManager::Instance.get(), manager) << "published on creation all the same";
    EXPECT_EQ(initialized(), 0);
    // The region is empty until a consent request has run, which makes it the sign of whether one
    // was made.
    EXPECT_FALSE(sim().region()) << "no consent request yet";
    Network::setInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    settle();
    EXPECT_TRUE(manager->enabled());
    EXPECT_TRUE(consent->enabled());
    EXPECT_FALSE(adsObject->GetComponent<Ads_Active>()->enabled());
    EXPECT_TRUE(sim().region()) << "the consent request ran";
    EXPECT_EQ(initialized(), 2) << "the manager's own start, then once ads may be requested (no form needed)";
}

TEST_F(ConsentTest, AnUpdateErrorIsOneErrorLineAndNoSecondInitialization) {
    settings.set("consent.update_fails", true);
    addAdsObject();
    settle();
    EXPECT_EQ(Log::count("consent information update failed"), 1);
    // With a working update and no form needed the count would be 2, so 1 shows that the failed
    // request did not lead to the second start.
    EXPECT_EQ(initialized(), 1) << "only the manager's own";
    EXPECT_FALSE(sim().showing());
}

TEST_F(ConsentTest, ARequiredFormAnsweredStartsTheNetworkOnceMoreAndLoadsOnlyWhatIsMissing) {
    settings.set("consent.geography", "eea");
    addAdsObject();
    settle();
    // Settling does not close the form; it stays up until it is answered, and the second start
    // waits for that.
    ASSERT_TRUE(sim().showing()) << "the consent form is up";
    EXPECT_EQ(initialized(), 1);
    // Taken while the form is up, when the manager's own start has already asked for its banners.
    const int banners = requests(packages::AdFormat::Banner);
    ASSERT_TRUE(sim().answer(packages::ConsentChoice::Consent));
    settle();
    EXPECT_EQ(initialized(), 2);
    EXPECT_EQ(requests(packages::AdFormat::Banner), banners) << "banners already loaded are not asked for again";
}

TEST_F(ConsentTest, ACopyInALaterSceneStartsNothing) {
    addAdsObject();
    settle();
    const int before = initialized();
    // The second addAdsObject call points adsObject, manager and consent at the copy, which then
    // removes itself. The first flow is therefore remembered here, and those members should not be
    // used after the call.
    Handle<GDPRS> first = GDPRS::instance;
    addAdsObject();  // the next scene's copy, which removes itself
    settle();
    EXPECT_EQ(initialized(), before);
    EXPECT_EQ(GDPRS::instance.get(), first.get()) << "the surviving flow stays the one published";
}

TEST_F(ConsentTest, PrivacyOptionsButtonShowsOnlyWhereRequiredAndStaysTappableWhileRequired) {
    struct Case {
        const char* geography;
        bool shown;
    };
    for (const Case& c : {Case{"not_eea", false}, Case{"other", true}}) {
        SCOPED_TRACE(c.geography);
        // Both cases run in one test, so the game and the simulator are reset before the ads
        // object is built; otherwise the first case's consent state could decide the second.
        restartGame();
        settings.set("consent.geography", c.geography);
        packages::ConsentSimulator::current().reset();
        addAdsObject();
        settle();
        GameObject& buttonObject = make("PrivacyOptionsButton");
        auto* button = buttonObject.AddComponent<Button>();
        // Starts out not tappable, so that finding it tappable later shows that the panel changed
        // it.
        button->interactable = false;
        auto* panel = make("PrivacyOptions").AddComponent<privacypanel>();
        panel->_privacyButton = button;
        frames(2);
        EXPECT_EQ(buttonObject.activeSelf(), c.shown);
        // The case with a hidden button ends here, since there is no form to open.
        if (!c.shown) continue;
        EXPECT_TRUE(button->interactable);
        panel->ShowPrivacyOptionsForm();
        EXPECT_TRUE(Log::contains("Showing privacy options form."));
        settle();
        ASSERT_TRUE(sim().showing());
        sim().answer(packages::ConsentChoice::Consent);
        settle();
        EXPECT_TRUE(button->interactable) << "privacy options are still required there";
    }
}

TEST_F(ConsentTest, TheLogoSequenceOpensTheMenuAfterElevenSecondsAndAtOnceTheSecondTime) {
    GameObject& logo = make("Logo", nullptr, false);
    auto* seq = logo.AddComponent<StartImagecontroller>();
    GameObject& image = make("StartImage", nullptr, false);
    image.AddComponent<Image>();
    image.AddComponent<Animator>();
    // The image and the agree object are assigned before activation, because the sequence shows
    // one and hides the other as soon as it starts.
    seq->startimage = &image;
    seq->PrivacyObj = &make("Agree");
    logo.SetActive(true);
    EXPECT_TRUE(image.activeSelf());
    EXPECT_FALSE(seq->PrivacyObj->activeSelf());
    // The two runs bracket the eleven seconds: at 10.9 the menu must not be open, and at 11.1 it
    // must be.
    world->runSeconds(10.9, kFrame);
    EXPECT_NE(SceneManager::activeScene().buildIndex, 1);
    world->runSeconds(0.2, kFrame);
    EXPECT_EQ(SceneManager::activeScene().buildIndex, 1);

    // The menu is already the active scene, so going back to scene 0 is what gives the last check
    // a meaning.
    ASSERT_TRUE(SceneManager::loadNow(0).ok);
    GameObject& again = make("LogoAgain", nullptr, false);
    again.AddComponent<StartImagecontroller>();
    again.SetActive(true);
    // Two frames are far less than eleven seconds, so the menu can only be reached here by
    // skipping the sequence.
    frames(2);
    EXPECT_EQ(SceneManager::activeScene().buildIndex, 1) << "straight to the menu";
}

TEST_F(ConsentTest, CrossPromotionPicturesTakeTurnsAndTheLinkIsThePictureOnShow) {
    GameObject& banner = make("Promo", nullptr, false);
    auto* swap = banner.AddComponent<SwapBannerImages>();
    auto* picture = banner.AddComponent<Image>();
    swap->sourceImg = picture;
    std::string error;
    for (const char* p : {"solid:#ff0000", "solid:#00ff00", "solid:#0000ff"})
        swap->swapImges.push_back(makePatternTexture(p, error));
    // Pictures and addresses are matched by index, so both lists need the same order.
    swap->urls = {"https://a.example.org/", "https://b.example.org/", "https://c.example.org/"};
    banner.SetActive(true);
    // The first check comes before time has passed, so picture 0 must show on activation. Each
    // picture then lasts three seconds, and the fourth turn goes back to the start.
    for (int shown : {0, 1, 2, 0, 1}) {
        EXPECT_EQ(picture->sprite, swap->swapImges[shown]);
        swap->GotoLink();
        EXPECT_EQ(opened.back(), swap->urls[shown]);
        world->runSeconds(3.0, kFrame);
    }
}

TEST_F(ConsentTest, BannerCheckHidesTheBannersWhileItsPanelShows) {
    GameObject& a = make("BannerA");
    GameObject& panel = make("Panel", nullptr, false);
    panel.AddComponent<Banner_Check>()->banners = {&a};
    panel.SetActive(true);
    EXPECT_FALSE(a.activeSelf());
    panel.SetActive(false);
    EXPECT_TRUE(a.activeSelf());
    // Destroying the panel hides the banners, while merely closing it brought them back. The panel
    // is already inactive here, so the change comes from the destruction itself.
    DestroyImmediate(panel);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_TRUE(Log::contains("checked destroy"));
}

TEST_F(ConsentTest, LinkButtonsOpenTheirAddressOrTheSettingItNamesAndNativeAdsGoWithTheirPanel) {
    settings.set("links.cross_promo.heli", "https://heli.example.org/");
    CrossBannerCalling link;
    link.GotoLink("https://games.example.org/fire");
    link.GotoLink("links.cross_promo.heli");
    // A setting without an address opens nothing and logs a line, so the four calls up to the
    // comparison give three addresses.
    link.GotoLink("links.nothing_set");
    link.GotoLink("links.more_games");  // not set: the game's own page of games
    EXPECT_EQ(opened, (std::vector<std::string>{"https://games.example.org/fire", "https://heli.example.org/",
                                                std::string(links::kDefaultMoreGames)}));
    EXPECT_TRUE(Log::contains("CrossBannerCalling: the setting links.nothing_set holds no address"));
    link.GotoLink("file:///etc/passwd");
    EXPECT_EQ(opened.size(), 3u) << "only http(s) addresses reach the browser";

    GameObject& native = make("NativeAd");
    GameObject& panel = make("LoadingPanel");
    // The two components act at different times: one logs while the panel is up, the other hides
    // the native ad when the panel is switched off.
    panel.AddComponent<Ondisableloadingnative>()->native = &native;
    panel.AddComponent<HideNative>();
    frames(1);
    EXPECT_TRUE(Log::contains("Hide All Ads"));
    panel.SetActive(false);
    EXPECT_FALSE(native.activeSelf());
}
