#pragma once
// A rotating display on the menu: one more panel is shown every 3 seconds;
// 3 seconds after the last one all are hidden and the first shows again.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class MenuPanelsHandler : public Behaviour {
public:
    std::vector<Handle<GameObject>> panels;
    int count = 0;

    void Start() override;

private:
    Coroutine cycle();
};

}  // namespace game
