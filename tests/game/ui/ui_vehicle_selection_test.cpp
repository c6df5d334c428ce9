// The vehicle screens: the showcase on entry, stepping round the models,
// prices, buying with too few coins and with the exact price, coin doubling,
// the stunt screen's free unlock, and the models built from the vehicle
// templates (a missing one is a log line, not a crash).
#include "engine/render/Material.h"
#include "engine/render/TexturePatterns.h"
#include "engine/scenes/SceneManager.h"
#include "game/progress/Progress.h"
#include "game/ui/AssignTexture.h"
#include "game/ui/Cars_Selection.h"
#include "game/ui/CheckForSelection.h"
#include "game/ui/Stunts_CarSelection.h"
#include "game/ui/frontend_fixture.h"

using namespace engine;
using namespace game;

namespace {

// One fixture fills both selection screens through member names they share, so renaming such a
// field in only one of the classes stops this file compiling.
template <typename Screen>
struct ShowroomTest : FrontEndFixture {
    Screen* screen = nullptr;
    // Builds the screen switched off, fills its fields, then enables it and runs one frame, so
    // that enabling finds the models, prices and labels in place. Stored values such as coins or
    // the chosen vehicle have to be set before the call. Callers pass one price for each model.
    Screen& addScreen(int models, std::vector<int> prices) {
        GameObject& go = make("Screen", nullptr, false);
        screen = go.AddComponent<Screen>();
        for (int i = 0; i < models; ++i) screen->Cars_Model.push_back(&make("Model" + std::to_string(i), nullptr, false));
        screen->prices = std::move(prices);
        screen->CarsBuy = &make("Buy");
        screen->Selectbtn = &make("Select");
        screen->LockImage = &make("Lock");
        screen->rewardedButton = &make("Unlock");
        screen->LowCashText = &make("LowCash", nullptr, false);
        screen->cash = &textOn("Cash");
        screen->CashRequired = &textOn("Price");
        screen->Loading = &make("Loading", nullptr, false);
        screen->_Canvas = &make("Controls", nullptr, false);
        go.SetActive(true);
        frames(1);
        return *screen;
    }
    // One digit for each model in list order, so "1010" means that models 0 and 2 are on.
    std::string shown() const {
        std::string s;
        for (const auto& m : screen->Cars_Model) s += on(m) ? '1' : '0';
        return s;
    }
};

using AmbulanceTest = ShowroomTest<Cars_Selection>;
using StuntTest = ShowroomTest<Stunts_CarSelection>;

}  // namespace

TEST_F(AmbulanceTest, TheShowcaseFlipsThroughTheFirstModelsThenShowsTheChosenOneWithTheControls) {
    // Model 2 is both chosen and owned before the screen opens, so the showcase has something
    // other than model 0 to end on.
    PlayerPrefs::SetInt("CurrentVehicle", 2);
    PlayerPrefs::SetInt("Car2", 1);
    addScreen(4, {0, 100, 200, 300});
    screen->AmbShowcase();
    EXPECT_EQ(shown(), "1010") << "the first enable's model and the chosen one";
    // Each wait of 0.7 seconds moves on one model, through 1, 2 and 3, with the controls still
    // hidden. The fourth wait, after the loop, returns to the chosen model 2 and brings the
    // controls, so the whole run takes 2.8 seconds.
    for (const char* step : {"0100", "0010", "0001"}) {
        world->runSeconds(0.7, kFrame);
        EXPECT_EQ(shown(), step);
        EXPECT_FALSE(on(screen->_Canvas));
    }
    world->runSeconds(0.7, kFrame);
    EXPECT_EQ(shown(), "0010");
    EXPECT_TRUE(on(screen->_Canvas));
}

TEST_F(AmbulanceTest, SteppingPastTheLastModelComesBackToTheOneAlwaysOwned) {
    addScreen(4, {0, 2500, 5000, 9000});
    // The screen opens on model 0, so one step back wraps round to 3, the last of four, whose
    // price is 9000.
    screen->PreviousModleBtn();
    EXPECT_EQ(screen->c_no, 3);
    EXPECT_EQ(screen->CashRequired->text, "9000");
    EXPECT_TRUE(on(screen->CarsBuy));
    EXPECT_TRUE(on(screen->LockImage));
    // One step on wraps from 3 to 0. No purchase is stored for model 0, yet it counts as owned, so
    // Select takes the place of Buy and the unlock offer goes.
    screen->NextModleBtn();
    EXPECT_EQ(shown(), "1000");
    EXPECT_TRUE(on(screen->Selectbtn));
    EXPECT_FALSE(on(screen->CarsBuy));
    EXPECT_FALSE(on(screen->rewardedButton));
    EXPECT_EQ(screen->CashRequired->text, "0");
}

TEST_F(AmbulanceTest, BuyingWithTooFewCoinsAndWithTheExactPrice) {
    struct Case {
        int coins;
        bool bought;
        const char* cash;
    };
    // The price is 5000: 4999 is one coin short, 5000 leaves exactly 0 and 7000 leaves 2000. The
    // cash text of the refused case is not looked at.
    for (const Case& c : {Case{4999, false, ""}, Case{5000, true, "$ 0"}, Case{7000, true, "$ 2000"}}) {
        SCOPED_TRACE(c.coins);
        // Each case starts from a fresh game with the stored values wiped, or the ambulance bought
        // in the second case would still be owned in the third.
        restartGame();
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("Coins", c.coins);
        addScreen(4, {0, 2500, 5000, 9000});
        screen->NextModleBtn();
        screen->NextModleBtn();  // ambulance 2, 5000 coins
        // Hidden by hand, so that finding it shown afterwards proves the refused purchase brought
        // it up.
        screen->rewardedButton->SetActive(false);
        screen->buy_Cars();
        EXPECT_EQ(Progress::ownsAmbulance(2), c.bought);
        EXPECT_EQ(on(screen->Selectbtn), c.bought);
        EXPECT_EQ(on(screen->LowCashText), !c.bought);
        EXPECT_EQ(on(screen->rewardedButton), !c.bought) << "the unlock by ad is offered instead";
        if (c.bought) {
            EXPECT_EQ(screen->cash->text, c.cash);
            continue;
        }
        // A refused purchase must leave the coins untouched.
        EXPECT_EQ(Progress::coins(), c.coins);
        world->runSeconds(3.1, kFrame);
        EXPECT_FALSE(on(screen->LowCashText)) << "the notice goes after 3 seconds";
    }
}

TEST_F(AmbulanceTest, SelectingStoresTheChoiceShowsTheLoadingPanelAndAdsThenLoadsTheLevel) {
    readyManager();
    // Ambulance 1 has to be owned already, since the test selects it without buying it.
    PlayerPrefs::SetInt("Car1", 1);
    addScreen(4, {0, 2500, 5000, 9000});
    screen->NextModleBtn();
    screen->Cars_Selected();
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentVehicle"), 1);
    EXPECT_TRUE(on(screen->Loading));
    EXPECT_TRUE(net().showing()) << "the interstitial";
    // The two waits straddle the delay before loading: at 5.9 seconds scene 4 is not yet active,
    // and at 6.1 seconds it is.
    world->runSeconds(5.9, kFrame);
    EXPECT_NE(SceneManager::activeScene().buildIndex, 4);
    world->runSeconds(0.2, kFrame);
    EXPECT_EQ(SceneManager::activeScene().buildIndex, 4);
}

TEST_F(AmbulanceTest, DoublingShowsTheBalanceWithoutTheSign) {
    PlayerPrefs::SetInt("Coins", 650);
    addScreen(4, {0, 1, 2, 3});
    EXPECT_EQ(screen->cash->text, "$ 650");
    // The 650 coins become 1300, written as a bare number, while the text on opening had the sign
    // in front.
    screen->rewardedfor2xCoinsAmbEvent();
    EXPECT_EQ(screen->cash->text, "1300");
}

TEST_F(StuntTest, TheFreeUnlockBuysTheCarAndPutsTheBalanceBackAtTheEndOfTheFrame) {
    PlayerPrefs::SetInt("Coins", 300);
    addScreen(12, {0, 500, 1000, 1500, 2500, 3500, 5000, 6500, 8000, 10000, 12500, 15000});
    EXPECT_EQ(shown(), "100000000000");
    // Stepping back from car 0 wraps to 11, the last of twelve and the dearest. With 300 coins
    // against a price of 15000, an ordinary purchase would be refused.
    screen->PreviousModleBtn();  // car 11, 15000
    screen->rewardedforCarsEvent();
    EXPECT_TRUE(Progress::ownsStuntCar(11));
    // The car is owned at once, but the balance is checked only after a frame, because it is put
    // back at the end of the frame in which the unlock ran.
    frames(1);
    EXPECT_EQ(Progress::coins(), 300);
    EXPECT_EQ(screen->cash->text, "$ 300");
    EXPECT_TRUE(Log::contains("Actual Cash300"));
    EXPECT_FALSE(on(screen->rewardedButton));
}

TEST_F(StuntTest, AMissingCarTemplateIsALogLineAndTheOthersAreBuilt) {
    // Set up by hand instead of through addScreen(), because the template names have to be in
    // place before the screen is first enabled.
    GameObject& go = make("Screen", nullptr, false);
    auto* s = go.AddComponent<Stunts_CarSelection>();
    GameObject& a = make("Holder0", nullptr, false);
    GameObject& b = make("Holder1", nullptr, false);
    s->Cars_Model = {&a, &b};
    // Names and holders pair up by index: Holder0 gets a copy of the first template, and Holder1
    // stays empty because the second name matches nothing.
    s->modelTemplates = {"Ambulance1", "NoSuchStuntCar"};
    s->prices = {0, 10};
    go.SetActive(true);
    frames(1);
    // An assert, because the next line takes child 0 and needs it to exist.
    ASSERT_EQ(a.transform().childCount(), 1) << "a copy of the template";
    GameObject& model = a.transform().GetChild(0)->gameObject();
    EXPECT_FALSE(model.GetComponentInChildren<Behaviour>(true)) << "looks only: it neither drives nor starts";
    EXPECT_EQ(b.transform().childCount(), 0);
    EXPECT_EQ(Log::count("Stunts_CarSelection: no vehicle template \"NoSuchStuntCar\""), 1);
}

TEST_F(AmbulanceTest, TheVehicleSceneShowsTheScreenOfTheModeAndStartsItsShowcase) {
    struct Case {
        int mode;
        bool ambulances;
    };
    // Only mode 3 opens the stunt cars. Modes 1 and 2 open the ambulances, and so does 0.
    for (const Case& c : {Case{1, true}, Case{2, true}, Case{3, false}, Case{0, true}}) {
        SCOPED_TRACE(c.mode);
        restartGame();
        PlayerPrefs::SetInt("Mode", c.mode);
        GameObject& amb = make("AmbulanceThings", nullptr, false);
        GameObject& cars = make("CarThings", nullptr, false);
        GameObject& ambControls = make("AmbulanceControls", nullptr, false);
        GameObject& carControls = make("CarControls", nullptr, false);
        // Neither screen is given models or prices, so the showcase has to run to its end on empty
        // lists. The controls are assigned while both screens are off, before the check object
        // picks one to show.
        amb.AddComponent<Cars_Selection>()->_Canvas = &ambControls;
        cars.AddComponent<Stunts_CarSelection>()->_Canvas = &carControls;
        auto* set = make("Check").AddComponent<CheckForSelection>();
        set->ambulanceThings = {&amb};
        set->carsThings = {&cars};
        frames(1);
        EXPECT_EQ(amb.activeSelf(), c.ambulances);
        EXPECT_EQ(cars.activeSelf(), !c.ambulances);
        // The 2.8 is the showcase's four steps of 0.7 seconds; the other terms leave room around
        // it.
        world->runSeconds(0.3 + 2.8 + 0.1, kFrame);
        EXPECT_EQ(ambControls.activeSelf(), c.ambulances) << "the shown screen's showcase ran";
        EXPECT_EQ(carControls.activeSelf(), !c.ambulances);
    }
}

TEST_F(AmbulanceTest, TheRobotWearsTheChosenAmbulancesTexturesExceptInMegaRamp) {
    std::string error;
    // Mode 1 stands for the modes that dress the robot, and mode 3 is the exception that leaves
    // the materials alone.
    for (int mode : {1, 3}) {
        restartGame();
        PlayerPrefs::SetInt("Mode", mode);
        PlayerPrefs::SetInt("CurrentVehicle", 2);
        // New materials for each mode, so an empty main texture in mode 3 cannot be hidden by what
        // mode 1 assigned.
        auto body = std::make_shared<Material>("Body");
        auto head = std::make_shared<Material>("Head");
        auto* dress = make("Robot").AddComponent<AssignTexture>();
        dress->bodyMat = body;
        dress->headMat = head;
        // The index becomes the last digit of the colour, giving four different textures in each
        // list. CurrentVehicle is 2, so entry 2 of each list has to be the one worn.
        for (int i = 0; i < 4; ++i) {
            dress->bodyTextures.push_back(makePatternTexture("solid:#00000" + std::to_string(i), error));
            dress->headTextures.push_back(makePatternTexture("solid:#11111" + std::to_string(i), error));
        }
        frames(1);
        if (mode == 3) {
            EXPECT_FALSE(body->mainTexture());
            continue;
        }
        EXPECT_EQ(body->mainTexture(), dress->bodyTextures[2]);
        // The same name is used twice, once as the texture slot and once as the keyword checked
        // below; the body needs both set, while the head is checked for its main texture only.
        EXPECT_EQ(body->GetTexture("_DetailAlbedoMap"), dress->bodyTextures[2]);
        EXPECT_TRUE(body->IsKeywordEnabled("_DetailAlbedoMap"));
        EXPECT_EQ(head->mainTexture(), dress->headTextures[2]);
    }
}
