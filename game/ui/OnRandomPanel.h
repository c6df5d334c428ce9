#pragma once
// Shows one of two alternative panels, each with even chance, every time it
// is enabled, and hides them all when it is disabled. Only the first two
// panels are ever chosen.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class OnRandomPanel : public Behaviour {
public:
    std::vector<Handle<GameObject>> panels;

    void OnEnable() override;
    void OnDisable() override;

private:
    void hideAll();
};

}  // namespace game
