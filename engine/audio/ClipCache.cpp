/*
 * Stores synthesized samples as WAV files named by a hash of the recipe, and reads them back only
 * if they have the expected shape. The folder and the write-failure flag are shared by the whole
 * process; setDataDir sets the one and clears the other, and has to come before read and write can
 * do anything. A failed read returns nothing, so the caller can make the clip again.
 */
#include "engine/audio/ClipCache.h"

#include "engine/audio/WavFile.h"
#include "engine/platform/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <system_error>

namespace engine {

namespace {
std::filesystem::path& cacheFolder() {
    static std::filesystem::path dir;
    return dir;
}
// Set by the first failed write; later writes are skipped until setDataDir is called again.
bool writeFailed = false;

// 64-bit FNV-1a. Its result must stay the same between runs, which std::hash does not promise,
// because it names files on disk.
std::uint64_t fnv1a(std::string_view text) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}
}  // namespace

void ClipCache::setDataDir(const std::filesystem::path& dataDir) {
    cacheFolder() = dataDir.empty() ? std::filesystem::path() : dataDir / "clip-cache";
    writeFailed = false;
}

std::filesystem::path ClipCache::folder() { return cacheFolder(); }

std::string ClipCache::keyOf(const nlohmann::json& recipe, int sampleRate) {
    // Version 1 of the synthesizer; bump it when a recipe's sound changes.
    return fmt::format("{:016x}", fnv1a(fmt::format("synth1 {} {}", sampleRate, recipe.dump())));
}

std::optional<std::vector<std::int16_t>> ClipCache::read(const std::string& key, std::size_t sampleCount,
                                                         int sampleRate) {
    if (cacheFolder().empty()) return std::nullopt;
    const auto file = cacheFolder() / (key + ".wav");
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    try {
        const AudioClip clip = readWav(file);
        // Also catches a file left by a recipe or rate whose hash happens to be the same but whose
        // length differs.
        if (clip.channels != 1 || clip.sampleRate != sampleRate || clip.samples.size() != sampleCount) {
            Log::warningf("clip cache: {} does not match its recipe; made again", file.generic_string());
            return std::nullopt;
        }
        std::vector<std::int16_t> out(clip.samples.size());
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = static_cast<std::int16_t>(std::lround(clip.samples[i] * 32768.0f));
        return out;
    } catch (const AudioFileError& e) {
        Log::warningf("clip cache: {}; made again", e.what());
        return std::nullopt;
    }
}

void ClipCache::write(const std::string& key, const std::vector<std::int16_t>& samples, int sampleRate) {
    if (cacheFolder().empty() || writeFailed) return;
    std::error_code ec;
    std::filesystem::create_directories(cacheFolder(), ec);
    const auto file = cacheFolder() / (key + ".wav");
    const auto part = cacheFolder() / (key + ".wav.part");
    const auto bytes = encodeWav16(samples, sampleRate, 1);
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) ec = std::make_error_code(std::errc::io_error);
    }
    // The final name appears only after the data was written, so an interrupted write leaves just
    // a .part file, which read ignores.
    if (!ec) std::filesystem::rename(part, file, ec);
    if (ec) {
        writeFailed = true;
        std::filesystem::remove(part, ec);
        Log::warningf("clip cache: {} cannot be written; clips are made on every start", cacheFolder().generic_string());
    }
}

}  // namespace engine
