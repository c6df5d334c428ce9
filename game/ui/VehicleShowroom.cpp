/*
 * Runs a vehicle selection screen around one index, c_no, which stepping changes and which
 * pricing, buying, unlocking and selecting read. Awake fills the model holders; a derived screen
 * starts the showcase, which ends by showing the canvas. Stepping and buying finish in CarCheck,
 * which matches the buttons to ownership. Ownership, the choice and the scene to load come from
 * the derived screen's overrides, while coins live in Progress.
 */
#include "game/ui/VehicleShowroom.h"

#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/progress/Progress.h"
#include "game/ui/ScreenParts.h"
#include "game/ui/ShowroomModel.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(VehicleShowroom, [](auto& t) {
    t.field("Cars_Model", &VehicleShowroom::Cars_Model);
    t.field("modelTemplates", &VehicleShowroom::modelTemplates);
    t.field("prices", &VehicleShowroom::prices);
    t.field("CarsBuy", &VehicleShowroom::CarsBuy);
    t.field("Selectbtn", &VehicleShowroom::Selectbtn);
    t.field("LockImage", &VehicleShowroom::LockImage);
    t.field("rewardedButton", &VehicleShowroom::rewardedButton);
    t.field("LowCashText", &VehicleShowroom::LowCashText);
    t.field("cash", &VehicleShowroom::cash);
    t.field("CashRequired", &VehicleShowroom::CashRequired);
    t.field("Loading", &VehicleShowroom::Loading);
    t.field("_Canvas", &VehicleShowroom::_Canvas);
    // The names passed to Invoke below, textoff and LoadScene, match ops registered here; rename
    // them together.
    t.op("NextModleBtn", &VehicleShowroom::NextModleBtn);
    t.op("PreviousModleBtn", &VehicleShowroom::PreviousModleBtn);
    t.op("CarCheck", &VehicleShowroom::CarCheck);
    t.op("buy_Cars", &VehicleShowroom::buy_Cars);
    t.op("textoff", &VehicleShowroom::textoff);
    t.op("Cars_Selected", &VehicleShowroom::Cars_Selected);
    t.op("LoadScene", &VehicleShowroom::LoadScene);
});

namespace {
constexpr float kShowcaseStep = 0.7f;
constexpr int kShowcaseModels = 3;
}  // namespace

void VehicleShowroom::Awake() {
    // Stops at the shorter list, so a holder without a template stays as it is. A holder that
    // already has children is not built again.
    for (std::size_t i = 0; i < Cars_Model.size() && i < modelTemplates.size(); ++i) {
        GameObject* holder = Cars_Model[i].get();
        if (holder && holder->transform().childCount() == 0 && !modelTemplates[i].empty())
            buildShowroomModel(*holder, modelTemplates[i], screenName());
    }
}

int VehicleShowroom::price(int index) const {
    if (index >= 0 && index < static_cast<int>(prices.size())) return prices[static_cast<std::size_t>(index)];
    Log::warningf("{}: no price for model {} ({} prices); it reads 0", screenName(), index, prices.size());
    return 0;
}

// An index outside the list is ignored, which the showcase relies on when there are fewer than
// four models.
void VehicleShowroom::showModel(int index, bool on) const {
    if (index >= 0 && index < modelCount()) show(Cars_Model[static_cast<std::size_t>(index)], on);
}

void VehicleShowroom::hideAllModels() const {
    for (const auto& model : Cars_Model) show(model, false);
}

void VehicleShowroom::showCash() const { setText(cash, "$ " + std::to_string(Progress::coins())); }

void VehicleShowroom::startShowcase() { StartCoroutine(AnimationCarModelsOnstart(), "AnimationCarModelsOnstart"); }

// The models flip by on entry: the chosen one, then models 1, 2 and 3, then
// the chosen one again with the screen's controls.
Coroutine VehicleShowroom::AnimationCarModelsOnstart() {
    if (c_no >= 0 && c_no < modelCount()) {
        GameObject* chosen = Cars_Model[static_cast<std::size_t>(c_no)].get();
        if (chosen && !chosen->activeSelf()) chosen->SetActive(true);
    }
    co_await Seconds(kShowcaseStep);
    // count is raised before use, so from 0 it shows indices 1, 2 and 3. With three models, index
    // 3 does not exist and that step shows nothing.
    for (int i = 0; i < kShowcaseModels; ++i) {
        ++count;
        hideAllModels();
        showModel(count, true);
        co_await Seconds(kShowcaseStep);
    }
    hideAllModels();
    showModel(c_no, true);
    // The canvas appears after four waits of 0.7 seconds, about 2.8 seconds in.
    show(_Canvas, true);
}

void VehicleShowroom::NextModleBtn() {
    if (modelCount() == 0) return;
    showModel(c_no, false);
    // Wraps at the end: with four models, 3 is followed by 0.
    c_no = c_no + 1 >= modelCount() ? 0 : c_no + 1;
    showModel(c_no, true);
    CarCheck();
}

void VehicleShowroom::PreviousModleBtn() {
    if (modelCount() == 0) return;
    showModel(c_no, false);
    c_no = c_no - 1 < 0 ? modelCount() - 1 : c_no - 1;
    showModel(c_no, true);
    CarCheck();
}

void VehicleShowroom::CarCheck() {
    setText(CashRequired, std::to_string(price(c_no)));
    // Index 0 counts as owned without asking, so it can be selected at once.
    if (c_no >= 1 && c_no < modelCount() && !owned(c_no)) {
        show(CarsBuy, true);
        show(Selectbtn, false);
        show(LockImage, true);
        show(rewardedButton, true);
    } else {
        show(CarsBuy, false);
        show(Selectbtn, true);
        show(LockImage, false);
        // Overwrites the price set above, so an owned model reads 0.
        setText(CashRequired, "0");
        show(rewardedButton, false);
    }
}

void VehicleShowroom::buy_Cars() {
    const int cost = price(c_no);
    // A balance equal to the price is enough: 500 coins buy a 500 coin model and leave 0.
    if (Progress::coins() < cost) {
        show(LowCashText, true);
        Invoke("textoff", 3.0f);
        show(rewardedButton, true);
        return;
    }
    Progress::addCoins(-cost);
    showCash();
    if (c_no >= 1 && c_no < modelCount()) setOwned(c_no);
    CarCheck();
}

void VehicleShowroom::textoff() { show(LowCashText, false); }

// Unlocks whichever model is shown when this runs and leaves the buttons alone; they change at the
// next CarCheck.
void VehicleShowroom::unlockShown() {
    if (c_no >= 1 && c_no < modelCount()) setOwned(c_no);
}

void VehicleShowroom::Cars_Selected() {
    choose(c_no);
    show(Loading, true);
    // Scheduled before the ads and independent of them, so the scene still loads when there is no
    // ads manager.
    Invoke("LoadScene", 6.0f);
    if (AdmobAdsManager* manager = ads()) {
        manager->ShowInterstitial();
        manager->ShowMediumBanner(AdPosition::BottomLeft);
        manager->ShowCustomSmallBanner(AdPosition::BottomRight);
    }
}

void VehicleShowroom::LoadScene() { loadPlayScene(); }

}  // namespace game
