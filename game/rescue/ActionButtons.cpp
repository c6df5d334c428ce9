/*
 * Holds the fixed table of action buttons and finds entries in it by name. The table is a
 * compile-time constant, so the span and references handed out stay valid for the whole run.
 */
#include "game/rescue/ActionButtons.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "game/rescue/GameManager.h"

namespace game {

namespace {
// Builds the member pointer and the text from one token, so the name cannot drift from the field.
#define HR_ACTION(name, held) ActionButton{&GameManager::name, #name, held}
constexpr std::array kButtons = {
    HR_ACTION(Pullbutton, false),       HR_ACTION(OpenVanDoor, false),    HR_ACTION(PickInstrument, false),
    HR_ACTION(CuttingButton, false),    HR_ACTION(pickpatient, false),    HR_ACTION(StraitcherButton, false),
    HR_ACTION(StandtoSitButton, false), HR_ACTION(PumpHeartButton, true), HR_ACTION(StandUpButton, false),
    HR_ACTION(ActiveSprayButton, false), HR_ACTION(SprayingButton, true), HR_ACTION(VlcButton, false),
    HR_ACTION(DoorButton, false),       HR_ACTION(DoorOpenButton, false),
};
#undef HR_ACTION
}  // namespace

std::span<const ActionButton> actionButtons() { return kButtons; }

const ActionButton& actionButton(std::string_view name) {
    for (const ActionButton& b : kButtons)
        if (b.name == name) return b;
    // A string_view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "no action button named %.*s\n", static_cast<int>(name.size()), name.data());
    std::abort();
}

}  // namespace game
