/*
 * Plays a timed sequence in which each step schedules the next by name through Invoke. Start runs
 * the car sound, OnCamera at 3 s stops it and swaps cam1 for cam2, and the cry follows 8 s later.
 * That chain ends there: the panel is reached by a separate path, from Complete through a 2 s
 * delay to OnPanel.
 */
#include "game/scenes/BearAccidentScene.h"

#include "engine/audio/AudioSource.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/InstructionHandOver.h"
#include "game/scenes/SceneMotion.h"
#include "game/scenes/SceneSteps.h"

#include "game/Layer.h"

namespace game {

using namespace scenestep;

// A friend of the scene, because OnCamera and BearDeathSound are private. The op names here match
// the strings given to Invoke, so rename both together.
struct BearAccidentSceneSteps {
    static void describe(TypeBuilder<BearAccidentScene>& t) {
        t.field("cam1", &BearAccidentScene::cam1);
        t.field("cam2", &BearAccidentScene::cam2);
        t.field("carSource", &BearAccidentScene::carSource);
        t.field("audioSource", &BearAccidentScene::audioSource);
        t.field("bearDeath", &BearAccidentScene::bearDeath);
        t.op("Complete", &BearAccidentScene::Complete);
        t.op("OnCamera", &BearAccidentScene::OnCamera);
        t.op("BearDeathSound", &BearAccidentScene::BearDeathSound);
        t.op("OnPanel", &BearAccidentScene::OnPanel);
        t.op("wait", &BearAccidentScene::wait);
    }
};
HR_REGISTER_TYPE(BearAccidentScene, [](auto& t) { BearAccidentSceneSteps::describe(t); });

void BearAccidentScene::Start() {
    play(carSource);
    Invoke("OnCamera", 3.0f);
}
void BearAccidentScene::OnDisable() {
    off(cam2);
    scenemotion::stopAll(*this);
}
void BearAccidentScene::OnCamera() {
    stop(carSource);
    off(cam1);
    on(cam2);
    Invoke("BearDeathSound", 8.0f);
}
void BearAccidentScene::BearDeathSound() { playOnce(audioSource, bearDeath); }
void BearAccidentScene::Complete() {
    // A Complete that arrives while the scene is inactive is dropped, so no panel gets scheduled.
    if (!gameObject().activeInHierarchy()) return;
    Invoke("OnPanel", 2.0f);
}
void BearAccidentScene::OnPanel() { handover::OnPanel(*this); }
void BearAccidentScene::wait() { handover::wait(); }

}  // namespace game
