/*
 * Follows one opening with three flags that are set once and never cleared: started_ marks the
 * single decision whether to watch, tapped_ the answered call, and done_ makes every later call
 * return false. The scene and its limit are measured in scaled time, the reaction before the tap
 * in unscaled time.
 */
#include "app/autoplay/OpeningPilot.h"

#include "app/autoplay/ButtonPresser.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/rescue/GameManager.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

namespace app {

namespace {

bool shown(const engine::Handle<engine::GameObject>& h) { return h && h->activeInHierarchy(); }

// The behaviours of an opening that only shows the accident.
constexpr std::array<std::string_view, 2> kViewOnly = {"VehicleCamPos", "activeobjec"};

// A scene's behaviours may sit on its animals rather than on its root (the
// Jungle's chase), so the whole cut scene is looked at.
bool scripted(const engine::GameObject& cut) {
    // One component other than a Transform or a type in kViewOnly is enough, on this object or
    // anywhere below it.
    for (const auto& c : cut.components()) {
        const std::string type = c->typeName();
        if (type == "Transform") continue;
        bool viewOnly = false;
        for (std::string_view v : kViewOnly) viewOnly = viewOnly || type == v;
        if (!viewOnly) return true;
    }
    for (const engine::Transform* child : cut.transform().children())
        if (scripted(child->gameObject())) return true;
    return false;
}

}  // namespace

bool OpeningPilot::beforeFrame(game::GameManager& gm) {
    std::string& activity = report_.activity;
    if (done_) return false;
    const double now = world_.time().time;
    game::AmbulanceLevels* entry = gm.level();
    if (!started_) {
        started_ = true;
        start_ = now;
        // Decided on the first call only. A missing level entry or cut scene is treated like a
        // plain view.
        if (!entry || !entry->CutScene || !scripted(*entry->CutScene)) {
            done_ = true;  // a view of the accident only: SKIP it
            return false;
        }
    }
    // Tested before the limit, so a panel that opens late is still timed. With a start at 12 s and
    // the panel at 47 s the scene took 35 s; the other ways out leave sceneSeconds_ empty.
    if (shown(gm.InstructionPannel)) {
        sceneSeconds_ = now - start_;
        done_ = true;
        return false;
    }
    if (now - start_ > kLimit) {
        report_.note(fmt::format("the opening scene reached neither its call nor its panel in {:.0f} s; skipped",
                                    kLimit));
        done_ = true;
        return false;
    }
    engine::GameObject* button = entry ? entry->CallButton.get() : nullptr;
    if (!tapped_ && button && button->activeInHierarchy()) {
        const double real = world_.time().unscaledTime;
        if (buttonSeen_ < 0) buttonSeen_ = real;
        if (real - buttonSeen_ < reaction_) {
            activity = "the phone rings";
            return true;
        }
        std::string why;
        // A refused tap leaves tapped_ false and buttonSeen_ as it was, so it is tried again on
        // the next frame without another reaction delay.
        if (!presser_.tap(*button, why)) {
            activity = "cannot answer the call: " + why;
            return true;
        }
        // A tap that worked can still bring back a remark, which is kept as a note.
        if (!why.empty()) report_.note(why);
        tapped_ = true;
        activity = "answered the call";
        return true;
    }
    activity = tapped_ ? "listening to the call" : "watching the opening scene";
    return true;
}

}  // namespace app
