/*
 * Switches the sheep's clips on request: Drinking also pauses its waypoint mover, while PlayRun
 * leaves the mover alone. Start fills in only the handles that were not wired.
 */
#include "game/scenes/SheepThings.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/SceneMotion.h"
#include "packages/waypoints/WaypointMover.h"

#include "game/Layer.h"

namespace game {

using namespace scenemotion;

HR_REGISTER_TYPE(SheepThings, [](auto& t) {
    t.field("sm", &SheepThings::sm);
    t.field("anim", &SheepThings::anim);
    t.op("Drinking", &SheepThings::Drinking);
    t.op("PlayRun", &SheepThings::PlayRun);
});

void SheepThings::Start() {
    if (!sm) sm = moverOf(gameObject());
    if (!anim) anim = gameObject().GetComponent<Animation>();
}
void SheepThings::Drinking() {
    pauseMover(sm.get());
    playClip(anim.get(), "Eat");
}
void SheepThings::PlayRun() {
    // Looked up again here so that a call arriving before Start still finds the animation.
    if (!anim) anim = gameObject().GetComponent<Animation>();
    playClip(anim.get(), "Run");
}

}  // namespace game
