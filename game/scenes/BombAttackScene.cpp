/*
 * Runs two independent chains of delayed calls. The camera chain begins in Start: cameras swap at
 * 4 s, PlusCount runs at 17 s and the panel opens at 17.3 s. The bomb chain begins when
 * ShootMisile is called, and each step makes one bomb and schedules the next until MakeExplosion.
 * The chains meet only in the CameraBomb behind cb, whose count is raised by one and whose targets
 * list is given the last bomb by the other.
 */
#include "game/scenes/BombAttackScene.h"

#include "engine/audio/AudioSource.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/CameraBomb.h"
#include "game/scenes/InstructionHandOver.h"
#include "game/scenes/SceneMotion.h"
#include "game/scenes/SceneSteps.h"

#include "game/Layer.h"

namespace game {

using namespace scenestep;

// Private steps are registered through this friend struct. Invoke uses the same names, so a
// renamed step needs both strings changed.
struct BombAttackSceneSteps {
    static void describe(TypeBuilder<BombAttackScene>& t) {
        t.field("misile", &BombAttackScene::misile);
        t.field("explosion", &BombAttackScene::explosion);
        t.field("cam1", &BombAttackScene::cam1);
        t.field("cam2", &BombAttackScene::cam2);
        t.field("misilePoint1", &BombAttackScene::misilePoint1);
        t.field("misilePoint2", &BombAttackScene::misilePoint2);
        t.field("explosionPoints", &BombAttackScene::explosionPoints);
        t.field("cb", &BombAttackScene::cb);
        t.field("g", &BombAttackScene::g);
        t.field("jetSound", &BombAttackScene::jetSound);
        t.field("soundEffects", &BombAttackScene::soundEffects);
        t.field("bombFalling", &BombAttackScene::bombFalling);
        t.field("blastSound", &BombAttackScene::blastSound);
        t.op("ShootMisile", &BombAttackScene::ShootMisile);
        t.op("OnCamera", &BombAttackScene::OnCamera);
        t.op("PlusCount", &BombAttackScene::PlusCount);
        t.op("MakeMisile", &BombAttackScene::MakeMisile);
        t.op("MakeMisile2", &BombAttackScene::MakeMisile2);
        t.op("MakeMisile3", &BombAttackScene::MakeMisile3);
        t.op("MakeMisile4", &BombAttackScene::MakeMisile4);
        t.op("MakeExplosion", &BombAttackScene::MakeExplosion);
        t.op("OnPanel", &BombAttackScene::OnPanel);
        t.op("wait", &BombAttackScene::wait);
    }
};
HR_REGISTER_TYPE(BombAttackScene, [](auto& t) { BombAttackSceneSteps::describe(t); });

void BombAttackScene::Start() {
    play(jetSound);
    Invoke("OnCamera", 4.0f);
}
void BombAttackScene::OnDisable() { scenemotion::stopAll(*this); }

void BombAttackScene::OnCamera() {
    off(cam1);
    on(cam2);
    Invoke("PlusCount", 13.0f);
}
void BombAttackScene::PlusCount() {
    stop(jetSound);
    // CameraBomb raises count once by itself, so with this raise it goes from 0 to 2. Its Start
    // resets count to 0, so a raise made before that would be lost. A missing cb does not hold up
    // the panel.
    if (CameraBomb* c = cb.get())
        ++c->count;
    else
        scenemotion::need(*this, nullptr, "cb");
    Invoke("OnPanel", 0.3f);
}
void BombAttackScene::OnPanel() { handover::OnPanel(*this); }
void BombAttackScene::wait() { handover::wait(); }

void BombAttackScene::ShootMisile() {
    // The bombs are not scheduled when the event reaches an inactive scene.
    if (!gameObject().activeInHierarchy()) return;
    Invoke("MakeMisile", 3.0f);
}

// Places a copy of the template at the point's position and rotation. If either handle is empty,
// both are passed to need and null is returned, so callers must accept a null bomb.
GameObject* BombAttackScene::copy(const Handle<GameObject>& original, const Handle<Transform>& at, const char* what) {
    if (!original || !at) {
        scenemotion::need(*this, original.get(), what);
        scenemotion::need(*this, at.get(), "a drop point");
        return nullptr;
    }
    return &Instantiate(*original, at->position(), at->rotation());
}

void BombAttackScene::MakeMisile() {
    playOnce(soundEffects, bombFalling);
    // This first bomb is not kept in g; the three later steps each overwrite g with their own
    // copy. The bombs alternate between the points: 1, 2, 1, 2.
    copy(misile, misilePoint1, "misile");
    Invoke("MakeMisile2", 0.5f);
}
void BombAttackScene::MakeMisile2() {
    g = copy(misile, misilePoint2, "misile");
    Invoke("MakeMisile3", 0.5f);
}
void BombAttackScene::MakeMisile3() {
    g = copy(misile, misilePoint1, "misile");
    Invoke("MakeMisile4", 0.5f);
}
void BombAttackScene::MakeMisile4() {
    g = copy(misile, misilePoint2, "misile");
    // The camera follows the last bomb down.
    if (CameraBomb* c = cb.get(); c && g) {
        // Grows a short list so that index 1 exists; a longer list keeps its other entries. With
        // an empty list, entry 0 is created too but stays unset.
        if (c->targets.size() < 2) c->targets.resize(2);
        c->targets[1] = &g->transform();
    }
    Invoke("MakeExplosion", 3.0f);
}
void BombAttackScene::MakeExplosion() {
    playOnce(soundEffects, blastSound);
    // A point for which element gives null is skipped and the remaining explosions are still made.
    for (int i = 0; i < 4; ++i)
        if (Transform* p = scenemotion::element(*this, explosionPoints, i, "explosionPoints"))
            copy(explosion, p, "explosion");
}

}  // namespace game
