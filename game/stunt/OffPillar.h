#pragma once
// A pillar that stands in the way of the first City level: on that level
// ("CurrentLevel" 0, whatever the mode) it is taken away.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class OffPillar : public Behaviour {
public:
    Handle<GameObject> pillar;
    void Start() override;
};

}  // namespace game
