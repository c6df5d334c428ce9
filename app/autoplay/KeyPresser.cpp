#include "app/autoplay/KeyPresser.h"

#include "engine/platform/Keyboard.h"

#include <algorithm>
#include <cmath>

namespace app {

using engine::Key;
using engine::Keyboard;

namespace {
// Whether the key is held this frame for a wish of `amount` (0..1): what is
// owed grows by the wish each frame and a held frame pays one back.
bool share(float amount, float& owed) {
    owed += std::clamp(std::isfinite(amount) ? amount : 0.0f, 0.0f, 1.0f);
    if (owed >= 0.5f) {
        owed -= 1.0f;
        return true;
    }
    return false;
}
}  // namespace

KeyPresser::~KeyPresser() { release(); }

void KeyPresser::drive(const packages::VehicleInput& wish) {
    const bool gas = share(wish.throttle, owed_[0]);
    const bool brake = share(wish.brake, owed_[1]);
    const bool turn = share(std::abs(wish.steer), owed_[2]);
    Keyboard::setDown(Key::W, gas);
    Keyboard::setDown(Key::S, brake);
    Keyboard::setDown(Key::D, turn && wish.steer > 0.0f);
    Keyboard::setDown(Key::A, turn && wish.steer < 0.0f);
    Keyboard::setDown(Key::Space, wish.handbrake);
    holding_ = true;
}

void KeyPresser::walk(const glm::vec2& push) {
    const bool ahead = share(std::abs(push.y), owed_[0]);
    const bool side = share(std::abs(push.x), owed_[2]);
    Keyboard::setDown(Key::W, ahead && push.y > 0.0f);
    Keyboard::setDown(Key::S, ahead && push.y < 0.0f);
    Keyboard::setDown(Key::D, side && push.x > 0.0f);
    Keyboard::setDown(Key::A, side && push.x < 0.0f);
    Keyboard::setDown(Key::Space, false);
    holding_ = true;
}

void KeyPresser::release() {
    if (!holding_) return;
    for (Key k : {Key::W, Key::S, Key::A, Key::D, Key::Space}) Keyboard::setDown(k, false);
    owed_ = {};
    holding_ = false;
}

}  // namespace app
