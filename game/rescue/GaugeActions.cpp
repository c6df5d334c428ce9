// The held rescue actions: pumping the heart and spraying water on a fire
// fill the action gauge (ParkingImage) while their button is held, 0.1 of it
// per game second, so a full gauge takes 10 seconds; a release empties it.
// Spraying also sways the robot (ChangeAngles sets the targets, the frame
// step turns the robot towards them) and, on the fire levels, lets the fire
// die down (OffFire).
#include <glm/glm.hpp>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/rescue/ActionParts.h"
#include "game/rescue/AmbulanceLevels.h"
#include "game/rescue/GameManager.h"
#include "game/rescue/SwayAngle.h"

#include "game/Layer.h"

namespace game {

namespace {

constexpr float kGaugePerSecond = 0.1f;
constexpr float kSwaySpeed = 5.0f;       // fraction of the way to the target per second
constexpr float kSwayInterval = 0.6f;    // seconds between sway targets
constexpr float kSprayStartYaw = 4.0f;   // the first target: a little to the right
constexpr float kSwayYaws[] = {-35.0f, 35.0f, -35.0f, 35.0f, -35.0f, 35.0f};

// How a fire dies down while it is sprayed: two moments, 2.5 seconds after
// the press and 1.2 seconds after that, each setting the fire's particles.
struct FireStage {
    std::optional<float> startLifetime;
    std::optional<int> maxParticles;
    bool flamesOff = false;  // the fire's child 0 goes out
};
struct FireOut {
    int level;
    int onlyAtFireCount;  // kEveryFire: every spray of the level
    int fire;             // index in the level entry's Objects
    FireStage first;
    FireStage second;
};
constexpr int kEveryFire = -1;
constexpr float kFirstStageAfter = 2.5f;
constexpr float kSecondStageAfter = 1.2f;

const FireOut kFireOuts[] = {
    {2, 1, 1, {std::nullopt, 50, true}, {1.0f, 1, false}},
    {5, kEveryFire, 0, {1.4f, 1, false}, {0.3f, std::nullopt, false}},
    {9, kEveryFire, 0, {std::nullopt, 100, true}, {1.0f, 1, false}},
};

const FireOut* fireOutFor(int levelCount, int fireCount) {
    for (const FireOut& f : kFireOuts)
        if (f.level == levelCount && (f.onlyAtFireCount == kEveryFire || f.onlyAtFireCount == fireCount)) return &f;
    return nullptr;
}

void applyFireStage(GameManager& game, const FireOut& plan, const FireStage& stage) {
    const ActionParts parts(game, "SprayingFun");
    AmbulanceLevels* e = parts.entry();
    if (!e) return;
    GameObject* fire = parts.element(e->Objects, plan.fire, "Objects");
    if (!fire) return;
    if (stage.flamesOff) ActionParts::setActive(parts.child(fire, 0, "the fire"), false);
    auto* particles = fire->GetComponent<ParticleSystem>();
    if (!particles) {
        parts.missing("the ParticleSystem of the fire");
        return;
    }
    if (stage.startLifetime) particles->startLifetime = *stage.startLifetime;
    if (stage.maxParticles) particles->maxParticles = *stage.maxParticles;
}

Coroutine OffFire(GameManager& game, const FireOut& plan) {
    co_await Seconds(kFirstStageAfter);
    applyFireStage(game, plan, plan.first);
    co_await Seconds(kSecondStageAfter);
    applyFireStage(game, plan, plan.second);
}

// After 0.6 seconds, six sway targets 0.6 seconds apart (the last without a
// wait after it), each the robot's angles as they are then, turned left or
// right.
Coroutine ChangeAngles(GameManager& game) {
    for (float yaw : kSwayYaws) {
        co_await Seconds(kSwayInterval);
        if (GameObject* robot = game.Player.get())
            game.targetAngle = robot->transform().eulerAngles() + glm::vec3(0.0f, yaw, 0.0f);
    }
}

Image* gaugeOf(const GameManager& game) { return game.ParkingImage.get(); }

void setGauge(const GameManager& game, float fill) {
    if (Image* gauge = gaugeOf(game)) gauge->setFillAmount(fill);
}

// Adds the frame's share to the gauge; true when it is full.
bool fillGauge(const GameManager& game, float dt) {
    Image* gauge = gaugeOf(game);
    if (!gauge) return false;
    gauge->setFillAmount(gauge->fillAmount() + kGaugePerSecond * dt);
    return gauge->fillAmount() >= 1.0f;
}

void reportMissingGauge(const ActionParts& parts, const GameManager& game) {
    if (!gaugeOf(game)) parts.missing("ParkingImage (the action gauge; it cannot fill)");
}

}  // namespace

void GameManager::PumpHeartFun() {
    const ActionParts parts(*this, "PumpHeartFun");
    PumpHeart = true;
    parts.robotCheckUp(2);
    // The gauge shows while the heart is pumped: after a spray it was hidden,
    // and a player holding the button must see it fill.
    if (Image* gauge = gaugeOf(*this))
        gauge->gameObject().SetActive(true);
    else
        reportMissingGauge(parts, *this);
}

void GameManager::PumheartFalse() {
    const ActionParts parts(*this, "PumheartFalse");
    PumpHeart = false;
    parts.robotCheckUp(3);
    setGauge(*this, 0.0f);
}

void GameManager::SprayingFun() {
    const ActionParts parts(*this, "SprayingFun");
    parts.robotBool("Spraying", true);
    SprayingFire = true;
    if (Image* gauge = gaugeOf(*this))
        gauge->gameObject().SetActive(true);
    else
        reportMissingGauge(parts, *this);
    parts.jet();  // says now, once, when the water jet is missing
    if (GameObject* robot = Player.get()) {
        currentAngle = robot->transform().eulerAngles();
        targetAngle = currentAngle + glm::vec3(0.0f, kSprayStartYaw, 0.0f);
    }
    StartCoroutine(ChangeAngles(*this), "ChangeAngles");
    if (const FireOut* plan = fireOutFor(LevelCount, FireCount)) StartCoroutine(OffFire(*this, *plan), "OffFire");
}

void GameManager::SprayingFalse() {
    const ActionParts parts(*this, "SprayingFalse");
    SprayingFire = false;
    parts.robotBool("Spraying", false);
    setGauge(*this, 0.0f);
    ActionParts::setActive(ActionParts::quiet(*this).jet(), false);
}

void GameManager::updateGauges(float dt) {
    if (PumpHeart && fillGauge(*this, dt)) {
        const ActionParts parts(*this, "PumpHeartFun");
        parts.setActive(PumpHeartButton, false, "PumpHeartButton");
        parts.canvas(false);
        NextWorking();
        PumpHeart = false;
        setGauge(*this, 0.0f);
    }

    if (!SprayingFire) return;
    const bool full = fillGauge(*this, dt);
    ActionParts::setActive(ActionParts::quiet(*this).jet(), true);
    if (full) {
        const ActionParts parts(*this, "SprayingFun");
        if (AmbulanceLevels* e = parts.entry())
            ActionParts::setActive(parts.element(e->Objects, FireCount, "Objects (the fire put out)"), false);
        parts.setActive(SprayingButton, false, "SprayingButton");
        parts.canvas(false);
        NextWorking();
        SprayingFire = false;
        setGauge(*this, 0.0f);
        if (Image* gauge = gaugeOf(*this)) gauge->gameObject().SetActive(false);
        parts.robotBool("Spraying", false);
        ActionParts::setActive(ActionParts::quiet(*this).jet(), false);
        ++FireCount;
    }

    // The sway, also in the frame in which the gauge became full.
    const float t = kSwaySpeed * dt;
    currentAngle = {lerpAngle(currentAngle.x, targetAngle.x, t), lerpAngle(currentAngle.y, targetAngle.y, t),
                    lerpAngle(currentAngle.z, targetAngle.z, t)};
    if (GameObject* robot = Player.get()) robot->transform().setEulerAngles(currentAngle);
}

}  // namespace game
