/*
 * Sets two sound sources at Start and changes them back with one delayed call, found by its
 * registered name. The music ends at volume 1 whatever it was before, since the earlier value is
 * not kept.
 */
#include "game/scenes/JungleCutSceneTwo.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/SceneSteps.h"

#include "game/Layer.h"

namespace game {

struct JungleCutSceneTwoOps {
    static void describe(TypeBuilder<JungleCutSceneTwo>& t) {
        t.field("tigerAggressiveSound", &JungleCutSceneTwo::tigerAggressiveSound);
        t.field("gamePlayMusicOne", &JungleCutSceneTwo::gamePlayMusicOne);
        t.op("DisableSoundEffect", &JungleCutSceneTwo::DisableSoundEffect);
    }
};
HR_REGISTER_TYPE(JungleCutSceneTwo, [](auto& t) { JungleCutSceneTwoOps::describe(t); });

void JungleCutSceneTwo::Start() {
    scenestep::play(tigerAggressiveSound);
    scenestep::volume(gamePlayMusicOne.get(), 0.1f);
    Invoke("DisableSoundEffect", 8.0f);
}

void JungleCutSceneTwo::DisableSoundEffect() {
    // Stopped explicitly, so a clip longer than 8 seconds is cut here.
    scenestep::stop(tigerAggressiveSound);
    scenestep::volume(gamePlayMusicOne.get(), 1.0f);
}

}  // namespace game
