#pragma once
// The hunter scene's camera: it moves in at 4 looking at target 0 for
// 5.7 s, stands looking at target 1 for 3.1 s, then races at 4 + 15.565
// towards target 2 for 5.1 s with its first child (a lens effect) on, and
// stands.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class AnimalShootCamera : public Behaviour {
public:
    std::vector<Handle<Transform>> targets;  // at least three
    bool forward = false;
    int count = 0;
    float speed = 4.0f;

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void ForwardFalse();
    void ForwardTrue();
    void AgainFalse();
    friend struct AnimalShootCameraSteps;
};

}  // namespace game
