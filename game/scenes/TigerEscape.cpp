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

HR_REGISTER_TYPE(TigerEscape, [](auto& t) {
    t.field("destinationPoints", &TigerEscape::destinationPoints);
    t.field("count", &TigerEscape::count);
    t.field("nm", &TigerEscape::nm);
    t.field("anim", &TigerEscape::anim);
});

void TigerEscape::Start() {
    count = 0;
    nm = gameObject().GetComponent<NavAgent>();
    anim = clipPlayerOf(gameObject());
    clipSpeed(anim.get(), "Run", 0.7f);
}

void TigerEscape::Update() {
    NavAgent* agent = nm.get();
    if (!agent || !agent->enabled()) return;
    follow(agent, element(*this, destinationPoints, count, "destinationPoints"));
}

void TigerEscape::OnTriggerEnter(Collider& other) {
    GameObject& hit = other.gameObject();
    if (hit.CompareTag("Player") || hit.name() == "Vehicle") {
        if (auto* box = gameObject().GetComponent<BoxCollider>()) box->setEnabled(false);
        if (NavAgent* agent = nm.get()) agent->setEnabled(true);
        playClip(anim.get(), "Run");
    } else if (hit.CompareTag("Destiny")) {
        gameObject().SetActive(false);
    }
}

}  // namespace game
