#pragma once
// The ear of the scene (a component on the camera) and the global audio
// switches: pause stops every source where it is (the output does not move
// on), volume scales everything that is mixed.
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    static void setPause(bool paused);
    static bool pause();
    // 0..1
    static void setVolume(float volume);
    static float volume();
    // Back to playing at full volume (tests, a new session).
    static void reset();
};

}  // namespace engine
