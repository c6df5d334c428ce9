/*
 * Schedules two independent steps from Start, the camera swap at 4 s and the end of the elephant
 * sound at 12 s, when the music returns to full volume. The panel does not depend on either of
 * them: it opens 2 s after Complete, whenever that is called.
 */
#include "game/scenes/CrocoAccidentScene.h"

#include "engine/audio/AudioSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/InstructionHandOver.h"
#include "game/scenes/SceneMotion.h"
#include "game/scenes/SceneSteps.h"

#include "game/Layer.h"

namespace game {

using namespace scenestep;

// Being a friend, this struct can register the private steps under the names that Invoke uses.
struct CrocoAccidentSceneSteps {
    static void describe(TypeBuilder<CrocoAccidentScene>& t) {
        t.field("cam1", &CrocoAccidentScene::cam1);
        t.field("cam2", &CrocoAccidentScene::cam2);
        t.field("elephantSound", &CrocoAccidentScene::elephantSound);
        t.field("gamePlayMusic", &CrocoAccidentScene::gamePlayMusic);
        t.op("Complete", &CrocoAccidentScene::Complete);
        t.op("OnCamera", &CrocoAccidentScene::OnCamera);
        t.op("ElephantSoundDelay", &CrocoAccidentScene::ElephantSoundDelay);
        t.op("OnPanel", &CrocoAccidentScene::OnPanel);
        t.op("wait", &CrocoAccidentScene::wait);
    }
};
HR_REGISTER_TYPE(CrocoAccidentScene, [](auto& t) { CrocoAccidentSceneSteps::describe(t); });

void CrocoAccidentScene::Start() {
    // Other cut scenes set the time scale to 2, so this one sets its own value instead of relying
    // on what was left.
    Time::setTimeScale(1.0f);
    volume(gamePlayMusic.get(), 0.2f);
    play(elephantSound);
    Invoke("OnCamera", 4.0f);
    Invoke("ElephantSoundDelay", 12.0f);
}
void CrocoAccidentScene::OnDisable() {
    off(cam2);
    scenemotion::stopAll(*this);
}
void CrocoAccidentScene::OnCamera() {
    off(cam1);
    on(cam2);
}
void CrocoAccidentScene::ElephantSoundDelay() {
    stop(elephantSound);
    volume(gamePlayMusic.get(), 1.0f);
}
void CrocoAccidentScene::Complete() {
    // An inactive scene ignores the event and schedules no panel.
    if (!gameObject().activeInHierarchy()) return;
    Invoke("OnPanel", 2.0f);
}
void CrocoAccidentScene::OnPanel() { handover::OnPanel(*this); }
void CrocoAccidentScene::wait() { handover::wait(); }

}  // namespace game
