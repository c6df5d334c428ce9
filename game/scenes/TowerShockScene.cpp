/*
 * Plays a fall from a tower as a chain of named Invoke calls. Start queues the shock sound and the
 * sparks; from OnParticles the falling sound branches off, while WorkerAnim, Worker2, Worker3 and
 * OnPanel follow one another. The steps that use `workerAnim` check it for null, so the chain
 * reaches the panel without it.
 */
#include "game/scenes/TowerShockScene.h"

#include "engine/audio/AudioSource.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/InstructionHandOver.h"
#include "game/scenes/SceneMotion.h"
#include "game/scenes/SceneSteps.h"

#include "game/Layer.h"

namespace game {

using namespace scenestep;

struct TowerShockSceneSteps {
    static void describe(TypeBuilder<TowerShockScene>& t) {
        t.field("workerAnim", &TowerShockScene::workerAnim);
        t.field("sparkParticles", &TowerShockScene::sparkParticles);
        t.field("worker1", &TowerShockScene::worker1);
        t.field("worker2", &TowerShockScene::worker2);
        t.field("audioSource", &TowerShockScene::audioSource);
        t.field("manFallingClip", &TowerShockScene::manFallingClip);
        t.field("shockClip", &TowerShockScene::shockClip);
        t.op("ShockSounds", &TowerShockScene::ShockSounds);
        t.op("OnParticles", &TowerShockScene::OnParticles);
        t.op("ManFallingSounds", &TowerShockScene::ManFallingSounds);
        t.op("WorkerAnim", &TowerShockScene::WorkerAnim);
        t.op("Worker2", &TowerShockScene::Worker2);
        t.op("Worker3", &TowerShockScene::Worker3);
        t.op("OnPanel", &TowerShockScene::OnPanel);
        t.op("wait", &TowerShockScene::wait);
    }
};
HR_REGISTER_TYPE(TowerShockScene, [](auto& t) { TowerShockSceneSteps::describe(t); });

void TowerShockScene::Start() {
    Time::setTimeScale(1.0f);
    Invoke("ShockSounds", 8.0f);
    Invoke("OnParticles", 9.0f);
}
void TowerShockScene::OnDisable() { scenemotion::stopAll(*this); }

void TowerShockScene::ShockSounds() { playOnce(audioSource, shockClip); }
void TowerShockScene::OnParticles() {
    // Asks for elements 0 and 1 whatever the vector's size; the null check skips one that can't be
    // had.
    for (int i = 0; i < 2; ++i)
        if (GameObject* s = element(*this, sparkParticles, i, "sparkParticles")) s->SetActive(true);
    // Both delays count from 9 s: the falling sound plays at 9.15 s, just before the fall at 9.175
    // s.
    Invoke("ManFallingSounds", 0.15f);
    Invoke("WorkerAnim", 0.175f);
}
void TowerShockScene::ManFallingSounds() { playOnce(audioSource, manFallingClip); }
void TowerShockScene::WorkerAnim() {
    Animator* a = workerAnim.get();
    scenemotion::need(*this, a, "workerAnim");
    if (!a) {
        // Queued with the same delay as on the normal way out, so a missing animator doesn't shift
        // the later steps.
        Invoke("Worker2", 0.36f);
        return;
    }
    a->SetBool("Fall", true);
    Transform& worker = a->transform();
    worker.setPosition(worker.position() + glm::vec3(0.0f, 0.0f, -2.1f));
    // A worker that already has a body keeps it and gets no second one.
    if (!a->gameObject().GetComponent<Rigidbody>()) a->gameObject().AddComponent<Rigidbody>();
    Invoke("Worker2", 0.36f);
}
void TowerShockScene::Worker2() {
    if (Animator* a = workerAnim.get()) {
        // Turned head over heels: the quaternion's components read as
        // degrees, as the scene was tuned.
        const glm::quat q = a->transform().rotation();
        // Each component lies between -1 and 1, so x comes out between 179 and 181 degrees and y
        // and z within 1 degree of 0, whichever way the worker faced.
        a->transform().setEulerAngles({q.x + 180.0f, q.y, q.z});
    }
    Invoke("Worker3", 1.7f);
}
// Runs at 9.175 + 0.36 + 1.7 = 11.235 s and swaps the object `worker1` for `worker2`; the method
// Worker2 touches neither of them. OnPanel is called at 12.235 s.
void TowerShockScene::Worker3() {
    if (Animator* a = workerAnim.get()) a->SetBool("Fall", false);
    off(worker1);
    on(worker2);
    Invoke("OnPanel", 1.0f);
}
void TowerShockScene::OnPanel() { handover::OnPanel(*this); }
void TowerShockScene::wait() { handover::wait(); }

}  // namespace game
