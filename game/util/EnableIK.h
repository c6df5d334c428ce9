#pragma once
// Put on an object that is shown while the character holds something: while
// it is enabled, the IKHandler on its object or a parent holds the hands on
// their targets.
#include "engine/core/Component.h"

#include "game/Layer.h"

namespace game {

class EnableIK : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void set(bool on);
};

}  // namespace game
