#pragma once
// A camera snap for cut scenes: the authored event CameraAnim puts the camera
// on this object's pose and makes it a child, so it rides along from then on.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class CameraAnimation : public Behaviour {
public:
    Handle<GameObject> ThisCamera;

    void CameraAnim();
};

}  // namespace game
