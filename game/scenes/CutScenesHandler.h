#pragma once
// The cut scene showcase: copies its cut scene templates into the scene one
// after another, in a loop. Each template carries a NextCutScene that asks
// for the next one when its time is up; the showcase destroys the copy that
// has played and brings in the next.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class CutScenesHandler : public Behaviour {
public:
    std::vector<Handle<GameObject>> cutScenes;  // templates
    Handle<GameObject> currentScene;            // the copy in the scene, or none
    int cutSceneCounter = 0;                    // the template to copy next

    void OnEnable() override;
    void OnDisable() override;
    void InstantiateCutScenes();
};

// In a showcase template: how long the cut scene plays before the showcase
// moves on ("LoadNext").
class NextCutScene : public Behaviour {
public:
    float seconds = 10.0f;

    void Start() override;
    void OnDestroy() override;

private:
    void LoadNext();
    friend struct NextCutSceneOps;
};

}  // namespace game
