// The pilot's look at the screen: ads, the opening, the panels and the
// action buttons (the way to the zones is in RescuePilotMoves.cpp).
#include "app/autoplay/RescuePilot.h"

#include "app/render/Overlays.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/rescue/ActionButtons.h"
#include "game/rescue/GameManager.h"
#include "packages/touch/TouchButton.h"

#include <cmath>
#include <sstream>

namespace app {

using engine::GameObject;
using engine::Handle;
using game::GameManager;

namespace {

// A button left shown after its press, with nothing else happening, is
// pressed again after this long (the first press did not take).
constexpr double kRepressAfter = 15.0;
// A held button whose gauge has not filled by then is let go and tried again.
constexpr double kHoldGiveUp = 25.0;
// Seconds before the stuck gauge is noted.
constexpr double kGaugeStillAfter = 2.0;
// A blocked press seen again after this many seconds without one is a new block.
constexpr double kBlockedGap = 1.0;
// Seconds before a held button given up is tried again.
constexpr double kRetryHoldAfter = 1.0;
// The level's progress mark: places in cells of this many metres, the gauge
// in this many parts.
constexpr float kMarkCell = 2.0f;
constexpr float kMarkGaugeParts = 20.0f;

// An empty handle counts as hidden, so callers can pass fields the level leaves unset.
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
    : PlayerPilot(world, "waiting for the level to start"),
      options_(std::move(options)),
      opening_(world, presser_, report_, options_.reaction),
      actions_(game::actionButtons().size()) {}

void RescuePilot::fail(const std::string& text) {
    if (report_.failure) return;
    report_.failure = text;
    report_.activity = text;
    stopMovers();
    presser_.release();
}

void RescuePilot::blocked(const std::string& why) {
    const double now = world_.time().unscaledTime;
    // A press blocked again after a while of nothing blocked starts a new wait.
    if (blockedSince_ < 0 || now - lastBlocked_ > kBlockedGap) blockedSince_ = now;
    lastBlocked_ = now;
    report_.activity = "cannot press: " + why;
    if (now - blockedSince_ > options_.blockedLimit)
        fail("cannot press: " + why + " (for " + std::to_string(static_cast<int>(options_.blockedLimit)) + " s)");
    nextAction_ = now + options_.reaction;
}

std::string RescuePilot::progressMark() const {
    std::ostringstream mark;
    GameManager* gm = GameManager::instance.get();
    if (!gm) return "no controller";
    mark << gm->WorkingCount << '|' << shown(gm->skipbutton) << shown(gm->InstructionPannel)
         << shown(gm->Workingpannel);
    for (const game::ActionButton& a : game::actionButtons()) mark << shown(gm->*a.field);
    for (const char* tag : {"WorkingCollider", "VlcCollider", "PickCollider", "DropCollider"})
        mark << (world_.findWithTag(tag) ? '1' : '0');
    // Coarse places, so walking and driving count as moving on.
    for (const Handle<GameObject>* h : {&gm->Player, &gm->Ambulance})
        if (shown(*h)) {
            const glm::vec3 p = (*h)->transform().position();
            mark << '|' << std::lround(p.x / kMarkCell) << ',' << std::lround(p.z / kMarkCell);
        }
    if (gm->ParkingImage) mark << '|' << std::lround(gm->ParkingImage->fillAmount() * kMarkGaugeParts);
    return mark.str();
}

void RescuePilot::beforeFrame() {
    if (report_.failure) return;
    GameManager* gm = GameManager::instance.get();
    if (!gm) {
        report_.activity = "the rescue controller has not started";
        return;
    }
    // The pilot never takes off, so every metre of the ambulance is on the road.
    countMetres(shown(gm->Player) ? gm->Player.get() : nullptr, shown(gm->Ambulance) ? gm->Ambulance.get() : nullptr,
                true);
    const double now = world_.time().unscaledTime;

    // Buttons seen hidden can be pressed again when they next show.
    const bool panel = shown(gm->Workingpannel);
    const auto buttons = game::actionButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        ActionState& s = actions_[i];
        if (!shown(gm->*buttons[i].field)) s.armed = true;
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
    const bool screens = closeAd(nextAction_, options_.reaction) || opening_.beforeFrame(*gm) ||
                         (!shown(gm->InstructionPannel) && tapShown(gm->skipbutton.get(), "the skip button")) ||
                         (shown(gm->InstructionPannel) && pressPlay(*gm)) || panel;
    if (screens) {
        idleSince_ = now;
        stopMovers();
        if (panel && !shown(gm->InstructionPannel)) report_.activity = "waiting for the working panel to close";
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

bool RescuePilot::tapShown(GameObject* button, const std::string& what) {
    if (!button || !button->activeInHierarchy()) return false;
    std::string why;
    if (!presser_.tap(*button, why)) {
        blocked(what + ": " + why);
        return true;
    }
    blockedSince_ = -1;
    report_.activity = "pressed " + what;
    nextAction_ = world_.time().unscaledTime + options_.reaction;
    return true;
}

bool RescuePilot::pressPlay(GameManager& gm) {
    GameObject* panel = gm.InstructionPannel.get();
    GameObject* play = nullptr;
    for (auto* b : panel->GetComponentsInChildren<engine::Button>())
        if (!play && b->isActiveAndEnabled() && binds(b->gameObject(), "GameManager", "GamePlay")) play = &b->gameObject();
    for (auto* t : panel->GetComponentsInChildren<packages::TouchButton>())
        if (!play && t->isActiveAndEnabled() && binds(t->gameObject(), "GameManager", "GamePlay")) play = &t->gameObject();
    if (!play) {
        report_.activity = "the instruction panel shows no button bound to GameManager.GamePlay";
        return true;  // nothing else to do while it is up
    }
    return tapShown(play, "PLAY");
}

bool RescuePilot::pressAction(GameManager& gm, bool retry) {
    const double now = world_.time().unscaledTime;
    const auto buttons = game::actionButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const game::ActionButton& action = buttons[i];
        GameObject* button = (gm.*action.field).get();
        if (!button || !button->activeInHierarchy()) continue;
        ActionState& s = actions_[i];
        const bool again = retry && !s.armed && s.pressedAtCount == gm.WorkingCount && !s.panelSincePress &&
                           now - s.pressedAt > kRepressAfter;
        if (retry ? !again : !s.armed) continue;
        const std::string name(action.name);
        if (again) note(name + " stayed shown after its press, with nothing else to do; pressed again");
        std::string why;
        const bool ok = action.held ? presser_.hold(*button, why) : presser_.tap(*button, why);
        if (!ok) {
            blocked(name + ": " + why);
            return true;
        }
        blockedSince_ = -1;
        s.armed = false;
        s.pressedAt = now;
        s.pressedAtCount = gm.WorkingCount;
        s.panelSincePress = false;
        nextAction_ = now + options_.reaction;
        if (action.held) {
            heldName_ = name;
            holdStarted_ = now;
            holdWarned_ = false;
            report_.activity = "holding " + heldName_;
        } else {
            report_.activity = "pressed " + name;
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
        report_.activity = "let go of " + heldName_;
        nextAction_ = now + options_.reaction;
        return;
    }
    const float fill = gm.ParkingImage ? gm.ParkingImage->fillAmount() : -1.0f;
    std::ostringstream what;
    what << "holding " << heldName_;
    if (fill >= 0.0f) what << " (gauge " << std::lround(fill * 100.0f) << "%)";
    report_.activity = what.str();
    if (!holdWarned_ && now - holdStarted_ > kGaugeStillAfter && fill <= 0.001f) {
        holdWarned_ = true;
        note("holding " + heldName_ + ": the action gauge does not fill");
    }
    if (now - holdStarted_ > kHoldGiveUp) {
        presser_.release();
        report_.activity = heldName_ + " held " + std::to_string(static_cast<int>(kHoldGiveUp)) +
                    " s without the step moving on";
        note(report_.activity);
        nextAction_ = now + kRetryHoldAfter;
    }
}

}  // namespace app
