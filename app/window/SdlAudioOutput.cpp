/*
 * Mixed stereo floats are pushed into SDL's queue, which the device drains at its own pace. The
 * open call yields an object only with a running device, and the destructor gives back both the
 * device and the audio subsystem.
 */
#include "app/window/SdlAudioOutput.h"

#include "engine/platform/Log.h"

#include <cstdlib>
#include <filesystem>

namespace app {

namespace {
// More than this much queued sound means the game fell behind: drop the
// block rather than let the sound lag further.
constexpr Uint32 kMaxQueuedBytes = engine::kAudioSampleRate * 2 * sizeof(float) / 6;  // ~0.17 s
}  // namespace

std::shared_ptr<SdlAudioOutput> SdlAudioOutput::open(std::string& error) {
    std::error_code ec;
    // Setting SDL_AUDIODRIVER skips the check, so a driver that needs no card can still be chosen.
    if (!std::getenv("SDL_AUDIODRIVER") && !std::filesystem::exists("/dev/snd", ec)) {
        error = "no sound card (/dev/snd is missing); the game runs silent";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound: ") + SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = engine::kAudioSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    std::shared_ptr<SdlAudioOutput> out(new SdlAudioOutput());
    // Allowing no changes makes SDL convert where needed, so submit can rely on float stereo.
    out->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!out->device_) {
        error = std::string("no sound device: ") + SDL_GetError();
        // The destructor does nothing without a device, so the subsystem is released here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused.
    SDL_PauseAudioDevice(out->device_, 0);
    engine::Log::infof("sound on {} Hz stereo", have.freq);
    return out;
}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioOutput::submit(const float* samples, int frames) {
    if (!device_ || frames <= 0) return;
    if (SDL_GetQueuedAudioSize(device_) > kMaxQueuedBytes) return;
    SDL_QueueAudio(device_, samples, static_cast<Uint32>(frames) * 2 * sizeof(float));
}

void SdlAudioOutput::setPaused(bool paused) {
    if (!device_) return;
    SDL_PauseAudioDevice(device_, paused ? 1 : 0);
    // Sound queued before the pause would otherwise play late on resuming.
    if (paused) SDL_ClearQueuedAudio(device_);
}

}  // namespace app
