#pragma once
// The menu's loading cover: the main panel starts hidden behind it and is
// shown 10.1 seconds after the screen opens (at once when "GM_FPS_D" is set,
// which nothing in the game writes).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class ForFPSLoading : public Behaviour {
public:
    Handle<GameObject> loading;    // the cover
    Handle<GameObject> menuPanel;  // the menu's main panel

    void Start() override;
    void OffLoading();
};

}  // namespace game
