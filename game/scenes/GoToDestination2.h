#pragma once
// An animal that walks its path and dies: 2.5 s in it falls ("Death") and
// stops; 1.7 s later the instruction panel opens, with no ads and no
// spoken instruction.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"

namespace engine {
class Animation;
class Transform;
}  // namespace engine
namespace packages {
class NavAgent;
}  // namespace packages
#include "game/Layer.h"

namespace game {

class GoToDestination2 : public Behaviour {
public:
    std::vector<Handle<Transform>> destinationPoints;
    int count = 0;
    Handle<NavAgent> nm;
    Handle<Animation> anim;

    void Start() override;
    void Update() override;

private:
    Coroutine dies();
};

}  // namespace game
