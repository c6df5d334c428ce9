#pragma once
// A civilian of a disaster scene: 7.8 s in, one tagged "Dead" lies dead
// with blood; any other runs for `dest`.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class SetCivillianDestination : public Behaviour {
public:
    Handle<Transform> dest;

    void Start() override;
    void OnDisable() override;

private:
    void Check();
    friend struct SetCivillianDestinationSteps;
};

}  // namespace game
