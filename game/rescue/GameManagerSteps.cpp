// The step script of the rescue levels: NextWorking sets up the next step of
// the level's table, working runs the zone entry of the current one. The
// tables are in StepScriptLevels.cpp.
#include <fmt/format.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "game/rescue/GameManager.h"
#include "game/rescue/StepScript.h"
#include "game/rescue/RescueTriggerHelpers.h"

#include "game/Layer.h"

namespace game {

namespace {

constexpr std::string_view kWorkingZoneTag = "WorkingCollider";

// The level entry's step line for counter value n into `target`.
void setStepText(GameManager& gm, const Handle<Text>& target, std::string_view targetName, const StepPlace& where) {
    const AmbulanceLevels* e = gm.level();
    if (!e) {
        logStepSkipped(where, fmt::format("no level entry for LevelCount {}", gm.LevelCount));
        return;
    }
    const int n = where.row;
    if (n < 0 || n >= static_cast<int>(e->WorkingText.size())) {
        logStepSkipped(where, fmt::format("WorkingText[{}] is missing ({} authored)", n, e->WorkingText.size()));
        return;
    }
    Text* text = target.get();
    if (!text) {
        logStepSkipped(where, fmt::format("{} is empty", targetName));
        return;
    }
    text->text = e->WorkingText[static_cast<std::size_t>(n)];
}

void runColumn(GameManager& gm, bool setup, const StepPlace& where) {
    const LevelScript* script = levelScript(gm.LevelCount);
    const StepRow* row = script ? script->row(where.row) : nullptr;
    if (!row) return;
    for (const StepOp& op : setup ? row->setup : row->entry) runStepOp(gm, op, where);
}

// The robot's trigger switches the joystick's binding off in a working zone;
// every step hands it back.
void enableJoystick(GameManager& gm, const StepPlace& where) {
    if (!setCanvasJoystickBinding(gm.PlayerCanvas.get(), true))
        logStepSkipped(where, "no VirtualJoystick on child 0 of PlayerCanvas");
}

}  // namespace

void GameManager::NextWorking() {
    ++WorkingCount;
    const StepPlace where{LevelCount, WorkingCount, "set-up"};
    newWorkingCollider = world().findWithTag(kWorkingZoneTag);
    setStepText(*this, WorkingText, "WorkingText", where);
    runColumn(*this, true, where);
    enableJoystick(*this, where);
}

void GameManager::working() {
    const StepPlace where{LevelCount, WorkingCount, "zone entry"};
    setStepText(*this, InstructionText, "InstructionText", where);
    newWorkingCollider = world().findWithTag(kWorkingZoneTag);
    if (LevelCount == 0) Log::info("Working Count1 ===" + std::to_string(WorkingCount));
    runColumn(*this, false, where);
}

}  // namespace game
