#include "game/scenes/GoToDestination2.h"

#include "engine/core/Transform.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/InstructionHandOver.h"
#include "game/scenes/SceneMotion.h"
#include "packages/nav/NavAgent.h"

#include "game/Layer.h"

namespace game {

using namespace scenemotion;

HR_REGISTER_TYPE(GoToDestination2, [](auto& t) {
    t.field("destinationPoints", &GoToDestination2::destinationPoints);
    t.field("count", &GoToDestination2::count);
    t.field("nm", &GoToDestination2::nm);
    t.field("anim", &GoToDestination2::anim);
});

void GoToDestination2::Start() {
    count = 0;
    nm = gameObject().GetComponent<NavAgent>();
    anim = clipPlayerOf(gameObject());
    StartCoroutine(dies(), "dies");
}

Coroutine GoToDestination2::dies() {
    co_await Seconds(2.5f);
    playClip(anim.get(), "Death");
    if (NavAgent* agent = nm.get()) agent->setEnabled(false);
    co_await Seconds(1.7f);
    handover::wait({.instructionSound = false});
}

void GoToDestination2::Update() {
    NavAgent* agent = nm.get();
    if (!agent || !agent->enabled()) return;
    follow(agent, element(*this, destinationPoints, count, "destinationPoints"));
}

}  // namespace game
