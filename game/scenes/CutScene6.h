#pragma once
// City cut scene 6: no accident to show; the skip button goes, and after
// 3 seconds the level's instruction panel opens with its ads. It leaves the
// time scale alone.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class CutScene6 : public Behaviour {
public:
    Handle<GameObject> skipBt;

    void Start() override;
    void wait();

private:
    void OnInstruction();
    friend struct CutScene6Steps;
};

}  // namespace game
