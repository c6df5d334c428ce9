/*
 * Switch walks its three lists in a fixed order, so an object in both hide and show ends up shown,
 * and one in restart ends up active too.
 */
#include "game/ui/PanelSwitch.h"

#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(PanelSwitch, [](auto& t) {
    t.field("hide", &PanelSwitch::hide);
    t.field("show", &PanelSwitch::show);
    t.field("restart", &PanelSwitch::restart);
    t.op("Switch", &PanelSwitch::Switch);
});

void PanelSwitch::Switch() {
    setAllActive(hide, false);
    setAllActive(show, true);
    setAllActive(restart, false);
    setAllActive(restart, true);
}

}  // namespace game
