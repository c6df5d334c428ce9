#pragma once
// A rescued sheep walking home: each frame its agent heads for element
// `count` of `destinations`.
#include <vector>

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

class SheepSaved : public Behaviour {
public:
    std::vector<Handle<Transform>> destinations;  // at least one
    Handle<NavAgent> nm;
    int count = 0;

    void Start() override;
    void Update() override;
};

}  // namespace game
