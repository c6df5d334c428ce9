#pragma once
// A button's way to another screen by the scene's name (or build index):
// the cut scene gallery's BACK to the main menu, for one.
#include <string>

#include "engine/core/Component.h"
#include "game/Layer.h"

namespace game {

class SceneLink : public Behaviour {
public:
    // Loads the scene of that name (or build index) at the end of the frame;
    // an unknown one is logged by the scene manager and nothing loads.
    void Go(const std::string& scene);
};

}  // namespace game
