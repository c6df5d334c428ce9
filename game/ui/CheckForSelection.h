#pragma once
// The vehicle scene's set-up by mode: the stunt car screen in Mega Ramp
// mode, the ambulance screen otherwise, and 0.3 seconds on the showcase of
// the screen that shows.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class CheckForSelection : public Behaviour {
public:
    std::vector<Handle<GameObject>> ambulanceThings;
    std::vector<Handle<GameObject>> carsThings;

    void Awake() override;
    void Start() override;
    void forAds();
};

}  // namespace game
