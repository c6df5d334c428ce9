/*
 * Checks authored numbers in place: a bad value is logged through warnOnce and overwritten, so the
 * next check of the same field passes quietly.
 */
#include "packages/character/FieldChecks.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

#include "packages/Layer.h"

namespace packages {

void FieldChecks::atLeast(float& value, float min, float fallback, const char* field) {
    if (std::isfinite(value) && value >= min) return;
    warnOnce(fmt::format("{}: {:g} is {}; {:g} is used", field, value,
                         std::isfinite(value) ? fmt::format("below {:g}", min) : std::string("not a number"),
                         fallback));
    value = fallback;
}

// With range -89..89 and fallback -80, a value of -95 becomes -89, while NaN or infinity becomes
// -80.
void FieldChecks::within(float& value, float min, float max, float fallback, const char* field) {
    if (std::isfinite(value) && value >= min && value <= max) return;
    const float used = std::isfinite(value) ? std::clamp(value, min, max) : fallback;
    warnOnce(fmt::format("{}: {:g} is outside {:g}..{:g}; {:g} is used", field, value, min, max, used));
    value = used;
}

// Messages are compared as whole text, including the value, so a different bad value in the same
// field is logged again.
void FieldChecks::warnOnce(const std::string& message) {
    if (std::find(seen_.begin(), seen_.end(), message) != seen_.end()) return;
    seen_.push_back(message);
    Log::warningf("{} on '{}': {}", owner_.typeName(), owner_.gameObject().path(), message);
}

}  // namespace packages
