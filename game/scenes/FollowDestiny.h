#pragma once
// An animal that follows something: each frame its agent heads for `destiny`.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}  // namespace engine
namespace packages {
class NavAgent;
}  // namespace packages
#include "game/Layer.h"

namespace game {

class FollowDestiny : public Behaviour {
public:
    Handle<Transform> destiny;
    Handle<NavAgent> nm;

    void Start() override;
    void Update() override;
};

}  // namespace game
