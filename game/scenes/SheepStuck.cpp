/*
 * Runs a short timed scene in which a StartDoing call moves a sheep, drops it and brings up the
 * panel. The steps from StartDoing to OnPanel are linked by Invoke, and the `forward` flag ties
 * them to Update, which moves the sheep while the flag is set.
 */
#include "game/scenes/SheepStuck.h"

#include "engine/audio/AudioSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/InstructionHandOver.h"
#include "game/scenes/SceneMotion.h"
#include "game/scenes/SceneSteps.h"
#include "game/scenes/SheepThings.h"

#include "game/Layer.h"

namespace game {

using namespace scenestep;

// Being a friend, it can register the private steps ForwardTrue and ForwardFalse, which Invoke
// calls by name.
struct SheepStuckSteps {
    static void describe(TypeBuilder<SheepStuck>& t) {
        t.field("sheep", &SheepStuck::sheep);
        t.field("forward", &SheepStuck::forward);
        t.field("sheepSound", &SheepStuck::sheepSound);
        t.field("gamePlayMusic", &SheepStuck::gamePlayMusic);
        t.op("StartDoing", &SheepStuck::StartDoing);
        t.op("ForwardTrue", &SheepStuck::ForwardTrue);
        t.op("ForwardFalse", &SheepStuck::ForwardFalse);
        t.op("OnPanel", &SheepStuck::OnPanel);
        t.op("wait", &SheepStuck::wait);
    }
};
HR_REGISTER_TYPE(SheepStuck, [](auto& t) { SheepStuckSteps::describe(t); });

void SheepStuck::Start() {
    play(sheepSound);
    volume(gamePlayMusic.get(), 0.2f);
}
void SheepStuck::Update() {
    if (forward && sheep) scenemotion::move(*sheep, scenemotion::kForward, 1.5f);
}
void SheepStuck::OnDisable() { scenemotion::stopAll(*this); }
void SheepStuck::StartDoing() { Invoke("ForwardTrue", 2.0f); }
void SheepStuck::ForwardTrue() {
    forward = true;
    // Counted from StartDoing, the walk lasts from 2.0 s to 2.5 s and OnPanel is called at 4.5 s.
    Invoke("ForwardFalse", 0.5f);
}
void SheepStuck::ForwardFalse() {
    forward = false;
    if (Transform* s = sheep.get()) {
        // The sheep settles upright: its tilt is read off the quaternion's
        // x and z as if they were degrees, as the scene was tuned.
        const glm::quat q = s->localRotation();
        // Components of a unit quaternion lie between -1 and 1, so at most 1 degree of tilt is
        // left: a sheep turned 90 degrees about x has q.x of about 0.71 and ends at 0.71 degrees.
        // The heading becomes 0.
        s->setLocalEulerAngles({q.x, 0.0f, q.z});
        s->setPosition(s->position() - glm::vec3(0.0f, 0.8f, 0.0f));
        if (auto* things = s->gameObject().GetComponent<SheepThings>()) things->PlayRun();
    } else {
        // Without a sheep the sound and panel steps below still run.
        scenemotion::need(*this, nullptr, "sheep");
    }
    stop(sheepSound);
    volume(gamePlayMusic.get(), 1.0f);
    Invoke("OnPanel", 2.0f);
}
void SheepStuck::OnPanel() { handover::OnPanel(*this); }
void SheepStuck::wait() { handover::wait(); }

}  // namespace game
