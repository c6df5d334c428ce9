#include "game/scenes/CutScene4.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(CutScene4, [](auto& t) {
    t.field("Drivers", &CutScene4::Drivers);
    t.field("cars", &CutScene4::cars);
    t.field("Cameras", &CutScene4::Cameras);
    t.field("DoctorMan", &CutScene4::DoctorMan);
    t.field("PoliceMan", &CutScene4::PoliceMan);
    t.field("CallButton", &CutScene4::CallButton);
    t.field("policeManCamera", &CutScene4::policeManCamera);
    t.field("explosionObject", &CutScene4::explosionObject);
    t.field("smokeObject", &CutScene4::smokeObject);
    t.field("crashSound", &CutScene4::crashSound);
    t.field("car1AudioSource", &CutScene4::car1AudioSource);
    t.field("car2AudioSource", &CutScene4::car2AudioSource);
    t.field("policeCarSirenAudioSource", &CutScene4::policeCarSirenAudioSource);
    t.field("soundsEffectsSource", &CutScene4::soundsEffectsSource);
    t.field("gameplayMusic", &CutScene4::gameplayMusic);
    t.field("otherCrashSound", &CutScene4::otherCrashSound);
    t.field("carMat", &CutScene4::carMat);
    t.field("normalTexture", &CutScene4::normalTexture);
    t.field("breakTexture", &CutScene4::breakTexture);
});

Handle<CutScene4> CutScene4::instance;

void CutScene4::Start() {
    instance = this;
    if (carMat) carMat->setMainTexture(normalTexture);
}

}  // namespace engine
