#pragma once
// Our own small WAV reader and writer: RIFF/WAVE with 16-bit PCM samples,
// mono or stereo, at any sample rate. Anything else is refused with an
// AudioFileError that names the file and what is wrong with it.
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class AudioFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `label` names the data in messages.
AudioClip decodeWav(const std::vector<std::uint8_t>& bytes, const std::string& label);
AudioClip readWav(const std::filesystem::path& file);
// The same, naming the file `label` in messages.
AudioClip readWav(const std::filesystem::path& file, const std::string& label);

std::vector<std::uint8_t> encodeWav(const AudioClip& clip);
std::vector<std::uint8_t> encodeWav16(const std::vector<std::int16_t>& samples, int sampleRate, int channels);
// Throws AudioFileError when the file cannot be written.
void writeWav(const std::filesystem::path& file, const AudioClip& clip);

}  // namespace engine
