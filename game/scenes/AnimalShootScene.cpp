/*
 * Plays the shooting as a chain of delayed steps, each scheduling the next by name, from the shot
 * through the animal's death to the shared instruction hand-over.
 */
#include "game/scenes/AnimalShootScene.h"

#include "engine/audio/AudioSource.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/InstructionHandOver.h"
#include "game/scenes/SceneMotion.h"
#include "game/scenes/SceneSteps.h"

#include "game/Layer.h"

namespace game {

using namespace scenestep;

// PlayMuzzle and PlayDeath are private, so their addresses are taken inside this friend struct and
// not in the registration lambda.
struct AnimalShootSceneSteps {
    static void describe(TypeBuilder<AnimalShootScene>& t) {
        t.field("muzzleFlashParticles", &AnimalShootScene::muzzleFlashParticles);
        t.field("bloodParticles", &AnimalShootScene::bloodParticles);
        t.field("blood", &AnimalShootScene::blood);
        t.field("animalAnim", &AnimalShootScene::animalAnim);
        t.field("audioSource", &AnimalShootScene::audioSource);
        t.field("bulletClip", &AnimalShootScene::bulletClip);
        t.op("PlayMuzzle", &AnimalShootScene::PlayMuzzle);
        t.op("PlayDeath", &AnimalShootScene::PlayDeath);
        t.op("OnPanel", &AnimalShootScene::OnPanel);
        t.op("wait", &AnimalShootScene::wait);
    }
};
HR_REGISTER_TYPE(AnimalShootScene, [](auto& t) { AnimalShootSceneSteps::describe(t); });

void AnimalShootScene::Start() {
    scenemotion::need(*this, animalAnim.get(), "animalAnim");
    // The speed is set for "Trot" by name, apart from the "Death" clip played later.
    scenemotion::clipSpeed(animalAnim.get(), "Trot", 0.5f);
    Invoke("PlayMuzzle", 8.5f);
}
void AnimalShootScene::OnDisable() { scenemotion::stopAll(*this); }
void AnimalShootScene::PlayMuzzle() {
    on(muzzleFlashParticles);
    playOnce(audioSource, bulletClip);
    Invoke("PlayDeath", 4.8f);
}
void AnimalShootScene::PlayDeath() {
    scenemotion::playClip(animalAnim.get(), "Death");
    on(bloodParticles);
    on(blood);
    // OnPanel is due 13.8 s after Start: 8.5 + 4.8 + 0.5.
    Invoke("OnPanel", 0.5f);
}
void AnimalShootScene::OnPanel() { handover::OnPanel(*this); }
// Registered by name like the timed steps, though no step in this class schedules it.
void AnimalShootScene::wait() { handover::wait(); }

}  // namespace game
