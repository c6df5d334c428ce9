#pragma once
// Hides a native ad's object when its panel goes.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class Ondisableloadingnative : public Behaviour {
public:
    Handle<GameObject> native;

    void OnDisable() override;
};

}  // namespace game
