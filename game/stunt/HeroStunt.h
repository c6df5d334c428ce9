#pragma once
// The hero show of a stunt car: over a jump marked by a zone tagged
// "HeroStunt" the robot figure riding the car rises out of it, does its
// magic and sinks back; a zone tagged "RespawnPosition" becomes the place
// the car respawns at. Each zone works once (it is retagged "Untagged").
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class HeroStunt : public Behaviour {
public:
    static constexpr float kRiseSpeed = 3.0f;  // units per second
    static constexpr float kNear = 0.1f;

    Handle<GameObject> hero;  // the robot figure, with an animator
    Handle<Transform> startPos;
    Handle<Transform> targetPos;
    bool up = false;
    bool down = false;

    void OnTriggerEnter(Collider& other) override;
    void Update() override;
    // Ends the show where it is (the goal does it).
    void StopShow();

private:
    Coroutine show();
};

}  // namespace game
