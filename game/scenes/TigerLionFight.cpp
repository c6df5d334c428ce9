/*
 * Times the sounds, cameras and panel of the fight and owns the turn flag that TigerFight reads.
 * Start queues two independent chains, one for sound and one for the cameras; neither waits for
 * the other, so changing a delay in one leaves the other's timing as it was.
 */
#include "game/scenes/TigerLionFight.h"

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

struct TigerLionFightSteps {
    static void describe(TypeBuilder<TigerLionFight>& t) {
        t.field("cam1", &TigerLionFight::cam1);
        t.field("cam2", &TigerLionFight::cam2);
        t.field("cam3", &TigerLionFight::cam3);
        t.field("tigerSound", &TigerLionFight::tigerSound);
        t.field("lionSound", &TigerLionFight::lionSound);
        t.field("audioSource", &TigerLionFight::audioSource);
        t.field("gamePlayMusic", &TigerLionFight::gamePlayMusic);
        t.field("lionDeathSound", &TigerLionFight::lionDeathSound);
        t.op("SoundEffectsDelay", &TigerLionFight::SoundEffectsDelay);
        t.op("DeathSoundDelay", &TigerLionFight::DeathSoundDelay);
        t.op("OnCamera", &TigerLionFight::OnCamera);
        t.op("OnPanel", &TigerLionFight::OnPanel);
        t.op("wait", &TigerLionFight::wait);
    }
};
HR_REGISTER_TYPE(TigerLionFight, [](auto& t) { TigerLionFightSteps::describe(t); });

bool TigerLionFight::secondTurn = false;

void TigerLionFight::Start() {
    Time::setTimeScale(1.0f);
    // A static member outlives the scene's objects, so without this reset a replay would begin on
    // the second turn.
    secondTurn = false;
    play(tigerSound);
    play(lionSound);
    volume(gamePlayMusic.get(), 0.1f);
    Invoke("OnCamera", 13.0f);
    // Queued last but due first, at 10 s against OnCamera's 13 s. DeathSoundDelay follows at 10 +
    // 6 = 16 s.
    Invoke("SoundEffectsDelay", 10.0f);
}
void TigerLionFight::OnDisable() { scenemotion::stopAll(*this); }

void TigerLionFight::SoundEffectsDelay() {
    stop(tigerSound);
    stop(lionSound);
    Invoke("DeathSoundDelay", 6.0f);
}
void TigerLionFight::DeathSoundDelay() { playOnce(audioSource, lionDeathSound); }
void TigerLionFight::OnCamera() {
    off(cam1);
    off(cam2);
    on(cam3);
    // 13 + 2: OnPanel is called at 15 s, before the death cry.
    Invoke("OnPanel", 2.0f);
}
void TigerLionFight::OnPanel() { handover::OnPanel(*this, {.musicFirst = gamePlayMusic.get()}); }
void TigerLionFight::wait() { handover::wait(); }

}  // namespace game
