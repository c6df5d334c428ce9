/*
 * Gives the agent its target's current position every frame, so a moving target is followed
 * without any event.
 */
#include "game/scenes/FollowDestiny.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/SceneMotion.h"
#include "packages/nav/NavAgent.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(FollowDestiny, [](auto& t) {
    t.field("destiny", &FollowDestiny::destiny);
    t.field("nm", &FollowDestiny::nm);
});

void FollowDestiny::Start() {
    if (!nm) nm = gameObject().GetComponent<NavAgent>();
    scenemotion::need(*this, destiny.get(), "destiny");
}
void FollowDestiny::Update() {
    // Both handles are tested every frame; with either one empty, no new goal is given.
    if (NavAgent* agent = nm.get(); agent && destiny) agent->SetDestination(destiny->position());
}

}  // namespace game
