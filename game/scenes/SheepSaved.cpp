/*
 * Looks up the sheep's navigation agent once at start, then sends it the position of the current
 * destination on each frame, so a moved destination or a changed `count` takes effect at the next
 * Update.
 */
#include "game/scenes/SheepSaved.h"

#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/SceneMotion.h"
#include "packages/nav/NavAgent.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(SheepSaved, [](auto& t) {
    t.field("destinations", &SheepSaved::destinations);
    t.field("nm", &SheepSaved::nm);
    t.field("count", &SheepSaved::count);
});

void SheepSaved::Start() {
    nm = gameObject().GetComponent<NavAgent>();
    count = 0;
}
void SheepSaved::Update() {
    if (Transform* d = scenemotion::element(*this, destinations, count, "destinations"))
        if (NavAgent* agent = nm.get()) agent->SetDestination(d->position());
}

}  // namespace game
