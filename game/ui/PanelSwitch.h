#pragma once
// A button's way between panels of one screen: Switch hides the listed
// panels and shows the others (a rating card opening, a level list going
// back to the mode list), then switches the `restart` objects off and on
// again, so that their screens start their visit over.
#include "engine/core/Component.h"
#include "game/util/ObjectList.h"

#include "game/Layer.h"

namespace game {

class PanelSwitch : public Behaviour {
public:
    ObjectList hide;
    ObjectList show;
    ObjectList restart;

    void Switch();
};

}  // namespace game
