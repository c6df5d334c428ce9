#pragma once
// The dog scene's camera, riding on the dog: 1.8 s in it slides left at 1
// for a second, then stays behind where it is; it always looks at its target.
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class DogCam : public Behaviour {
public:
    Handle<Transform> target;
    bool left = false;

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    Coroutine moves();
};

}  // namespace game
