/*
 * Plays a timed chase as a chain of delayed calls, each step queuing the next by name. The whole
 * chain runs on both animals, and object-name checks inside the steps decide which one acts, so
 * the two copies keep time without talking to each other. Apart from the timers, trigger hits
 * advance the inherited count that PathRunner::Update reads to pick the next point.
 */
#include "game/scenes/GoToDestination.h"

#include "engine/core/Transform.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/InstructionHandOver.h"
#include "game/scenes/SceneMotion.h"
#include "packages/nav/NavAgent.h"

#include "game/Layer.h"

namespace game {

using namespace scenemotion;

// Delayed calls find their step by these strings, so a renamed one must change in its Invoke as
// well.
struct GoToDestinationSteps {
    static void describe(TypeBuilder<GoToDestination>& t) {
        PathRunner::describePath(t);
        t.op("GazelleSpeed", &GoToDestination::GazelleSpeed);
        t.op("TigerSpeed", &GoToDestination::TigerSpeed);
        t.op("TigerSpeed2", &GoToDestination::TigerSpeed2);
        t.op("TigerAttack", &GoToDestination::TigerAttack);
        t.op("GazelleDeath", &GoToDestination::GazelleDeath);
        t.op("OnPanel", &GoToDestination::OnPanel);
        t.op("wait", &GoToDestination::wait);
    }
};
HR_REGISTER_TYPE(GoToDestination, [](auto& t) { GoToDestinationSteps::describe(t); });

bool GoToDestination::isTiger() const { return gameObject().name() == "Tiger"; }
bool GoToDestination::isGazelle() const { return gameObject().name() == "Gazelle"; }

void GoToDestination::Start() {
    startPath();
    if (isTiger()) clipSpeed(anim.get(), "Run", 0.7f);
    Invoke("GazelleSpeed", 2.5f);
}
void GoToDestination::OnDisable() { stopAll(*this); }

void GoToDestination::OnTriggerEnter(Collider& other) {
    if (!isGazelle()) return;
    GameObject& hit = other.gameObject();
    if (!hit.CompareTag("Destiny")) return;
    hit.SetActive(false);
    // Without the tag this trigger no longer passes the check above, so one point cannot advance
    // count twice.
    hit.setTag("Untagged");
    // The last point is where the gazelle stays, however many triggers it meets.
    const int last = static_cast<int>(destinationPoints.size()) - 1;
    // With three points count goes 0, 1, 2 and stays there; with none, last is -1 and count stays
    // 0.
    if (count < last) ++count;
}

void GoToDestination::GazelleSpeed() {
    if (isGazelle() && nm) nm->speed += 1.5f;
    Invoke("TigerSpeed", 2.2f);
}
void GoToDestination::TigerSpeed() {
    if (isTiger() && nm) nm->speed += 1.2f;
    Invoke("TigerSpeed2", 2.2f);
}
void GoToDestination::TigerSpeed2() {
    if (isTiger() && nm) nm->speed += 1.6f;
    Invoke("TigerAttack", 3.5f);
}
void GoToDestination::TigerAttack() {
    if (isTiger()) playClip(anim.get(), "Attack Paw");
    Invoke("GazelleDeath", 0.75f);
}
void GoToDestination::GazelleDeath() {
    if (isGazelle()) {
        playClip(anim.get(), "Death");
        Invoke("OnPanel", 1.7f);
        // Turning the agent off also makes PathRunner::Update return early, so the body is not
        // sent on to a point.
        if (NavAgent* agent = nm.get()) agent->setEnabled(false);
    } else if (isTiger()) {
        playClip(anim.get(), "Eating");
    }
}
void GoToDestination::OnPanel() {
    if (isGazelle()) handover::OnPanel(*this);
}
void GoToDestination::wait() { handover::wait(); }

}  // namespace game
