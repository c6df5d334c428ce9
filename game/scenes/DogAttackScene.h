#pragma once
// Jungle opening scene: a dog chases and attacks. The barking stops after
// 20 s whatever happens; the authored OnPanel event (the dog's attack)
// starts the ending.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class DogAttackScene : public Behaviour {
public:
    Handle<GameObject> cam;
    Handle<AudioSource> dogBarkingSource;

    void Start() override;
    void OnDisable() override;
    void OnPanel();
    void wait();

private:
    void DogStop();
    friend struct DogAttackSceneSteps;
};

}  // namespace game
