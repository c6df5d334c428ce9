/*
 * Forwards reads and writes to the TimeState of whichever world is current at the moment of the
 * call. The setters refuse bad values with a warning and leave the old value in place.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace engine {

float Time::deltaTime() { return World::current().time().deltaTime; }
float Time::unscaledDeltaTime() { return World::current().time().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return World::current().time().fixedDeltaTime; }
void Time::setFixedDeltaTime(float seconds) {
    // Written as a negated test so that NaN is refused too.
    if (!(seconds > 0.0f)) {
        Log::warningf("fixed time step {} refused: it must be above 0", seconds);
        return;
    }
    World::current().time().fixedDeltaTime = seconds;
}
float Time::timeScale() { return World::current().time().timeScale; }
void Time::setTimeScale(float scale) {
    // Zero is allowed: scaled time then stands still while unscaled time runs on.
    if (!(scale >= 0.0f)) {
        Log::warningf("time scale {} refused: it must be 0 or more", scale);
        return;
    }
    World::current().time().timeScale = scale;
}
double Time::time() { return World::current().time().time; }
double Time::unscaledTime() { return World::current().time().unscaledTime; }
std::uint64_t Time::frameCount() { return World::current().time().frameCount; }

}  // namespace engine
