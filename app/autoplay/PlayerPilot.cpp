/*
 * Keeps the thumb and the keys from steering together and credits distance only while one of them
 * is in use. A derived pilot calls countMetres() once a frame, since each call measures from the
 * positions stored by the one before.
 */
#include "app/autoplay/PlayerPilot.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "packages/adsdk/AdNetwork.h"
#include "packages/touch/VirtualJoystick.h"

namespace app {

namespace {

constexpr float kLongestStep = 3.0f;  // metres in one frame

glm::vec2 planar(const glm::vec3& v) { return {v.x, v.z}; }

}  // namespace

void PilotReport::note(const std::string& text) {
    if (std::find(notes.begin(), notes.end(), text) == notes.end()) notes.push_back(text);
}

// presser_ is given the address of the counter inside report_, so report_ has to stay declared
// before it.
PlayerPilot::PlayerPilot(engine::World& world, std::string activity)
    : world_(world), presser_(world, &report_.counter), thumb_(world) {
    report_.activity = std::move(activity);
}

PlayerPilot::~PlayerPilot() { stopMovers(); }

void PlayerPilot::stopMovers() {
    thumb_.release();
    keys_.release();
}

bool PlayerPilot::closeAd(double& nextPress, double reaction) {
    auto& network = world_.system<packages::AdNetwork>();
    const auto ad = network.showing();
    if (!ad) return false;
    // Let go before the pause is checked, so nothing stays held during the wait for the Close.
    stopMovers();
    const std::string what = ad->label.empty() ? std::string("an ad") : ad->label;
    report_.activity = "waiting to close " + what;
    const double now = world_.time().unscaledTime;
    if (ad->closePending || now < nextPress) return true;
    if (pressAdClose(world_)) {
        ++report_.counter.presses;
        report_.activity = "closed " + what;
    }
    // A press that missed also starts the pause, so Close is not tried on every frame.
    nextPress = now + reaction;
    return true;
}

PlayerPilot::Walked PlayerPilot::walkWith(packages::VirtualJoystick* stick, const glm::vec2& push, std::string& why) {
    if (stick && thumb_.push(*stick, push, why)) {
        keys_.release();
        return Walked::Thumb;
    }
    // The thumb failed or there is no stick. Without a stick the keys are used; a stick that
    // ignores the keyboard gives Blocked, with the thumb's reason in `why`.
    thumb_.release();
    if (stick && !stick->keyboard) return Walked::Blocked;
    keys_.walk(push);
    return Walked::Keys;
}

void PlayerPilot::countMetres(engine::GameObject* robot, engine::GameObject* car, bool flatDrive) {
    // The same robot must have been there last frame, or there is no earlier place to measure
    // from. A move of 0.3 by 0.4 m counts as 0.5 m; one of 3 m or more adds nothing.
    if (robot && lastRobot_.get() == robot && (thumb_.down() || keys_.holdingAny())) {
        const float step = glm::length(planar(robot->transform().position() - robotWas_));
        if (step < kLongestStep) report_.counter.walked += step;
    }
    if (car && !robot && lastCar_.get() == car && keys_.holdingAny()) {
        const glm::vec3 moved = car->transform().position() - carWas_;
        const float step = flatDrive ? glm::length(planar(moved)) : glm::length(moved);
        if (step < kLongestStep) report_.counter.driven += step;
    }
    // Stored even when nothing was counted, so the next step spans one frame. A null clears the
    // handle, and an object that comes back elsewhere is not credited with the gap.
    lastRobot_ = robot;
    lastCar_ = car;
    if (robot) robotWas_ = robot->transform().position();
    if (car) carWas_ = car->transform().position();
}

}  // namespace app
