#pragma once
// A camera that travels past a series of targets: forward at 3.5 looking at
// target 0 for 4.3 s, standing on target 1 for 3.8 s, forward again on
// target 2 for 4.2 s, then 3 s and 5 s more on targets 3 and 4.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class CameraEffect : public Behaviour {
public:
    std::vector<Handle<Transform>> targets;  // at least five
    bool forward = false;
    int count = 0;

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    Coroutine moves();
};

}  // namespace game
