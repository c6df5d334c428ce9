#pragma once
// Synthesized clips kept on disk (16-bit WAV files in the data folder's
// "clip-cache"), keyed by their recipe, so a clip is synthesized once per
// recipe rather than on every start. Without a folder nothing is kept.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class ClipCache {
public:
    // The data folder the cache lives in; empty turns the cache off.
    static void setDataDir(const std::filesystem::path& dataDir);
    static std::filesystem::path folder();
    // The file name a recipe is kept under: a hash of its text and of the synthesizer's rate.
    static std::string keyOf(const nlohmann::json& recipe, int sampleRate);
    // The kept samples, when a sound file of exactly `sampleCount` mono samples
    // at `sampleRate` is there; a damaged one is logged and left to be replaced.
    static std::optional<std::vector<std::int16_t>> read(const std::string& key, std::size_t sampleCount, int sampleRate);
    // Keeps the samples (written aside, then renamed); a failure is logged once.
    static void write(const std::string& key, const std::vector<std::int16_t>& samples, int sampleRate);
};

}  // namespace engine
