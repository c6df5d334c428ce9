/*
 * Runs a cut scene as one coroutine. Start only sets the time scale and the shared handle;
 * SartMoving makes the first camera swap and launches Sequence, which walks through cameras 1 to
 * 6. Its waits add up to 62 s, from SartMoving to the call button.
 */
#include "game/scenes/CutScene2.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/SceneSteps.h"

#include "game/Layer.h"

namespace game {

using namespace scenestep;

HR_REGISTER_TYPE(CutScene2, [](auto& t) {
    t.field("FadeinPannel", &CutScene2::FadeinPannel);
    t.field("Cars", &CutScene2::Cars);
    t.field("Cameras", &CutScene2::Cameras);
    t.field("Civilian", &CutScene2::Civilian);
    t.field("DoctorMan", &CutScene2::DoctorMan);
    t.field("PoliceMan", &CutScene2::PoliceMan);
    t.field("CallButton", &CutScene2::CallButton);
    t.op("SartMoving", &CutScene2::SartMoving);
});

Handle<CutScene2> CutScene2::instance;

void CutScene2::Start() {
    Time::setTimeScale(2.0f);
    instance = this;
}

// The spelling is part of the registered op name, so authored events that use it depend on it.
void CutScene2::SartMoving() {
    on(FadeinPannel);
    if (GameObject* first = element(*this, Civilian, 0, "Civilian")) first->SetActive(false);
    camera(*this, Cameras, 0, false);
    camera(*this, Cameras, 1, true);
    StartCoroutine(Sequence());
}

Coroutine CutScene2::Sequence() {
    co_await Seconds(3.0f);
    startMover(element(*this, Cars, 0, "Cars"));
    // The second car starts at 13 s, together with the swap to camera 2; the later swaps come at
    // 17, 35, 42 and 47 s.
    co_await Seconds(10.0f);
    camera(*this, Cameras, 1, false);
    camera(*this, Cameras, 2, true);
    startMover(element(*this, Cars, 1, "Cars"));
    co_await Seconds(4.0f);
    camera(*this, Cameras, 2, false);
    camera(*this, Cameras, 3, true);
    co_await Seconds(18.0f);
    camera(*this, Cameras, 3, false);
    camera(*this, Cameras, 4, true);
    co_await Seconds(7.0f);
    camera(*this, Cameras, 4, false);
    camera(*this, Cameras, 5, true);
    co_await Seconds(5.0f);
    camera(*this, Cameras, 5, false);
    camera(*this, Cameras, 6, true);
    // Civilian 0 was hidden in SartMoving, so just these two run. A missing person is skipped, and
    // one without an Animator still moves.
    for (int i : {1, 2}) {
        if (GameObject* person = element(*this, Civilian, i, "Civilian")) {
            person->SetActive(true);
            startMover(person);
            if (Animator* a = animatorOf(person)) a->Play("Running");
        }
    }
    co_await Seconds(7.0f);
    off(FadeinPannel);
    on(FadeinPannel);  // restarts its fade
    // The last camera of the list goes off and none replaces it. Of the two runners only number 2
    // is hidden; number 1 stays on.
    camera(*this, Cameras, 6, false);
    if (GameObject* runner = element(*this, Civilian, 2, "Civilian")) runner->SetActive(false);
    on(PoliceMan);
    co_await Seconds(5.0f);
    on(DoctorMan);
    co_await Seconds(3.0f);
    on(CallButton);
}

}  // namespace game
