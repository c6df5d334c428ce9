/*
 * Keeps the pause switch and the volume in one static state shared by the whole process, so the
 * component itself holds no data.
 */
#include "engine/audio/AudioListener.h"

#include "engine/reflect/Reflect.h"

#include <algorithm>
#include <cmath>

namespace engine {

HR_REGISTER_TYPE(AudioListener, [](auto&) {});

namespace {
struct ListenerState {
    bool paused = false;
    float volume = 1.0f;
};
ListenerState& listener() {
    static ListenerState s;
    return s;
}
}  // namespace

void AudioListener::setPause(bool paused) { listener().paused = paused; }
bool AudioListener::pause() { return listener().paused; }
// Clamping would let NaN through, so anything not finite becomes full volume first; 1.7 gives 1.
void AudioListener::setVolume(float v) { listener().volume = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }
float AudioListener::volume() { return listener().volume; }
void AudioListener::reset() { listener() = ListenerState{}; }

}  // namespace engine
