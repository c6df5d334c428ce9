// The play scene's HUD around the banner ads: with the small banner along
// the top and the medium one in the bottom-left corner, no control of any
// state of the HUD (the opening, driving, walking, flying, each panel, the
// Mega Ramp car's controls) may meet a banner, nor another control shown
// with it, on any window from 800 x 600 to 1920 x 1080.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UILayout.h"
#include "game/rescue/GameManager.h"
#include "packages/adsdk/AdNetwork.h"
#include "packages/touch/TouchButton.h"
#include "packages/touch/VirtualJoystick.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace packages;
using namespace game;

namespace {

// Fixture that never steps a frame: a test picks the visible parts with showOnly, has SafeArea
// resolve a window size, then reads the rectangles that result.
struct HudAroundBanners : ::testing::Test {
    PrefsStore store;
    World world;
    GameManager* gm = nullptr;
    std::vector<ShownBanner> banners;
    void SetUp() override {
        PlayerPrefs::use(&store);
        const LoadReport r = SceneManager::loadNow(4);
        ASSERT_TRUE(r.ok) << r.text();
        gm = world.findObjectOfType<GameManager>(true);
        ASSERT_TRUE(gm && gm->VehicleCanvas);
        // The game's two banners, placed as the network places them.
        banners = {ShownBanner{1, "small", AdSize::SmartBanner(), AdPosition::Top, {}, ""},
                   ShownBanner{2, "medium", AdSize::MediumRectangle(), AdPosition::BottomLeft, {}, ""}};
        // The source reads the banners member each time it is asked, so a test that clears or
        // refills the list changes the covers at its next resolve. It must return rectangles for
        // the screen size it is given, not for a fixed one.
        world.system<SafeArea>().setCoverSource("test banners", [this](const glm::vec2& screen) {
            std::vector<UIRect> out;
            for (const ShownBanner& b : banners) out.push_back(b.screenRect(screen));
            return out;
        });
    }
    void TearDown() override { PlayerPrefs::use(nullptr); }

    GameObject* find(const std::string& path) {
        GameObject* o = world.findIncludingInactive(path);
        EXPECT_TRUE(o) << path;
        return o;
    }
    // Only these parts of the HUD shown (and everything they need above them).
    void showOnly(const std::vector<std::string>& paths) {
        // The stunt HUD's root is switched off as well as its children, so it shows only in states
        // that name "StuntHUD" itself. The other two roots are left as they are.
        find("StuntHUD")->SetActive(false);
        // Only direct children are switched off. Anything deeper keeps its own active flag,
        // including one set by an earlier state, and shows again as soon as its parent does.
        for (const char* root : {"HUD", "HudPanels", "StuntHUD"})
            for (Transform* child : find(root)->transform().children()) child->gameObject().SetActive(false);
        // This turns on just the object named, not its parents, so a nested part needs its parent
        // in the list too, as "HUD/FlyControls" comes with its GroundButton.
        for (const std::string& p : paths)
            if (GameObject* o = find(p)) o->SetActive(true);
    }
    // The controls a finger can press now.
    std::vector<GameObject*> controls() {
        // These searches leave out inactive objects. An object should carry just one of the three
        // components: with two it would be listed twice and reported as meeting itself.
        std::vector<GameObject*> out;
        for (auto* b : world.findObjectsOfType<Button>()) out.push_back(&b->gameObject());
        for (auto* b : world.findObjectsOfType<TouchButton>()) out.push_back(&b->gameObject());
        for (auto* j : world.findObjectsOfType<VirtualJoystick>()) out.push_back(&j->gameObject());
        return out;
    }
};

// Coordinates are cut to whole pixels, so 12.2 and 12.9 both print as 12. The second test compares
// these strings, which lets such small differences pass.
std::string describe(const UIRect& r) {
    return "(" + std::to_string(int(r.min.x)) + "," + std::to_string(int(r.min.y)) + ")-(" +
           std::to_string(int(r.max.x)) + "," + std::to_string(int(r.max.y)) + ")";
}

}  // namespace

// Resolves eleven HUD states at ten window sizes, 110 layouts in all. The checks inside the loops
// over controls are EXPECTs, so one run reports every collision rather than the first.
TEST_F(HudAroundBanners, NoControlMeetsABannerOrAnotherControlAtAnyWindowSize) {
    // The row shared by the opening, driving, walking, flying and parked states. The panels are
    // checked without it, and the stunt states list the parts they use.
    const std::vector<std::string> top = {"HUD/LevelPlate", "HUD/TimerPlate", "HUD/TipLine", "HUD/MusicButton",
                                          "HUD/SirenButton", "HUD/PauseButton", "HUD/StepLine"};
    // The list is taken by value, so each state gets its own copy with the shared row in front.
    auto with = [&](std::vector<std::string> more) {
        more.insert(more.begin(), top.begin(), top.end());
        return more;
    };
    const struct State {
        const char* name;
        std::vector<std::string> shown;
    } states[] = {
        {"opening", with({"HUD/SkipButton"})},
        {"driving", with({"HUD/VehicleCanvas", "HUD/ActionButtons"})},
        {"walking", with({"HUD/PlayerCanvas", "HUD/ActionButtons", "HUD/ParkingImage"})},
        {"flying", with({"HUD/FlyControls", "HUD/FlyControls/GroundButton"})},
        {"parked vehicle", with({"HUD/PlayerCanvas", "HUD/WatchVideoPanel"})},
        {"instruction", {"HudPanels/InstructionPannel"}},
        {"completion", {"HudPanels/Complete_Pannel"}},
        {"failure", {"HudPanels/Fail_Pannel"}},
        {"pause", {"HudPanels/Pause_Pannel"}},
        // Mega Ramp: the top plates and PAUSE of the rescue HUD with the stunt car's own controls.
        {"stunt driving", {"HUD/LevelPlate", "HUD/TimerPlate", "HUD/TipLine", "HUD/PauseButton", "StuntHUD",
                           "StuntHUD/CarCanvas", "StuntHUD/StuntButtons"}},
        {"stunt on foot", {"HUD/LevelPlate", "HUD/TimerPlate", "HUD/TipLine", "HUD/PauseButton", "HUD/PlayerCanvas",
                           "StuntHUD", "StuntHUD/PickCarText", "StuntHUD/StuntButtons"}},
    };
    // The sizes mix 4:3, 5:4, 16:10 and 16:9 shapes, because a row that fits a wide window can
    // still collide in a narrow one.
    const glm::vec2 sizes[] = {{800, 600},   {1024, 768}, {1280, 720},  {1280, 800}, {1280, 1024},
                               {1366, 768},  {1440, 900}, {1600, 900},  {1680, 1050}, {1920, 1080}};
    SafeArea& area = world.system<SafeArea>();
    for (const State& state : states) {
        showOnly(state.shown);
        // One action button at a time, as the steps show them.
        if (GameObject* a = world.findIncludingInactive("HUD/ActionButtons"))
            for (Transform* c : a->transform().children()) c->gameObject().SetActive(c->gameObject().name() == "Pullbutton");
        for (const glm::vec2& screen : sizes) {
            // Resolving comes before any rectangle is read, since it moves the controls clear of
            // the covers for this size.
            area.resolve(world, screen);
            const std::vector<UIRect> covers = area.covers(screen);
            // Without both covers the banner check below would have less to compare and could pass
            // without testing anything. The check for an empty control list guards against the
            // same.
            ASSERT_EQ(covers.size(), 2u);
            const std::vector<GameObject*> shown = controls();
            ASSERT_FALSE(shown.empty()) << state.name;
            const std::string where = std::string(state.name) + " at " + std::to_string(int(screen.x)) + "x" +
                                      std::to_string(int(screen.y)) + ": ";
            for (std::size_t i = 0; i < shown.size(); ++i) {
                const UIRect r = screenRectOf(*shown[i], screen);
                // Touching the window's edge is allowed; only going past it fails.
                EXPECT_TRUE(r.min.x >= 0 && r.min.y >= 0 && r.max.x <= screen.x && r.max.y <= screen.y)
                    << where << shown[i]->path() << " leaves the screen " << describe(r);
                for (const UIRect& c : covers)
                    EXPECT_FALSE(rectsOverlap(r, c)) << where << shown[i]->path() << " " << describe(r)
                                                     << " under a banner " << describe(c);
                // Starting at i + 1 compares each pair once and no control with itself: four
                // controls give 3 + 2 + 1 = 6 checks. Every pair counts, whatever their parents.
                for (std::size_t k = i + 1; k < shown.size(); ++k) {
                    // A panel's buttons sit on its card; only siblings may not meet.
                    const UIRect o = screenRectOf(*shown[k], screen);
                    EXPECT_FALSE(rectsOverlap(r, o)) << where << shown[i]->path() << " meets " << shown[k]->path();
                }
            }
        }
    }
}

TEST_F(HudAroundBanners, WithoutBannersTheHudKeepsItsOwnPlaces) {
    showOnly({"HUD/PauseButton", "HUD/LevelPlate", "HUD/VehicleCanvas"});
    // The list is emptied before the first resolve, so the rectangles measured next are the HUD's
    // own places and serve as the baseline for both halves of the test.
    banners.clear();
    const glm::vec2 screen{1280, 720};
    const UIRect pause = screenRectOf(*find("HUD/PauseButton"), screen);
    const UIRect left = screenRectOf(*find("HUD/VehicleCanvas/LeftButton"), screen);
    SafeArea& area = world.system<SafeArea>();
    area.resolve(world, screen);
    EXPECT_EQ(describe(screenRectOf(*find("HUD/PauseButton"), screen)), describe(pause));
    EXPECT_EQ(describe(screenRectOf(*find("HUD/VehicleCanvas/LeftButton"), screen)), describe(left));
    EXPECT_EQ(area.groupShift("top"), glm::vec2(0.0f));

    // The banners come: the top row moves down as one, the steering up.
    banners = {ShownBanner{1, "small", AdSize::SmartBanner(), AdPosition::Top, {}, ""},
               ShownBanner{2, "medium", AdSize::MediumRectangle(), AdPosition::BottomLeft, {}, ""}};
    // The screen is the same as before, so any movement comes from the banners alone.
    area.resolve(world, screen);
    // Screen y grows upward, so a row that drops has a smaller max.y and this difference is
    // positive: a top edge going from 700 to 630 gives 70. The group's shift is the same distance
    // with a minus sign.
    const float down = pause.max.y - screenRectOf(*find("HUD/PauseButton"), screen).max.y;
    EXPECT_GT(down, 60.0f);
    EXPECT_FLOAT_EQ(area.groupShift("top").y, -down) << "the minimap moves with the top row";
    // The plate is measured against PAUSE's old top edge, so this also needs the two tops to line
    // up. A plate sitting 5 lower than PAUSE would give down + 5 and fail.
    EXPECT_NEAR(pause.max.y - screenRectOf(*find("HUD/LevelPlate"), screen).max.y, down, 1e-3f);
    // With y growing upward, min.y is the button's lower edge, so the whole button has to be above
    // 250, not just its top.
    EXPECT_GT(screenRectOf(*find("HUD/VehicleCanvas/LeftButton"), screen).min.y, 250.0f);
}
