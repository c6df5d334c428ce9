#pragma once
// The crocodile scene's camera: it always looks at its target, backs away
// at 2 from 7 s to 10.2 s and moves in at 2 from 13.7 s to 17.9 s.
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class CrocoCam : public Behaviour {
public:
    Handle<Transform> target;
    bool back = false;
    bool forward = false;

    void Start() override;
    void Update() override;

private:
    Coroutine moves();
};

}  // namespace game
