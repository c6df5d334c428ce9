// The mode screen (the panel asked for on entry, mode access, one choice per
// visit, the rewarded unlocks for one visit or for good, coin doubling) and
// the level lists (marking the open levels and the level to play, the
// rewarded level unlock, picking a level, the scroll on entry).
#include "engine/scenes/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/progress/Progress.h"
#include "game/ui/LevelSelection.h"
#include "game/ui/LevelsScrollPosition.h"
#include "game/ui/ModeSelection.h"
#include "game/ui/frontend_fixture.h"
#include "packages/tween/ScalePulse.h"

using namespace engine;
using namespace game;

namespace {

// addModes points modes at the screen it builds, so a test that calls restartGame has to call
// addModes again before it uses playable() or panels().
struct ModeTest : FrontEndFixture {
    ModeSelection* modes = nullptr;
    // A mode screen as authored: the mode list up, the level lists down,
    // Jungle and Mega Ramp locked.
    ModeSelection& addModes() {
        // Built inactive so that every panel, button and lock is wired before SetActive(true) lets
        // the component run. The frame stepped afterwards gives the first-frame code its turn, so
        // callers see the screen as it settles on entry.
        GameObject& go = make("ModeSelection", nullptr, false);
        modes = go.AddComponent<ModeSelection>();
        modes->modeSelection = &make("ModeList");
        modes->ambulanceLevels = &make("LevelLists", nullptr, false);
        // The push order City, Jungle, Ramp fixes what the three digits of panels() mean.
        for (const char* n : {"City", "Jungle", "Ramp"}) modes->levels.push_back(&make(n, nullptr, false));
        for (int i = 0; i < 3; ++i) {
            auto* b = make("ModeButton" + std::to_string(i)).AddComponent<Button>();
            // Only City's button starts tappable. A later true for button 1 or 2 therefore comes
            // from the screen's own unlocking.
            b->interactable = i == 0;
            modes->modesBt.push_back(b);
        }
        modes->JungleModeLock = &make("JungleLock");
        modes->JungleModeObject = &make("JungleObject", nullptr, false);
        modes->RampModeLock = &make("RampLock");
        modes->RampModeObject = &make("RampObject", nullptr, false);
        go.SetActive(true);
        frames(1);
        return *modes;
    }
    // Takes the zero-based button index, 0 City, 1 Jungle, 2 Ramp, which is one less than the mode
    // number that OnClick takes and "Mode" stores.
    bool playable(int button) const { return modes->modesBt[static_cast<std::size_t>(button)]->interactable; }
    // Which panels show: mode list, level container, the three lists.
    std::string panels() const {
        // Gives five characters in a fixed order, so one string comparison also catches a panel
        // that should be hidden. For example "-L010" means the mode list is down, the level
        // container is up and only Jungle's list shows.
        std::string s;
        s += on(modes->modeSelection) ? 'M' : '-';
        s += on(modes->ambulanceLevels) ? 'L' : '-';
        for (const auto& l : modes->levels) s += on(l) ? '1' : '0';
        return s;
    }
};

}  // namespace

TEST_F(ModeTest, TheSceneOpensThePanelTheResultControllerAskedFor) {
    struct Case {
        int levelPanel, modePanel;
        const char* shown;
    };
    // A level panel of 1 to 3 picks that mode's list, so 2 gives "-L010". The mode-panel values
    // shown here, and neither value being set, lead back to the mode list with all the level lists
    // down.
    for (const Case& c : {Case{1, 0, "-L100"}, Case{0, 1, "M-000"}, Case{2, 0, "-L010"}, Case{0, 2, "M-000"},
                          Case{3, 0, "-L001"}, Case{0, 3, "M-000"}, Case{0, 0, "M-000"},
                          Case{2, 1, "M-000"} /* mode list 1 is tested before level list 2 */}) {
        // Both statics are set before the screen is built because it reads them on entry. They
        // also have to outlive restartGame, which runs in between.
        Ui_Handler::LevelSelectioncheckPanal = c.levelPanel;
        Ui_Handler::ModecheckPanal = c.modePanel;
        restartGame();
        addModes();
        EXPECT_EQ(panels(), c.shown) << "level panel " << c.levelPanel << ", mode panel " << c.modePanel;
        // Opening the screen reads the request without consuming it, so entering again would show
        // the same panel.
        EXPECT_EQ(Ui_Handler::LevelSelectioncheckPanal, c.levelPanel) << "left as they were";
    }
}

TEST_F(ModeTest, ModesOpenByProgressOrForGoodAndAFreshInstallHasOnlyCity) {
    struct Case {
        const char* key;
        int value;
        bool jungle, ramp;
    };
    // Progress opens a mode at stored level 4, not at 3. City's CurrentLevel opens Ramp, and
    // Ramp's CurrentLevel3 opens Jungle. Of the stored grants only the value 2 opens a mode on
    // entry; RampPlayable at 1 leaves it locked.
    for (const Case& c : {Case{"", 0, false, false}, Case{"CurrentLevel", 3, false, false},
                          Case{"CurrentLevel", 4, false, true}, Case{"CurrentLevel3", 4, true, false},
                          Case{"RampPlayable", 1, false, false}, Case{"RampPlayable", 2, false, true},
                          Case{"JunglePlayable", 2, true, false}}) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
        restartGame();
        // Stored values survive restartGame, so without this the key of one case would still open
        // a mode in the next.
        PlayerPrefs::DeleteAll();
        // The empty key stands for a fresh install, where nothing at all is stored.
        if (*c.key) PlayerPrefs::SetInt(c.key, c.value);
        addModes();
        EXPECT_EQ(playable(1), c.jungle);
        EXPECT_EQ(playable(2), c.ramp);
        EXPECT_EQ(on(modes->JungleModeLock), !c.jungle);
        EXPECT_EQ(on(modes->RampModeLock), !c.ramp);
        // The store held at most the case's own key, so opening the screen is what writes the 1.
        EXPECT_EQ(PlayerPrefs::GetInt("Mode"), 1) << "City until a mode is chosen";
    }
}

TEST_F(ModeTest, RewardedModeUnlocksOpenForThisVisitOrForGood) {
    struct Case {
        // A pointer to member lets the four reward handlers share one test body.
        void (ModeSelection::*grant)();
        const char* key;
        int value;
        int button;
        // The stored value decides this: 1 opens the mode on the present screen only, 2 is also
        // honoured when the screen is built again.
        bool openNextVisit;
    };
    for (const Case& c : {Case{&ModeSelection::GiveRewardLockOneRamp, "RampPlayable", 1, 2, false},
                          Case{&ModeSelection::GiveRewardLockTwoRamp, "RampPlayable", 2, 2, true},
                          Case{&ModeSelection::GiveRewardLockOneJungle, "JunglePlayable", 1, 1, false},
                          Case{&ModeSelection::GiveRewardLockTwoJungle, "JunglePlayable", 2, 1, true}}) {
        SCOPED_TRACE(c.key + std::to_string(c.value));
        restartGame();
        PlayerPrefs::DeleteAll();
        addModes();
        // Through a local pointer: GCC's sanitizers misread a member-pointer
        // call on a fixture member.
        ModeSelection* screen = modes;
        ASSERT_NE(screen, nullptr);
        (screen->*c.grant)();
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), c.value);
        EXPECT_TRUE(playable(c.button));
        EXPECT_FALSE(on(c.button == 2 ? modes->RampModeLock : modes->JungleModeLock));
        // This restart is deliberately not followed by DeleteAll. The new screen has to judge the
        // stored grant alone, so RampPlayable 1 comes up locked and 2 comes up open.
        restartGame();
        addModes();
        EXPECT_EQ(playable(c.button), c.openNextVisit);
    }
}

TEST_F(ModeTest, OneModeChoicePerVisitAndDoublingCoins) {
    addModes();
    // OnClick takes the mode number, so 2 is Jungle. It is called directly, which is why Jungle's
    // button being locked here doesn't stop the choice.
    modes->OnClick(2);
    modes->OnClick(1);
    EXPECT_EQ(PlayerPrefs::GetInt("Mode"), 2) << "the second tap only loads an interstitial";
    EXPECT_EQ(panels(), "-L010");
    // Switching the object off and on counts as a new visit and clears the one-choice guard. No
    // restart is needed for that.
    modes->gameObject().SetActive(false);
    modes->gameObject().SetActive(true);
    modes->OnClick(1);
    EXPECT_EQ(PlayerPrefs::GetInt("Mode"), 1) << "a new visit chooses again";

    // Doubling also refreshes the coin text of the level selection, so one has to exist. Nothing
    // here hands it to modes.
    auto* list = make("LevelSelection").AddComponent<LevelSelection>();
    list->coinsText = &textOn("Coins");
    // Zero has to stay zero and still be written to the text, while 150 becomes 300.
    for (int coins : {0, 150}) {
        PlayerPrefs::SetInt("Coins", coins);
        modes->rewardedfor2xCoinsEvent();
        EXPECT_EQ(Progress::coins(), coins * 2);
        EXPECT_EQ(list->coinsText->text, std::to_string(coins * 2));
    }
}

namespace {

// Thirty level buttons with their children (2 lock, 3 marker) and pulses,
// the highlights and the rewarded unlock buttons named "0".."9".
struct LevelTest : FrontEndFixture {
    LevelSelection* list = nullptr;
    void SetUp() override {
        FrontEndFixture::SetUp();
        // The rewarded unlock test uses the ad manager and its loading panel without any setup of
        // its own, so they are provided here.
        managerWithPanel();
        GameObject& go = make("LevelSelection", nullptr, false);
        list = go.AddComponent<LevelSelection>();
        // All three modes share one row of buttons, at index (mode - 1) * 10 + level. City has 0
        // to 9, Jungle 10 to 19 and Ramp 20 to 29, so Jungle level 7 is button 17.
        for (int b = 0; b < 30; ++b) {
            GameObject& level = make("Level" + std::to_string(b));
            // The order of the children matters, because the list reaches the lock and the marker
            // by child index. Only the marker starts hidden.
            for (const char* child : {"Number", "Caption", "Lock", "Marker"}) make(child, &level, std::string(child) != "Marker");
            level.AddComponent<ScalePulse>()->setEnabled(false);
            list->Levels.push_back(&level);
            list->buttonHighlights.push_back(&make("Highlight" + std::to_string(b), nullptr, false));
        }
        // The names start again at "0" for each mode, so a name gives the level within its mode
        // and not the index among the thirty buttons.
        for (auto* rewarded : {&list->rewadedBtnsForCityLevel, &list->RewadedBtnsForJungleLevel,
                               &list->RewadedBtnsforMegaRampLevel})
            for (int i = 0; i < 10; ++i) rewarded->push_back(&make(std::to_string(i), nullptr, false));
        list->coinsText = &textOn("Coins");
        go.SetActive(true);
        frames(1);
    }
    GameObject& child(int button, int index) const {
        return list->Levels[static_cast<std::size_t>(button)]->transform().GetChild(index)->gameObject();
    }
    bool pulses(int button) const {
        return list->Levels[static_cast<std::size_t>(button)]->GetComponent<ScalePulse>()->enabled();
    }
    // Counts the pulses among one mode's ten buttons, so that a pulse on a wrong button is noticed
    // as well as a missing one.
    int pulsing(int offset) const {
        int n = 0;
        for (int b = offset; b < offset + 10; ++b) n += pulses(b);
        return n;
    }
};

}  // namespace

TEST_F(LevelTest, OpenLevelsLoseTheirLockAndTheLevelToPlayIsMarkedAndPulses) {
    struct Case {
        int mode;
        int open;     // levels 0 .. open-1 are open
        int current;  // the level to play
        bool marked, pulse;
    };
    // Mode 3 starts at button 20, so its level 2 is button 22. The last case has all ten levels
    // open, and then the level to play gets neither marker nor pulse.
    for (const Case& c : {Case{1, 1, 0, true, true}, Case{1, 4, 2, true, true}, Case{2, 4, 2, true, true},
                          Case{3, 4, 2, true, true}, Case{3, 10, 4, false, false}}) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", " + std::to_string(c.open) + " open");
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("Mode", c.mode);
        const GameMode mode = static_cast<GameMode>(c.mode);
        for (int i = 0; i < c.open; ++i) Progress::openLevel(mode, i);
        Progress::setCurrentLevel(mode, c.current);
        const int o = (c.mode - 1) * 10;
        // The cases run on the same list, and two of them use mode 1. Putting the lock, marker and
        // pulse back to their starting state makes each result the work of the LevelsUnlocked call
        // below.
        for (int i = 0; i < 10; ++i) {
            child(o + i, LevelSelection::kLockChild).SetActive(true);
            child(o + i, LevelSelection::kMarkerChild).SetActive(false);
            list->Levels[static_cast<std::size_t>(o + i)]->GetComponent<ScalePulse>()->setEnabled(false);
        }
        list->LevelsUnlocked();
        // With four levels open, the locks of 0 to 3 go and those of 4 to 9 stay.
        for (int i = 0; i < 10; ++i) EXPECT_EQ(child(o + i, LevelSelection::kLockChild).activeSelf(), i >= c.open) << i;
        EXPECT_EQ(child(o + c.current, LevelSelection::kMarkerChild).activeSelf(), c.marked);
        // The count rules out a second pulsing button; the next check makes sure that the one
        // found is the right one.
        EXPECT_EQ(pulsing(o), c.pulse ? 1 : 0);
        EXPECT_EQ(pulses(o + c.current), c.pulse);
    }
}

TEST_F(LevelTest, ARewardedLevelUnlockNeedsTheLevelBeforeAndTheNetwork) {
    PlayerPrefs::SetInt("Mode", 1);
    GameObject& three = *list->rewadedBtnsForCityLevel[3];
    three.SetActive(true);
    // The unlock handler isn't told a level. It works from the selected object, here the button
    // named "3".
    EventSystem::current().SetSelectedGameObject(&three);
    GameObject& panel = *AdmobAdsManager::Instance->LoadingForRewardPanal;
    list->rewardedforCitylevel();
    EXPECT_FALSE(panel.activeSelf()) << "City level 2 is not open";
    // The flag for the kind of reward is set even when the request goes no further.
    EXPECT_TRUE(AdmobAdsManager::rewardedforCitylevel);

    // Level 3 can be unlocked only when level 2 is open. With that met, the next call fails for
    // lack of a network alone.
    Progress::openLevel(GameMode::City, 2);
    Network::setInternetReachability(NetworkReachability::NotReachable);
    list->rewardedforCitylevel();
    EXPECT_FALSE(panel.activeSelf()) << "offline nothing happens";
    Network::setInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    list->rewardedforCitylevel();
    EXPECT_TRUE(panel.activeSelf());

    // Called directly in place of a finished ad. The selection still stands, so the reward goes to
    // level 3.
    list->rewardedforCitylevelEvent();
    EXPECT_TRUE(Progress::isLevelOpen(GameMode::City, 3));
    EXPECT_EQ(PlayerPrefs::GetInt("LevelLockCity3"), 1);
    EXPECT_FALSE(three.activeSelf());
    EXPECT_FALSE(child(3, LevelSelection::kLockChild).activeSelf()) << "tappable at once";
    // Levels 2 and 3 were opened out of order, which leaves level 1 the first locked one, and its
    // unlock button is the one offered.
    EXPECT_TRUE(list->rewadedBtnsForCityLevel[1]->activeSelf()) << "City's first locked level is 1";
    EXPECT_TRUE(list->buttonHighlights[3]->activeSelf());
    EXPECT_FALSE(list->buttonHighlights[0]->activeSelf());
}

TEST_F(LevelTest, PickingALevelStoresItAndGoesToTheVehicleScene) {
    PlayerPrefs::SetInt("Mode", 2);
    // Takes the level within the mode. In Jungle, 7 goes to that mode's own keys and marks button
    // 10 + 7 = 17.
    list->Level_Selection(7);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel2"), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelLock2"), 7);
    EXPECT_TRUE(child(17, LevelSelection::kMarkerChild).activeSelf());
    // The pick only requests the scene; the load happens in the stepped frame.
    frames(1);
    EXPECT_EQ(SceneManager::activeScene().name, "Cars_Selection");
}

TEST_F(LevelTest, TheListOpensScrolledToTheLevelToPlay) {
    struct Case {
        int mode;
        const char* key;
        int level;
        float moved;
    };
    // An early level such as 3 leaves the row alone, level 5 shifts it by -185, and levels 8 and 9
    // reach -1000. In the last case CurrentLevel2 isn't stored, so the row stays at 0 although
    // CurrentLevel3 is 9.
    for (const Case& c : {Case{1, "CurrentLevel", 9, -1000}, Case{1, "CurrentLevel", 3, 0},
                          Case{1, "CurrentLevel", 5, -185}, Case{2, "CurrentLevel2", 8, -1000},
                          Case{3, "CurrentLevel3", 9, 0} /* the other lists follow CurrentLevel2 */}) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.level));
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("Mode", c.mode);
        PlayerPrefs::SetInt(c.key, c.level);
        GameObject& go = make("Scroll", nullptr, false);
        auto* scroll = go.AddComponent<LevelsScrollPosition>();
        auto* city = make("CityRow").AddComponent<RectTransform>();
        auto* other = make("OtherRow").AddComponent<RectTransform>();
        // City's row goes in content and the rows of the other modes in content2; the stored mode
        // decides which of them moves.
        scroll->content = &city->gameObject();
        scroll->content2 = {&other->gameObject()};
        go.SetActive(true);
        frames(1);
        EXPECT_FLOAT_EQ((c.mode == 1 ? city : other)->anchoredPosition.x, c.moved);
        // The row of the mode that isn't being played must not move.
        EXPECT_FLOAT_EQ((c.mode == 1 ? other : city)->anchoredPosition.x, 0.0f);
        // Switched off so that this scroller takes no part in the next case.
        go.SetActive(false);
    }
}
