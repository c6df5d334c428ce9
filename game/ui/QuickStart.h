#pragma once
// The stand-in front end's one behaviour, until the menu, mode, level and
// vehicle screens are built: its buttons pick a City or Jungle level (the
// mode goes under "Mode", the level through the pick-a-level rule of the
// progress module) and go on to the next scene by name.
#include <string>

#include "engine/core/Component.h"

#include "game/Layer.h"

namespace game {

class QuickStart : public Behaviour {
public:
    // City / Jungle level 0..9 (the player sees level + 1). A level outside
    // 0..9 stores nothing and logs one warning.
    void PickCity(int level);
    void PickJungle(int level);
    // Loads the scene of that name (or build index) at the end of the frame;
    // an unknown one is logged by the scene manager and nothing loads.
    void Go(const std::string& scene);
};

}  // namespace engine
