// The pilot's look at the screen: ads, the opening, the panels and the
// action buttons (the way to the zones is in RescuePilotMoves.cpp).
#include "app/autoplay/RescuePilot.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/rescue/GameManager.h"
#include "packages/adsdk/AdNetwork.h"
#include "packages/touch/TouchButton.h"

#include <cmath>
#include <sstream>

namespace app {

using game::GameManager;
using engine::GameObject;
using engine::Handle;

namespace {

// The action buttons in the order a step could show them; the held ones fill
// the action gauge while they are held down.
struct ActionButton {
    const char* name;
    Handle<GameObject> GameManager::*field;
    bool held;
};
const ActionButton kActions[] = {
    {"Pullbutton", &GameManager::Pullbutton, false},
    {"OpenVanDoor", &GameManager::OpenVanDoor, false},
    {"PickInstrument", &GameManager::PickInstrument, false},
    {"CuttingButton", &GameManager::CuttingButton, false},
    {"pickpatient", &GameManager::pickpatient, false},
    {"StraitcherButton", &GameManager::StraitcherButton, false},
    {"StandtoSitButton", &GameManager::StandtoSitButton, false},
    {"PumpHeartButton", &GameManager::PumpHeartButton, true},
    {"StandUpButton", &GameManager::StandUpButton, false},
    {"ActiveSprayButton", &GameManager::ActiveSprayButton, false},
    {"SprayingButton", &GameManager::SprayingButton, true},
    {"VlcButton", &GameManager::VlcButton, false},
    {"DoorButton", &GameManager::DoorButton, false},
    {"DoorOpenButton", &GameManager::DoorOpenButton, false},
};
constexpr std::size_t kActionCount = sizeof(kActions) / sizeof(kActions[0]);

// A button left shown after its press, with nothing else happening, is
// pressed again after this long (the first press did not take).
constexpr double kRepressAfter = 15.0;
// A held button whose gauge has not filled by then is let go and tried again.
constexpr double kHoldGiveUp = 25.0;

bool shown(const Handle<GameObject>& h) { return h && h->activeInHierarchy(); }

// The operation binding, if any, of a button or touch button.
bool binds(const GameObject& go, const std::string& type, const std::string& op) {
    auto match = [&](const std::vector<engine::UIBinding>& list) {
        for (const auto& b : list)
            if (b.component == type && b.operation == op) return true;
        return false;
    };
    if (auto* b = go.GetComponent<engine::Button>(); b && (match(b->onClick) || match(b->onPress))) return true;
    if (auto* t = go.GetComponent<packages::TouchButton>(); t && match(t->onPress)) return true;
    return false;
}

}  // namespace

RescuePilot::RescuePilot(engine::World& world, Options options)
    : world_(world),
      options_(std::move(options)),
      presser_(world),
      opening_(world, presser_, options_.reaction),
      actions_(kActionCount) {}

RescuePilot::~RescuePilot() { stopMovers(); }

void RescuePilot::note(const std::string& text) {
    for (const auto& n : notes_)
        if (n == text) return;
    notes_.push_back(text);
}

std::string RescuePilot::progressMark() const {
    std::ostringstream mark;
    GameManager* gm = GameManager::instance.get();
    if (!gm) return "no controller";
    mark << gm->WorkingCount << '|' << shown(gm->skipbutton) << shown(gm->InstructionPannel)
         << shown(gm->Workingpannel);
    for (const auto& a : kActions) mark << shown(gm->*a.field);
    for (const char* tag : {"WorkingCollider", "VlcCollider", "PickCollider", "DropCollider"})
        mark << (world_.findWithTag(tag) ? '1' : '0');
    // Coarse places, so walking and driving count as moving on.
    for (const Handle<GameObject>* h : {&gm->Player, &gm->Ambulance})
        if (shown(*h)) {
            const glm::vec3 p = (*h)->transform().position();
            mark << '|' << std::lround(p.x / 2.0f) << ',' << std::lround(p.z / 2.0f);
        }
    if (gm->ParkingImage) mark << '|' << std::lround(gm->ParkingImage->fillAmount() * 20.0f);
    return mark.str();
}

void RescuePilot::beforeFrame() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) {
        activity_ = "the rescue controller has not started";
        return;
    }
    const double now = world_.time().unscaledTime;

    // Buttons seen hidden can be pressed again when they next show.
    const bool panel = shown(gm->Workingpannel);
    for (std::size_t i = 0; i < kActionCount; ++i) {
        ActionState& s = actions_[i];
        if (!shown(gm->*kActions[i].field)) s.armed = true;
        if (panel) s.panelSincePress = true;
    }

    if (presser_.holding()) {
        idleSince_ = now;
        continueHold(*gm);
        return;
    }
    if (now < nextAction_) return;
    // A test ad, the opening, the instruction panel and the working panel
    // come first; while they are up nothing moves.
    // The skip button stays on screen under the instruction panel's shade.
    const bool screens = closeAd() || opening_.beforeFrame(*gm, activity_, notes_) ||
                         (!shown(gm->InstructionPannel) && tapShown(gm->skipbutton.get(), "the skip button")) ||
                         (shown(gm->InstructionPannel) && pressPlay(*gm)) || panel;
    if (screens) {
        idleSince_ = now;
        stopMovers();
        if (panel && !shown(gm->InstructionPannel)) activity_ = "waiting for the working panel to close";
        return;
    }
    if (pressAction(*gm, false)) {
        idleSince_ = now;
        stopMovers();
        return;
    }
    if (move(*gm)) {
        idleSince_ = now;
        return;
    }
    // Nothing to do for a while, but a button pressed before is still shown.
    if (now - idleSince_ > kRepressAfter && pressAction(*gm, true)) idleSince_ = now;
}

bool RescuePilot::closeAd() {
    auto& network = world_.system<packages::AdNetwork>();
    const auto ad = network.showing();
    if (!ad) return false;
    if (!ad->closePending) network.closeShowing(false);
    activity_ = "closing " + (ad->label.empty() ? std::string("an ad") : ad->label);
    nextAction_ = world_.time().unscaledTime + options_.reaction;
    return true;
}

bool RescuePilot::tapShown(GameObject* button, const std::string& what) {
    if (!button || !button->activeInHierarchy()) return false;
    std::string why;
    if (!presser_.tap(*button, why)) {
        activity_ = "cannot press " + what + ": " + why;
        note(activity_);
        nextAction_ = world_.time().unscaledTime + 1.0;
        return true;
    }
    if (!why.empty()) note(why);
    activity_ = "pressed " + what;
    nextAction_ = world_.time().unscaledTime + options_.reaction;
    return true;
}

bool RescuePilot::pressPlay(GameManager& gm) {
    GameObject* panel = gm.InstructionPannel.get();
    GameObject* play = nullptr;
    GameObject* any = nullptr;
    for (auto* b : panel->GetComponentsInChildren<engine::Button>()) {
        if (!any && b->isActiveAndEnabled()) any = &b->gameObject();
        if (!play && b->isActiveAndEnabled() && binds(b->gameObject(), "GameManager", "GamePlay")) play = &b->gameObject();
    }
    for (auto* t : panel->GetComponentsInChildren<packages::TouchButton>())
        if (!play && t->isActiveAndEnabled() && binds(t->gameObject(), "GameManager", "GamePlay")) play = &t->gameObject();
    if (!play && any) {
        note("the instruction panel has no button bound to GameManager.GamePlay; pressed " + any->name());
        play = any;
    }
    if (!play) {
        activity_ = "the instruction panel has no button to press";
        return true;  // nothing else to do while it is up
    }
    return tapShown(play, "PLAY");
}

bool RescuePilot::pressAction(GameManager& gm, bool retry) {
    const double now = world_.time().unscaledTime;
    for (std::size_t i = 0; i < kActionCount; ++i) {
        GameObject* button = (gm.*kActions[i].field).get();
        if (!button || !button->activeInHierarchy()) continue;
        ActionState& s = actions_[i];
        const bool again = retry && !s.armed && s.pressedAtCount == gm.WorkingCount && !s.panelSincePress &&
                           now - s.pressedAt > kRepressAfter;
        if (retry ? !again : !s.armed) continue;
        if (again) note(std::string(kActions[i].name) + " stayed shown after its press, with nothing else to do; pressed again");
        std::string why;
        const bool ok = kActions[i].held ? presser_.hold(*button, why) : presser_.tap(*button, why);
        s.armed = false;
        s.pressedAt = now;
        s.pressedAtCount = gm.WorkingCount;
        s.panelSincePress = false;
        nextAction_ = now + options_.reaction;
        if (!ok) {
            activity_ = std::string("cannot press ") + kActions[i].name + ": " + why;
            note(activity_);
            return true;
        }
        if (!why.empty()) note(why);
        if (kActions[i].held) {
            heldName_ = kActions[i].name;
            holdStarted_ = now;
            holdWarned_ = false;
            activity_ = "holding " + heldName_;
        } else {
            activity_ = std::string("pressed ") + kActions[i].name;
        }
        return true;
    }
    return false;
}

void RescuePilot::continueHold(GameManager& gm) {
    const double now = world_.time().unscaledTime;
    GameObject* button = presser_.held();
    if (!button || !button->activeInHierarchy()) {
        // The step hid the button: the gauge is full.
        presser_.release();
        activity_ = "let go of " + heldName_;
        nextAction_ = now + options_.reaction;
        return;
    }
    const float fill = gm.ParkingImage ? gm.ParkingImage->fillAmount() : -1.0f;
    std::ostringstream what;
    what << "holding " << heldName_;
    if (fill >= 0.0f) what << " (gauge " << std::lround(fill * 100.0f) << "%)";
    activity_ = what.str();
    if (!holdWarned_ && now - holdStarted_ > 2.0 && fill <= 0.001f) {
        holdWarned_ = true;
        note("holding " + heldName_ + ": the action gauge does not fill");
    }
    if (now - holdStarted_ > kHoldGiveUp) {
        presser_.release();
        activity_ = heldName_ + " held " + std::to_string(static_cast<int>(kHoldGiveUp)) +
                    " s without the step moving on";
        note(activity_);
        nextAction_ = now + 1.0;
    }
}

}  // namespace app
