#pragma once
// The mixer's sound to the sound card, through SDL's audio queue.
#include "engine/audio/AudioOutput.h"

#include <SDL2/SDL.h>

#include <memory>
#include <string>

namespace app {

class SdlAudioOutput : public engine::AudioOutput {
public:
    // Null with `error` set when there is no sound device.
    static std::shared_ptr<SdlAudioOutput> open(std::string& error);
    ~SdlAudioOutput() override;
    void submit(const float* interleavedStereo, int frames) override;
    // Holds the sound while the window is out of focus.
    void setPaused(bool paused);

private:
    SdlAudioOutput() = default;
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace app
