/*
 * Accumulates time and sets the object's scale from it on every valid update. OnEnable must
 * capture the base first, because the updates, Restart and OnDisable all work from it, not from
 * the current scale, so rounding doesn't build up.
 */
#include "packages/tween/ScalePulse.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"

#include <cmath>
#include <numbers>

#include "packages/Layer.h"

namespace packages {

void ScalePulse::OnEnable() {
    base_ = transform().localScale();
    holdingBase_ = true;
    elapsed_ = 0.0;
}

void ScalePulse::OnDisable() {
    // The flag keeps a disable without a matching enable from writing a stale base.
    if (holdingBase_) transform().setLocalScale(base_);
    holdingBase_ = false;
}

void ScalePulse::Restart() {
    elapsed_ = 0.0;
    if (holdingBase_) transform().setLocalScale(base_);
}

void ScalePulse::Update() {
    const TimeState& time = world().time();
    elapsed_ += useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime;
    // Written as a negated comparison so that NaN fails too. The scale stays as last set.
    if (!(period > 0.0f) || !std::isfinite(period)) {
        warnOnce(fmt::format("ScalePulse on '{}': period {} must be a positive number of seconds; not pulsing",
                             gameObject().path(), period));
        return;
    }
    if (!(amplitude > 0.0f) || !std::isfinite(amplitude)) {
        warnOnce(fmt::format("ScalePulse on '{}': amplitude {} must be a positive multiple of the scale; not pulsing",
                             gameObject().path(), amplitude));
        return;
    }
    // With period 1 and amplitude 1.1, an elapsed time of 2.25 gives phase 0.25, swell 0.5 and
    // factor 1.05.
    const double phase = std::fmod(elapsed_, static_cast<double>(period)) / period;
    const double swell = (1.0 - std::cos(2.0 * std::numbers::pi * phase)) * 0.5;
    const float factor = static_cast<float>(1.0 + (amplitude - 1.0) * swell);
    transform().setLocalScale(base_ * factor);
}

void ScalePulse::warnOnce(const std::string& message) {
    // The text holds the bad value, so a different bad value is reported again.
    if (warned_.insert(message).second) Log::warning(message);
}

HR_REGISTER_TYPE(ScalePulse, [](auto& t) {
    t.field("amplitude", &ScalePulse::amplitude);
    t.field("period", &ScalePulse::period);
    t.field("useUnscaledTime", &ScalePulse::useUnscaledTime);
    t.op("Restart", &ScalePulse::Restart);
});

}  // namespace packages
