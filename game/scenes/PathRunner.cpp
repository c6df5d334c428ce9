/*
 * Steers an agent to the current path point, sent anew each frame so that a changed count or a
 * moved point takes effect.
 */
#include "game/scenes/PathRunner.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/scenes/SceneMotion.h"
#include "packages/nav/NavAgent.h"

#include "game/Layer.h"

namespace game {

using namespace scenemotion;

void PathRunner::startPath() {
    count = 0;
    nm = gameObject().GetComponent<NavAgent>();
    anim = clipPlayerOf(gameObject());
}

void PathRunner::Update() {
    NavAgent* agent = nm.get();
    // Leaving here also keeps a stopped animal from logging a missing point.
    if (!agent || !agent->enabled()) return;
    follow(agent, element(*this, destinationPoints, count, "destinationPoints"));
}

}  // namespace game
