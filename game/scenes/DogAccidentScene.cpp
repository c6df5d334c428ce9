/*
 * Runs a two-shot scene: the car's sound with the first camera, then from 4.5 s the cat's sound
 * with the second. The timer ends there; the rest waits for Complete, which leads to the
 * instruction panel through the shared hand-over.
 */
#include "game/scenes/DogAccidentScene.h"

#include "engine/audio/AudioSource.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/InstructionHandOver.h"
#include "game/scenes/SceneMotion.h"
#include "game/scenes/SceneSteps.h"

#include "game/Layer.h"

namespace game {

using namespace scenestep;

struct DogAccidentSceneSteps {
    static void describe(TypeBuilder<DogAccidentScene>& t) {
        t.field("cam1", &DogAccidentScene::cam1);
        t.field("cam2", &DogAccidentScene::cam2);
        t.field("carAudioSource", &DogAccidentScene::carAudioSource);
        t.field("catAudioSource", &DogAccidentScene::catAudioSource);
        t.op("Complete", &DogAccidentScene::Complete);
        t.op("OnCamera", &DogAccidentScene::OnCamera);
        t.op("OnPanel", &DogAccidentScene::OnPanel);
        t.op("wait", &DogAccidentScene::wait);
    }
};
HR_REGISTER_TYPE(DogAccidentScene, [](auto& t) { DogAccidentSceneSteps::describe(t); });

void DogAccidentScene::Start() {
    play(carAudioSource);
    Invoke("OnCamera", 4.5f);
}
void DogAccidentScene::OnDisable() {
    off(cam2);
    scenemotion::stopAll(*this);
}
void DogAccidentScene::OnCamera() {
    stop(carAudioSource);
    play(catAudioSource);
    off(cam1);
    on(cam2);
}
// Needs to come after OnCamera has run at 4.5 s, since OnCamera starts the cat's sound that this
// stops.
void DogAccidentScene::Complete() {
    stop(catAudioSource);
    // The event can arrive once the scene is switched off; returning here keeps the panel from
    // opening for a scene no longer shown.
    if (!gameObject().activeInHierarchy()) return;
    Invoke("OnPanel", 2.0f);
}
void DogAccidentScene::OnPanel() { handover::OnPanel(*this); }
void DogAccidentScene::wait() { handover::wait(); }

}  // namespace game
