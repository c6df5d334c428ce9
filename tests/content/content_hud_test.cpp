// The play scene's HUD as the rescue code relies on it: what shows at the
// start of a level, the on-foot controls' children that the zone triggers
// reach by index, tapped and held action buttons bound the way the actions
// expect, the flying controls' marker out in the world, and the level label
// where the screenshot check looks for it.
#include <algorithm>
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rescue/FlyingCarController.h"
#include "game/rescue/GameManager.h"
#include "game/ui/Ui_Handler.h"
#include "packages/touch/TouchButton.h"
#include "packages/touch/VirtualJoystick.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace packages;
using namespace game;

namespace {

// A binding counts only if its component and operation match exactly and its target handle is set,
// so a button wired to the right names but to no object is reported as not calling anything. The
// binding's argument is not compared; a check that depends on it has to look at the list itself,
// as the hide-itself check below does.
bool calls(const std::vector<UIBinding>& list, const char* component, const std::string& op) {
    for (const UIBinding& b : list)
        if (b.component == component && b.operation == op && b.target) return true;
    return false;
}

// Whether tapping `button` calls that operation.
bool tapCalls(const GameObject* button, const char* component, const std::string& op) {
    // A null button, or one without a Button component, gives false, so callers can pass an unset
    // handle's pointer and get a plain failed expectation instead of a crash.
    const Button* b = button ? button->GetComponent<Button>() : nullptr;
    return b && calls(b->onClick, component, op);
}

// GoogleTest makes a new fixture for each test, so no test sees another's preferences or scene
// changes. Nothing here steps the world: the tests judge the scene just as the load leaves it.
struct PlaySceneHud : ::testing::Test {
    PrefsStore store;
    World world;
    GameManager* gm = nullptr;
    Ui_Handler* ui = nullptr;
    FlyingCarController* fly = nullptr;
    void SetUp() override {
        // The store goes in before the load, so that whatever reads preferences while the scene
        // loads reads this fresh one.
        PlayerPrefs::use(&store);
        const LoadReport r = SceneManager::loadNow(4);
        ASSERT_TRUE(r.ok) << r.text();
        gm = world.findObjectOfType<GameManager>(true);
        ui = world.findObjectOfType<Ui_Handler>(true);
        fly = world.findObjectOfType<FlyingCarController>(true);
        // A fatal failure in SetUp makes GoogleTest skip the test body, which is why the tests use
        // gm, ui and fly without checking them again.
        ASSERT_TRUE(gm && gm->InstructionPannel) << "the play scene carries no HUD";
        ASSERT_TRUE(ui && fly);
    }
    void TearDown() override { PlayerPrefs::use(nullptr); }
};

}  // namespace

TEST_F(PlaySceneHud, ALevelOpensOnItsSkipButtonWithEverythingElseHidden) {
    // The skip button needs activeInHierarchy, because one switched-off parent would be enough to
    // hide it. The objects in the list below are held to activeSelf instead: each must be off by
    // its own flag, so that showing a parent does not reveal it.
    EXPECT_TRUE(gm->skipbutton && gm->skipbutton->activeInHierarchy());
    EXPECT_TRUE(tapCalls(gm->skipbutton.get(), "GameManager", "skip"));
    EXPECT_TRUE(tapCalls(gm->skipbutton.get(), "GameManager", "skipbtnad"));
    for (const Handle<GameObject>* hidden :
         {&gm->InstructionPannel, &gm->Workingpannel, &gm->PlayerCanvas, &gm->VehicleCanvas, &gm->VehicleMinimap,
          &gm->TouchPad, &gm->fadingPanel, &ui->Complete_Pannel, &ui->Fail_Pannel, &ui->Pause_Pannel,
          &ui->LoadingText, &fly->GroundButton}) {
        ASSERT_TRUE(*hidden);
        EXPECT_FALSE((*hidden)->activeSelf()) << (*hidden)->path();
    }
    ASSERT_TRUE(ui->levelNo);
    EXPECT_EQ(ui->levelNo->gameObject().path(), "HUD/LevelPlate/LevelText");
    // The position and size are set on the plate, the label's parent, so that is what gets
    // measured. Moving the label under another parent breaks both this and the path check above.
    const GameObject& plateObject = ui->levelNo->gameObject().transform().parent()->gameObject();
    const RectTransform* plate = plateObject.GetComponent<RectTransform>();
    ASSERT_TRUE(plate);
    EXPECT_EQ(plate->anchoredPosition, glm::vec2(20, -20)) << "the screenshot check reads the label there";
    EXPECT_EQ(plate->sizeDelta, glm::vec2(220, 64));
}

TEST_F(PlaySceneHud, ActionButtonsAreTappedOrHeldAsTheActionsExpect) {
    struct Case {
        // A pointer to member lets each row name a GameManager field; gm->*c.field then reads that
        // field from the loaded scene.
        Handle<GameObject> GameManager::*field;
        const char* press;    // the tap (Button click), or the press of a held button
        const char* release;  // held buttons only
    };
    // The strings must equal the bound operation names letter for letter, "PumheartFalse"
    // included. A null release marks a tapped button and picks the first branch in the loop; the
    // last two rows have one and take the held branch.
    const Case cases[] = {
        {&GameManager::Pullbutton, "PullButtonFun", nullptr},
        {&GameManager::OpenVanDoor, "GrabButtonFun", nullptr},
        {&GameManager::PickInstrument, "PickButtonFun", nullptr},
        {&GameManager::CuttingButton, "Cutting", nullptr},
        {&GameManager::pickpatient, "PickPatientFun", nullptr},
        {&GameManager::StraitcherButton, "Straitcher", nullptr},
        {&GameManager::DoorButton, "DoorButtonFun", nullptr},
        {&GameManager::StandtoSitButton, "StandtositFun", nullptr},
        {&GameManager::StandUpButton, "StandUpFun", nullptr},
        {&GameManager::ActiveSprayButton, "ActiveSprayingFun", nullptr},
        {&GameManager::VlcButton, "VlcPlayerFun", nullptr},
        {&GameManager::PumpHeartButton, "PumpHeartFun", "PumheartFalse"},
        {&GameManager::SprayingButton, "SprayingFun", "SprayingFalse"},
    };
    for (const Case& c : cases) {
        GameObject* button = (gm->*c.field).get();
        ASSERT_TRUE(button);
        EXPECT_FALSE(button->activeSelf()) << button->path() << " shows only when its step asks";
        if (!c.release) {
            const Button* b = button->GetComponent<Button>();
            ASSERT_TRUE(b) << button->path();
            EXPECT_TRUE(calls(b->onClick, "GameManager", c.press)) << button->path();
            EXPECT_FALSE(button->GetComponent<TouchButton>()) << button->path() << " would act twice per tap";
            // Gone once tapped, so a second tap can't run the action again
            // (a second DOOR would place a second paying hospital zone).
            const bool hidesItself = std::any_of(b->onClick.begin(), b->onClick.end(), [&](const UIBinding& u) {
                // The argument is compared as text, and the target must be this very button.
                // Pullbutton, for example, passes with two bindings in either order: PullButtonFun
                // on GameManager and SetActive "false" on itself.
                return u.target.get() == button && u.component == "GameObject" && u.operation == "SetActive" &&
                       u.argument == "false";
            });
            EXPECT_TRUE(hidesItself) << button->path();
        } else {
            const TouchButton* t = button->GetComponent<TouchButton>();
            ASSERT_TRUE(t) << button->path();
            // Press and release are separate lists on the TouchButton. For PumpHeartButton,
            // PumpHeartFun has to be in the first and PumheartFalse in the second; swapped, both
            // checks fail.
            EXPECT_TRUE(calls(t->onPress, "GameManager", c.press)) << button->path();
            EXPECT_TRUE(calls(t->onRelease, "GameManager", c.release)) << button->path();
            EXPECT_FALSE(button->GetComponent<Button>()) << button->path() << " is held, not tapped";
        }
    }
    ASSERT_TRUE(gm->ParkingImage);
    EXPECT_EQ(gm->ParkingImage->type, ImageType::Filled);
}

TEST_F(PlaySceneHud, ControlsTheTriggersAndTheFlightReachByPlace) {
    GameObject* onFoot = gm->PlayerCanvas.get();
    // Index 3 needs at least four children. The order of the children is part of the contract:
    // inserting one ahead of the joystick or the touch button shifts the indices.
    ASSERT_TRUE(onFoot && onFoot->transform().childCount() > 3);
    EXPECT_TRUE(onFoot->transform().GetChild(0)->gameObject().GetComponent<VirtualJoystick>());
    EXPECT_TRUE(onFoot->transform().GetChild(3)->gameObject().GetComponent<TouchButton>());

    ASSERT_EQ(fly->GroundControls.size(), 1u);
    // Both fields must refer to the same object, so switching the ground controls switches the
    // vehicle canvas itself.
    EXPECT_EQ(fly->GroundControls[0], gm->VehicleCanvas);
    ASSERT_GE(fly->FlyControls.size(), 2u);
    EXPECT_FALSE(fly->FlyControls[1]->GetComponent<RectTransform>())
        << "the take-off spot is moved to the ambulance in the world";
    EXPECT_FALSE(fly->FlyControls[1]->activeSelf());
    EXPECT_TRUE(tapCalls(fly->FlyButton.get(), "FlyingCarController", "FlyControlsHandler"));
    // The ground button is hidden at the start, yet its bindings can be read while it is inactive.
    EXPECT_TRUE(tapCalls(fly->GroundButton.get(), "FlyingCarController", "GroundControlsHandler"));
}
