/*
 * Runs a path through PathRunner while one coroutine times the fall and then the panel, which
 * comes 2.5 + 1.7 = 4.2 s after Start.
 */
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

HR_REGISTER_TYPE(GoToDestination2, [](auto& t) { PathRunner::describePath(t); });

void GoToDestination2::Start() {
    startPath();
    StartCoroutine(dies(), "dies");
}

Coroutine GoToDestination2::dies() {
    co_await Seconds(2.5f);
    playClip(anim.get(), "Death");
    if (NavAgent* agent = nm.get()) agent->setEnabled(false);
    co_await Seconds(1.7f);
    // Calls the panel half directly, so the ad half and its delay are skipped and no "wait"
    // operation has to be registered.
    handover::wait({.instructionSound = false});
}

}  // namespace game
