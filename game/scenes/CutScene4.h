#pragma once
// City cut scene 4, the car crash that opens a City level: as far as the
// crash trigger (Hitcar) reads it. The scene's timed script (cameras, cars,
// police car, call button) comes with the opening scenes; until then this
// publishes `instance` on its first frame and puts the car's normal body
// texture back, as the script does when it starts.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {


class CutScene4 : public Behaviour {
public:
    // The script that ran last; set on its first frame and never cleared.
    static Handle<CutScene4> instance;

    std::vector<Handle<GameObject>> Drivers;  // 0-1
    std::vector<Handle<GameObject>> cars;     // element 2 used
    std::vector<Handle<GameObject>> Cameras;  // 0-4
    Handle<GameObject> DoctorMan;
    Handle<GameObject> PoliceMan;
    Handle<GameObject> CallButton;
    Handle<GameObject> policeManCamera;
    Handle<GameObject> explosionObject;
    Handle<GameObject> smokeObject;
    Handle<AudioSource> crashSound;
    Handle<AudioSource> car1AudioSource;
    Handle<AudioSource> car2AudioSource;
    Handle<AudioSource> policeCarSirenAudioSource;
    Handle<AudioSource> soundsEffectsSource;
    Handle<AudioSource> gameplayMusic;
    AudioClipRef otherCrashSound;
    MaterialPtr carMat;
    TexturePtr normalTexture;
    TexturePtr breakTexture;

    void Start() override;
};

}  // namespace engine
