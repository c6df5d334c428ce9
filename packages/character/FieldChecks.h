#pragma once
// Authored numbers that must be usable: a bad one is reported once, naming
// the component, object and field, and replaced by a working value.
#include <string>
#include <vector>

namespace engine {
class Component;
}  // namespace engine
#include "packages/Layer.h"

namespace packages {

class FieldChecks {
public:
    explicit FieldChecks(const Component& owner) : owner_(owner) {}
    // Finite and at least `min`; otherwise `fallback` is written back.
    void atLeast(float& value, float min, float fallback, const char* field);
    // Finite and within min..max; otherwise clamped (or `fallback` when not finite).
    void within(float& value, float min, float max, float fallback, const char* field);
    // One line per distinct message for this component.
    void warnOnce(const std::string& message);

private:
    const Component& owner_;
    std::vector<std::string> seen_;
};

}  // namespace packages
