#pragma once
// The bomb attack's camera: it looks at target `count` the whole time; from
// 13 s it flies in at 7 until it is within 5 units of that target, and at
// 14 s it moves one level up in the hierarchy and turns to the next target.
// BombAttackScene raises `count` too, and puts the falling bomb in targets[1].
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class CameraBomb : public Behaviour {
public:
    std::vector<Handle<Transform>> targets;  // at least three
    int count = 0;
    bool forward = false;

    static constexpr float kSpeed = 7.0f;
    static constexpr float kNear = 5.0f;

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    Coroutine moves();
};

}  // namespace game
