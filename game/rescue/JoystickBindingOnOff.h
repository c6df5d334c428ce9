#pragma once
// Follows its object's switch with the input binding of the virtual joystick
// on the same object: on when switched on, off when switched off.
#include "engine/core/Component.h"

#include "game/Layer.h"

namespace game {

class JoystickBindingOnOff : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void setBinding(bool on);
};

}  // namespace game
