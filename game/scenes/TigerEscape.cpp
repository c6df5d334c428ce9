/*
 * Sets a tiger running when the right object touches its trigger and hides it at the end of its
 * way. The path set-up, the agent and the registered fields come from PathRunner, and Start calls
 * startPath before it slows the "Run" clip to 0.7.
 */
#include "game/scenes/TigerEscape.h"

#include "engine/core/Transform.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/SceneMotion.h"
#include "packages/nav/NavAgent.h"

#include "game/Layer.h"

namespace game {

using namespace scenemotion;

HR_REGISTER_TYPE(TigerEscape, [](auto& t) { PathRunner::describePath(t); });

void TigerEscape::Start() {
    startPath();
    clipSpeed(anim.get(), "Run", 0.7f);
}

void TigerEscape::OnTriggerEnter(Collider& other) {
    GameObject& hit = other.gameObject();
    if (hit.CompareTag("Player") || hit.name() == "Vehicle") {
        // With its box off, the tiger isn't set off a second time through this collider.
        if (auto* box = gameObject().GetComponent<BoxCollider>()) box->setEnabled(false);
        if (NavAgent* agent = nm.get()) agent->setEnabled(true);
        playClip(anim.get(), "Run");
    } else if (hit.CompareTag("Destiny")) {
        gameObject().SetActive(false);
    }
}

}  // namespace game
