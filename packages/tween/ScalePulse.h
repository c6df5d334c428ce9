#pragma once
// A scale pulse on a UI element (or any object): while enabled, the scale
// swells smoothly from its base to base × amplitude and back once a period,
//   scale(t) = base × (1 + (amplitude − 1) × (1 − cos(2πt / period)) / 2),
// so it is at the base at t = 0, halfway at a quarter period and at the peak
// at half a period. The base is the scale the object has when the pulse is
// enabled; disabling the pulse puts it back, enabling it again starts over.
// Runs on unscaled time by default, so menus keep pulsing while the game is
// paused.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <string>
#include <unordered_set>

#include "packages/Layer.h"

namespace packages {

class ScalePulse : public Behaviour {
public:
    // Authored.
    float amplitude = 1.1f;   // peak scale as a multiple of the base
    float period = 1.0f;      // seconds per swell and back
    bool useUnscaledTime = true;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Starts the pulse over from the base scale.
    void Restart();

    glm::vec3 baseScale() const { return base_; }
    double elapsed() const { return elapsed_; }

private:
    void warnOnce(const std::string& message);
    glm::vec3 base_{1.0f};
    double elapsed_ = 0.0;
    bool holdingBase_ = false;  // base_ is the object's own scale, to be put back
    std::unordered_set<std::string> warned_;
};

}  // namespace packages
