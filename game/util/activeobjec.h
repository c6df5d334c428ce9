#pragma once
// Switches one object on when this behaviour's object first becomes active.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class activeobjec : public Behaviour {
public:
    Handle<GameObject> obj;

    void Awake() override;
};

}  // namespace game
