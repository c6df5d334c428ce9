/*
 * Runs the robot's show in two cooperating parts: the show() coroutine keeps the timing and the
 * animator's "Magic" flag, while Update moves the figure as long as `up` or `down` is set. The
 * trigger starts both, and it also hands respawn zones to the StuntGameManager.
 */
#include "game/stunt/HeroStunt.h"

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/stunt/StuntGameManager.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(HeroStunt, [](auto& t) {
    t.field("hero", &HeroStunt::hero);
    t.field("startPos", &HeroStunt::startPos);
    t.field("targetPos", &HeroStunt::targetPos);
    t.field("up", &HeroStunt::up);
    t.field("down", &HeroStunt::down);
});

namespace {
constexpr const char* kShow = "HeroShow";

void setMagic(GameObject* hero, bool on) {
    if (Animator* animator = hero ? hero->GetComponent<Animator>() : nullptr) animator->SetBool("Magic", on);
}
}  // namespace

void HeroStunt::OnTriggerEnter(Collider& other) {
    GameObject& zone = other.gameObject();
    if (zone.CompareTag("HeroStunt")) {
        zone.setTag("Untagged");
        if (GameObject* figure = hero.get()) figure->SetActive(true);
        up = true;
        StartCoroutine(show(), kShow);
    } else if (zone.CompareTag("RespawnPosition")) {
        zone.setTag("Untagged");
        // The zone's transform is stored, not a copy of its coordinates, so a respawn uses where
        // the zone stands at that moment.
        if (StuntGameManager* stunt = StuntGameManager::instance.get())
            stunt->respawnPosition = &zone.transform();
        else
            Log::warningf("HeroStunt: no stunt level controller; respawn place {} not taken", zone.path());
    }
}

// Counted from entry, the magic runs from 1.1 s to 4.1 s, then the sinking starts, and the figure
// is hidden at 5.1 s even if startPos is not reached.
Coroutine HeroStunt::show() {
    co_await Seconds(1.1f);
    setMagic(hero.get(), true);
    co_await Seconds(3.0f);
    setMagic(hero.get(), false);
    down = true;
    co_await Seconds(1.0f);
    if (GameObject* figure = hero.get()) figure->SetActive(false);
}

// Only the timing stops: `up` and `down` keep their values, so a rise under way still ends in
// Update.
void HeroStunt::StopShow() { StopCoroutine(kShow); }

void HeroStunt::Update() {
    GameObject* figure = hero.get();
    if (!figure) return;
    Transform& t = figure->transform();
    const float step = kRiseSpeed * Time::deltaTime();
    // The rise is served first, so a `down` set meanwhile waits for it. A missing target counts as
    // reached.
    if (up) {
        if (targetPos && glm::distance(t.position(), targetPos->position()) > kNear)
            t.Translate(glm::vec3(0.0f, step, 0.0f), Space::Self);
        else
            up = false;
    }
    else if (down) {
        if (startPos && glm::distance(t.position(), startPos->position()) > kNear)
            t.Translate(glm::vec3(0.0f, -step, 0.0f), Space::Self);
        else
            down = false;
    }
}

}  // namespace game
