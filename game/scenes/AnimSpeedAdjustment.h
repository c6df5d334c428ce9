#pragma once
// Sets the playback speed of one clip of its character on the first frame.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animation;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class AnimSpeedAdjustment : public Behaviour {
public:
    std::string animName;
    float animSpeed = 1.0f;
    Handle<Animation> anim;

    void Start() override;
};

}  // namespace game
