#pragma once
// The stuck sheep: its path's Drinking event stops it to drink ("Eat");
// PlayRun (from SheepStuck) plays "Run" where it stands.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animation;
}  // namespace engine
namespace packages {
class WaypointMover;
}  // namespace packages
#include "game/Layer.h"

namespace game {

class SheepThings : public Behaviour {
public:
    Handle<WaypointMover> sm;
    Handle<Animation> anim;

    void Start() override;
    void Drinking();
    void PlayRun();
};

}  // namespace game
