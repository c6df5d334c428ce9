#pragma once
// City opening disaster: a jet flies over and drops four bombs. The jet's
// path event ShootMisile releases them: the bombs are copied 3, 3.5, 4 and
// 4.5 s later, the four explosions 7.5 s later; the scene's own clock opens
// the instruction panel at 17.8 s.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class CameraBomb;

class BombAttackScene : public Behaviour {
public:
    Handle<GameObject> misile;     // template
    Handle<GameObject> explosion;  // template
    Handle<GameObject> cam1;
    Handle<GameObject> cam2;
    Handle<Transform> misilePoint1;
    Handle<Transform> misilePoint2;
    std::vector<Handle<Transform>> explosionPoints;  // four used
    Handle<CameraBomb> cb;
    Handle<GameObject> g;  // the last bomb copied
    Handle<AudioSource> jetSound;
    Handle<AudioSource> soundEffects;
    AudioClipRef bombFalling;
    AudioClipRef blastSound;

    void Start() override;
    void OnDisable() override;
    void ShootMisile();
    void OnPanel();
    void wait();

private:
    void OnCamera();
    void PlusCount();
    void MakeMisile();
    void MakeMisile2();
    void MakeMisile3();
    void MakeMisile4();
    void MakeExplosion();
    GameObject* copy(const Handle<GameObject>& original, const Handle<Transform>& at, const char* what);
    friend struct BombAttackSceneSteps;
};

}  // namespace game
