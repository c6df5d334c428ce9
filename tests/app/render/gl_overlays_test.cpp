// The window's overlays: where the banners, the full-screen ad, the consent
// form and the minimap go, which button a press lands on, and that pressing
// it answers the simulated services.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/render/Overlays.h"
#include "app/render/ScreenPoint.h"
#include "engine/platform/Screen.h"
#include "packages/adsdk/ad_sim_fixture.h"
#include "packages/adsdk/ConsentForm.h"
#include "packages/adsdk/ConsentInformation.h"
#include "packages/adsdk/RewardedAd.h"
#include "packages/minimap/MapMarker.h"

using namespace app;
using engine::UIRect;

namespace {

// At this size the overlays are laid out at scale 1, so expected pixel values can be read straight
// from the nominal sizes.
const glm::vec2 kScreen{1280, 720};

packages::ShowingAd rewarded(double secondsLeft, bool earned = false) {
    packages::ShowingAd ad;
    ad.format = packages::AdFormat::Rewarded;
    ad.label = "Test rewarded ad";
    ad.secondsLeft = secondsLeft;
    ad.rewardEarned = earned;
    return ad;
}

packages::ShowingConsentForm form() {
    packages::ShowingConsentForm f;
    f.title = "Consent?";
    f.message = "May ads use your data?";
    return f;
}

// The result refers into the given layout, so that layout has to outlive it.
const OverlayButtonBox& buttonOf(const ConsentLayout& c, OverlayButton which) {
    for (const OverlayButtonBox& b : c.buttons)
        if (b.button == which) return b;
    // A missing button ends the test with a message, since there is no box the reference could
    // point to.
    throw std::runtime_error("no such button");
}

}  // namespace

TEST(GlOverlayLayout, BannersSitWhereTheNetworkPutsThemScaledWithTheScreen) {
    packages::ShownBanner top;
    top.id = 7;
    top.position = packages::AdPosition::Top;
    top.label = "Test banner 320x50";
    const BannerLayout big = layoutBanner(top, kScreen);
    // A 320 wide banner centred on 1280 runs from 480 to 800. It hangs from the top edge, so its
    // 50 pixels reach from 720 down to 670.
    EXPECT_EQ(big.rect.max, glm::vec2(800, 720)) << "top centre, y up";
    EXPECT_EQ(big.rect.min, glm::vec2(480, 670));
    EXPECT_EQ(big.label.text, "Test banner 320x50");

    packages::ShownBanner corner = top;
    corner.position = packages::AdPosition::BottomRight;
    // Half the screen gives half the scale: the banner shrinks to 160 x 25 and ends at the right
    // edge, 640, which puts its left side at 480.
    const BannerLayout half = layoutBanner(corner, kScreen * 0.5f);
    EXPECT_EQ(half.rect.min, glm::vec2(480, 0));
    EXPECT_EQ(half.rect.max, glm::vec2(640, 25));
}

TEST(GlOverlayLayout, AFullScreenAdShowsItsLabelCountdownAndCloseButton) {
    const FullScreenAdLayout counting = layoutFullScreenAd(rewarded(2.4), kScreen);
    EXPECT_EQ(counting.label.text, "Test rewarded ad");
    ASSERT_TRUE(counting.countdown);
    // Seconds are rounded up, so 2.4 shows as 3 while exactly 2.0 stays 2. The count thus never
    // reads 0 while time is still left.
    EXPECT_EQ(counting.countdown->text, "Reward in 3 s");
    EXPECT_EQ(layoutFullScreenAd(rewarded(2.0), kScreen).countdown->text, "Reward in 2 s");
    // Once the reward is earned, its text takes the place of the count.
    EXPECT_EQ(layoutFullScreenAd(rewarded(0.0, true), kScreen).countdown->text, "Reward earned");
    ASSERT_TRUE(counting.close);
    EXPECT_EQ(counting.close->label, "Close");
    EXPECT_TRUE(kScreen.x - counting.close->rect.max.x < 50 && kScreen.y - counting.close->rect.max.y < 50)
        << "in the top-right corner";

    packages::ShowingAd inter;
    inter.label = "Test interstitial ad";
    // The format is left at its default here, and the layout gives such an ad no countdown.
    inter.canClose = false;
    const FullScreenAdLayout waiting = layoutFullScreenAd(inter, kScreen);
    EXPECT_FALSE(waiting.countdown);
    EXPECT_FALSE(waiting.close) << "no close button before the close delay";
}

TEST(GlOverlayLayout, APressLandsOnTheTopMostOverlay) {
    OverlayLayout layout;
    packages::ShownBanner banner;
    banner.id = 3;
    banner.position = packages::AdPosition::Bottom;
    layout.banners.push_back(layoutBanner(banner, kScreen));
    // The same point is pressed again after the ad is up, to show that the answer depends on what
    // lies on top.
    const glm::vec2 onBanner = layout.banners[0].rect.center();
    EXPECT_EQ(hitOverlay(layout, onBanner).button, OverlayButton::Banner);
    // The hit carries the banner's id, because several banners can be on show and the button kind
    // alone would not tell them apart.
    EXPECT_EQ(hitOverlay(layout, onBanner).bannerId, 3u);
    EXPECT_FALSE(hitOverlay(layout, {640, 360})) << "the game's UI gets the rest";

    layout.fullScreenAd = layoutFullScreenAd(rewarded(3), kScreen);
    EXPECT_EQ(hitOverlay(layout, layout.fullScreenAd->close->rect.center()).button, OverlayButton::CloseAd);
    EXPECT_EQ(hitOverlay(layout, {640, 360}).button, OverlayButton::ClickAd);
    // Blocked differs from no hit at all: the press is swallowed by the ad, so it reaches neither
    // the banner beneath nor the game's UI.
    EXPECT_EQ(hitOverlay(layout, onBanner).button, OverlayButton::Blocked) << "the ad covers the banner";
    packages::ShowingAd closing = rewarded(3);
    // While closing is pending, the button is still laid out but a press on it is swallowed, so
    // one ad isn't closed twice.
    closing.closePending = true;
    layout.fullScreenAd = layoutFullScreenAd(closing, kScreen);
    EXPECT_EQ(hitOverlay(layout, layout.fullScreenAd->close->rect.center()).button, OverlayButton::Blocked);

    // The ad stays in the layout beneath the form, so the hits below also prove that the form is
    // asked first.
    layout.consent = layoutConsent(form(), kScreen);
    ASSERT_EQ(layout.consent->buttons.size(), 3u);
    for (OverlayButton b : {OverlayButton::Consent, OverlayButton::Decline, OverlayButton::Dismiss})
        EXPECT_EQ(hitOverlay(layout, buttonOf(*layout.consent, b).rect.center()).button, b);
    EXPECT_EQ(buttonOf(*layout.consent, OverlayButton::Decline).label, "Do not consent");
    // A point in the screen's corner is far from the three buttons, and the form still swallows
    // the press there.
    EXPECT_EQ(hitOverlay(layout, {5, 5}).button, OverlayButton::Blocked) << "the form covers the ad";
}

TEST(GlOverlayLayout, TheMinimapKeepsToItsCornerOnAnyScreen) {
    // The viewport counts y from the top, the overlays from the bottom. A top of 20 and a height
    // of 220 therefore give 720 - 20 = 700 for the upper edge and 480 for the lower one.
    const glm::vec4 viewport{1040, 20, 220, 220};  // top right of the 1280 x 720 layout
    const UIRect same = minimapRect(viewport, kScreen);
    EXPECT_EQ(same.min, glm::vec2(1040, 480));
    EXPECT_EQ(same.max, glm::vec2(1260, 700));
    const glm::vec2 wide{1920, 720};
    // On a screen of another shape the map can't simply be stretched: its size and its margins
    // take one common factor, and the margins are measured from the corner it belongs to.
    const float s = overlayScale(wide);
    const UIRect r = minimapRect(viewport, wide);
    EXPECT_NEAR(r.max.x, 1920 - 20 * s, 1e-3);
    EXPECT_NEAR(r.max.y, 720 - 20 * s, 1e-3);
    EXPECT_NEAR(r.size().x, 220 * s, 1e-3);
    // 480 + 220 ends at 700, which is 20 above the bottom of the 720 layout, so this viewport
    // belongs to the lower left corner and keeps both margins there.
    const UIRect lowLeft = minimapRect({20, 480, 220, 220}, wide);
    EXPECT_NEAR(lowLeft.min.x, 20 * s, 1e-3);
    EXPECT_NEAR(lowLeft.min.y, 20 * s, 1e-3);
}

TEST(GlOverlayLayout, MinimapMarkersAreDotsOrArrowsInTheMapSquare) {
    engine::World world;
    auto* map = world.createObject("Map").AddComponent<packages::Minimap>();
    // With no target set, the view is centred on the origin and reaches 50 units to each side.
    map->viewSize = 100;
    map->iconSize = 20;
    const auto marker = [&](const char* name, glm::vec3 at, const char* icon, bool clamp) {
        engine::GameObject& go = world.createObject(name);
        go.transform().setPosition(at);
        auto* m = go.AddComponent<packages::MapMarker>();
        m->icon = icon;
        m->clampToBorder = clamp;
        m->color = {1, 0, 0, 1};
        return m;
    };
    // 25 north of the centre in a view of 100 is a quarter of the map above the middle, hence the
    // 0.75 of its height expected below.
    marker("Patient", {0, 0, 25}, "patient", false);
    marker("Hospital", {500, 0, 0}, "hospital", true);  // far to the east
    // The robot stands at the origin and is turned 90 degrees. Its marker is added last, so it
    // comes third in the layout.
    world.createObject("Robot").transform().setEulerAngles({0, 90, 0});
    auto* robotMarker = world.find("Robot")->AddComponent<packages::MapMarker>();
    robotMarker->icon = "player";
    robotMarker->rotateWithObject = true;

    const MinimapLayout l = layoutMinimap(*map, map->markersInView(), kScreen);
    ASSERT_EQ(l.markers.size(), 3u);
    const MinimapMarkerLayout& patient = l.markers[0];
    EXPECT_FALSE(patient.arrow);
    EXPECT_NEAR(patient.position.x, l.rect.center().x, 1e-3);
    EXPECT_NEAR(patient.position.y, l.rect.min.y + l.rect.size().y * 0.75f, 1e-3) << "north is up";
    EXPECT_EQ(patient.color, glm::vec4(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(patient.size, 20.0f);
    const MinimapMarkerLayout& hospital = l.markers[1];
    EXPECT_TRUE(hospital.arrow) << "out of view: an arrow on the border";
    // Headings run clockwise from north, so due east is 90.
    EXPECT_NEAR(hospital.heading, 90.0f, 1e-3);
    EXPECT_NEAR(hospital.position.x, l.rect.max.x, 1e-3);
    const MinimapMarkerLayout& robot = l.markers[2];
    EXPECT_TRUE(robot.arrow);
    EXPECT_NEAR(robot.heading, 90.0f, 1e-3) << "the player's arrow turns with the robot";
}

// The map draws the stretches of road, track and river in its view, cut at
// its frame, and the way the followed object faces; it moves with its HUD
// group out of the banners' way.
TEST(GlOverlayLayout, MinimapDrawsRoadsAndTheRiverInViewAndThePlayersHeading) {
    engine::World world;
    engine::GameObject& car = world.createObject("Car");
    car.transform().setEulerAngles({0, -90, 0});  // facing west
    auto* map = world.createObject("Map").AddComponent<packages::Minimap>();
    map->viewSize = 100;
    map->target = &car.transform();
    // Each line is x and z of one end, then x and z of the other. The view ends at x = 50, so the
    // stretch at x = 300 lies wholly outside it.
    map->roads = {{-500, 0, 500, 0}, {300, -50, 300, 50}};  // one across the view, one far east
    map->rivers = {{-20, -500, -20, 500}};
    map->roadWidth = 10;
    const MinimapLayout l = layoutMinimap(*map, {}, kScreen);
    ASSERT_EQ(l.lines.size(), 2u) << "the road out of view is left out";
    const MinimapLineLayout& river = l.lines[0];
    const MinimapLineLayout& road = l.lines[1];
    // The river at x = -20 lies 30 units from the view's left edge at -50, and 30 of 100 is 0.3 of
    // the width.
    EXPECT_NEAR(river.a.x, l.rect.min.x + l.rect.size().x * 0.3f, 1e-3) << "rivers first, under the roads";
    EXPECT_NEAR(road.a.y, l.rect.center().y, 1e-3);
    EXPECT_GE(std::min(road.a.x, road.b.x), l.rect.min.x) << "cut at the frame";
    EXPECT_LE(std::max(road.a.x, road.b.x), l.rect.max.x);
    // Road width is in world units and scales with the map: 10 of the 100 in view is a tenth of
    // the square.
    EXPECT_NEAR(road.width, l.rect.size().x * 0.1f, 1e-3);
    EXPECT_TRUE(l.player.arrow);
    EXPECT_EQ(l.player.position, l.rect.center());
    // Adding a full turn before the remainder lets -90 and 270 both count as west.
    EXPECT_NEAR(std::fmod(l.player.heading + 360.0f, 360.0f), 270.0f, 1e-3) << "west, on a map with north up";

    // The shift is in screen pixels with y up, so -78 moves the map down.
    const MinimapLayout moved = layoutMinimap(*map, {}, kScreen, {0, -78});
    EXPECT_EQ(moved.rect.max.y, l.rect.max.y - 78);

    glm::vec2 a{-1, 0.5f}, b{0.5f, 0.5f};
    // The ends are changed in place: a is pulled from x = -1 to the square's edge at 0, while b is
    // already inside and b's side of the line needs no cut.
    EXPECT_TRUE(clipToSquare(a, b, 0, 1));
    EXPECT_EQ(a, glm::vec2(0, 0.5f));
    // Both ends lie beyond the same corner, so no part of the line crosses the square.
    glm::vec2 c{2, 2}, d{3, 3};
    EXPECT_FALSE(clipToSquare(c, d, 0, 1));
}

struct GlOverlayPress : AdSimFixture {};

TEST_F(GlOverlayPress, PressingTheFormsButtonsAnswersTheConsentService) {
    // Without the simulated delay, the few frames run after each request are enough for its
    // answer.
    settings.set("consent.latency", 0.0);
    settings.set("consent.geography", std::string("eea"));
    // The consent state has to be known first, since the call after it shows a form only when that
    // state requires one. The frames between the two let the update arrive.
    packages::ConsentInformation::Update({}, [](std::optional<packages::FormError>) {});
    frames(3);
    bool dismissed = false;
    packages::ConsentForm::LoadAndShowConsentFormIfRequired([&](std::optional<packages::FormError>) { dismissed = true; });
    frames(3);
    auto& consent = world->system<packages::ConsentSimulator>();
    ASSERT_TRUE(consent.showing());

    const OverlayLayout layout = GameOverlays::layout(*world, kScreen);
    ASSERT_TRUE(layout.consent);
    EXPECT_EQ(layout.consent->title.text, consent.showing()->title);
    const glm::vec2 decline = buttonOf(*layout.consent, OverlayButton::Decline).rect.center();
    // The hit is found from the world itself and not from the layout above. Both agree because no
    // frame runs in between.
    const OverlayHit hit = GameOverlays::overlayHit(*world, decline, kScreen);
    ASSERT_EQ(hit.button, OverlayButton::Decline);
    EXPECT_TRUE(GameOverlays::press(*world, hit));
    frames(1);
    EXPECT_FALSE(consent.showing());
    EXPECT_EQ(consent.lastChoice(), packages::ConsentChoice::Decline);
    EXPECT_TRUE(dismissed);
    // The old hit still names the Decline button, but the form is gone, so press() reports that it
    // did nothing.
    EXPECT_FALSE(GameOverlays::press(*world, hit)) << "nothing left to answer";
}

TEST_F(GlOverlayPress, TheCloseButtonClosesTheAdOnShow) {
    settings.set("ads.load_latency", 0.0);
    auto& net = world->system<packages::AdNetwork>();
    net.initialize([](const packages::InitializationStatus&) {});
    // This tick gives the start-up time to finish before an ad is requested.
    net.tick(1);
    std::shared_ptr<packages::RewardedAd> ad;
    packages::RewardedAd::Load("unit", {}, [&](std::shared_ptr<packages::RewardedAd> a, std::optional<packages::AdError>) {
        // The callback hands the ad over to the test, which holds on to it while it is shown.
        ad = std::move(a);
    });
    // With the load delay at zero, a tick of no length is enough to deliver the ad.
    net.tick(0);
    ASSERT_TRUE(ad);
    ad->Show([](const packages::Reward&) {});
    frames(1);

    const OverlayLayout layout = GameOverlays::layout(*world, kScreen);
    // Both are checked here because the lines below reach through the ad to its close button.
    ASSERT_TRUE(layout.fullScreenAd && layout.fullScreenAd->close);
    EXPECT_EQ(layout.fullScreenAd->format, packages::AdFormat::Rewarded);
    const OverlayHit hit = GameOverlays::overlayHit(*world, layout.fullScreenAd->close->rect.center(), kScreen);
    ASSERT_EQ(hit.button, OverlayButton::CloseAd);
    EXPECT_TRUE(GameOverlays::press(*world, hit));
    // No frame runs after the press: the ad is gone from the network and from the layout at once.
    EXPECT_FALSE(net.showing());
    EXPECT_FALSE(GameOverlays::layout(*world, kScreen).fullScreenAd);

    // What a frame of overlays draws with nothing on show: nothing.
    UiBatch batch;
    GameOverlays overlays;
    overlays.draw(*world, kScreen, batch);
    EXPECT_TRUE(batch.empty());
}

TEST(GlScreenPoint, WindowPointsBecomeRenderingPixelsWithYUp) {
    // The screen's state is shared by the whole process, so it is reset before the test and again
    // at its end.
    engine::Screen::reset();
    engine::Screen::setNative(1280, 720);
    // The game now renders at half the window's size in each direction, which makes points and
    // pixels differ.
    ASSERT_TRUE(engine::Screen::SetResolution(640, 360, false));
    // A window of 1280 x 720 points: its top-left corner is the screen's top left.
    EXPECT_EQ(windowToScreenPoint({0, 0}, {1280, 720}), glm::vec2(0, 360));
    EXPECT_EQ(windowToScreenPoint({1280, 720}, {1280, 720}), glm::vec2(640, 0));
    // Halving gives 160 across and 90 down from the top; with y counted upwards, that is 360 - 90
    // = 270.
    EXPECT_EQ(windowToScreenPoint({320, 180}, {1280, 720}), glm::vec2(160, 270));
    engine::Screen::reset();
}
