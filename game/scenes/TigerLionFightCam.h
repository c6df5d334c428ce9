#pragma once
// A camera of the fight that keeps its target in view.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class TigerLionFightCam : public Behaviour {
public:
    Handle<Transform> camTarget;

    void Update() override;
};

}  // namespace game
