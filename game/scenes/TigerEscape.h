#pragma once
// A tiger that runs away when the hero or the ambulance comes near: it runs
// for its point and goes when it reaches a "Destiny" trigger there.
#include <vector>

#include "engine/core/Component.h"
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

class TigerEscape : public Behaviour {
public:
    std::vector<Handle<Transform>> destinationPoints;
    int count = 0;
    Handle<NavAgent> nm;
    Handle<Animation> anim;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
