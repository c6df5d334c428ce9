/*
 * Keeps the barking going for up to 20 s and passes the ending to the shared hand-over. The two
 * are separate: the timer only ends the sound, and the panel waits for an OnPanel call from
 * outside. Disabling the scene ends both.
 */
#include "game/scenes/DogAttackScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/InstructionHandOver.h"
#include "game/scenes/SceneSteps.h"

#include "game/Layer.h"

namespace game {

using namespace scenestep;

struct DogAttackSceneSteps {
    static void describe(TypeBuilder<DogAttackScene>& t) {
        t.field("cam", &DogAttackScene::cam);
        t.field("dogBarkingSource", &DogAttackScene::dogBarkingSource);
        t.op("DogStop", &DogAttackScene::DogStop);
        t.op("OnPanel", &DogAttackScene::OnPanel);
        t.op("wait", &DogAttackScene::wait);
    }
};
HR_REGISTER_TYPE(DogAttackScene, [](auto& t) { DogAttackSceneSteps::describe(t); });

void DogAttackScene::Start() {
    play(dogBarkingSource);
    Invoke("DogStop", 20.0f);
}
void DogAttackScene::OnDisable() {
    off(cam);
    stop(dogBarkingSource);
    // A pending "wait" would open the instruction panel again after a skip,
    // over the level in play.
    CancelInvoke();
}
// The volume goes to zero as well as the sound stopping, so playing the source again stays silent
// until its volume is raised.
void DogAttackScene::DogStop() {
    stop(dogBarkingSource);
    volume(dogBarkingSource.get(), 0.0f);
}
void DogAttackScene::OnPanel() { handover::OnPanel(*this); }
void DogAttackScene::wait() { handover::wait(); }

}  // namespace game
