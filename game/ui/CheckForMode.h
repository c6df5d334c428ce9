#pragma once
// The play scene's set-up by mode. In Mega Ramp mode it switches on the stunt
// objects (the stunt level controller among them), the pause button and the
// countdown, and the stunt sky; in City and Jungle mode it enables the rescue
// level controller, which then starts the level, switches on the rescue
// objects and the city, and the rescue sky.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"

namespace engine {
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class GameManager;

class CheckForMode : public Behaviour {
public:
    static Handle<CheckForMode> instance;  // set on creation

    Handle<GameManager> managerScript;  // the rescue level controller, created disabled
    Handle<GameObject> pauseBt;
    Handle<GameObject> timer;
    std::vector<Handle<GameObject>> megaRampThings;  // only in Mega Ramp mode
    std::vector<Handle<GameObject>> cityJungle;      // only in City and Jungle mode
    Handle<GameObject> city;                         // the city environment
    MaterialPtr stuntSky;
    MaterialPtr rescueSky;

    void Awake() override;
    void Start() override;

private:
    void setSky(const MaterialPtr& sky, const char* fieldName);
};

}  // namespace game
