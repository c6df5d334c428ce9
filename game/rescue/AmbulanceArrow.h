#pragma once
// A guide arrow: turns to look at its target every frame.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class AmbulanceArrow : public Behaviour {
public:
    Handle<Transform> target;
    void Update() override;
};

}  // namespace game
