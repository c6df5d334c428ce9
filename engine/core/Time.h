#pragma once
// Frame time of the current world. Scaled time drives the game; unscaled
// time is the real (or, headless, fixed) frame time.
#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0.0;              // scaled seconds since the world started
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    float deltaTime = 0.0f;         // scaled; the fixed step while physics steps run
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;  // a longer frame is cut to this
    int maxPhysicsStepsPerFrame = 8;       // the rest of a long frame's debt is dropped
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
    double fixedAccumulator = 0.0;
};

// The current world's time, as game code reads it.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float seconds);
    static float timeScale();
    static void setTimeScale(float scale);
    static double time();
    static double unscaledTime();
    static std::uint64_t frameCount();
};

}  // namespace engine
