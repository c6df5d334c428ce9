#pragma once
// Puts a camera at a fixed pose whenever its object is switched on.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class VehicleCamPos : public Behaviour {
public:
    Handle<Transform> cam;
    Handle<Transform> camPos;
    void OnEnable() override;
};

}  // namespace game
