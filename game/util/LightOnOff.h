#pragma once
// A blinking warning light: the light on the same object is on for half a
// second and off for half a second while the behaviour is enabled. Disabled,
// the blinking stops and the light stays as it was at that moment.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Light;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class LightOnOff : public Behaviour {
public:
    static constexpr float kHalfPeriod = 0.5f;

    Handle<Light> light;

    void OnEnable() override;
    void OnDisable() override;
    void LightOff();
    void LightOn();

private:
    void set(bool on);
};

}  // namespace game
