#pragma once
// A tip line of the play screen: one of its tips, chosen at random on the
// first frame.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class ShowTip : public Behaviour {
public:
    std::vector<std::string> tips{
        "Tip: Be on time to serve the humanity",
        "Tip: Drive fast and carefully to avoid any tragedy",
        "Tip: You are the hero show your abilities",
    };
    Handle<Text> text;  // where the tip is shown
    int n = 0;          // index of the tip shown

    void Start() override;
};

}  // namespace game
