/*
 * Turns 16-bit PCM WAV bytes into float clips and back. Reading loads the whole file into memory,
 * walks its chunks and checks the format only after the walk, so the format and data chunks may
 * come in either order. Writing clamps and rounds the floats to 16 bits, then puts a fixed 44-byte
 * header in front of the samples. Multi-byte values are taken apart and built byte by byte in
 * little-endian order, so the host's byte order doesn't matter.
 */
#include "engine/audio/WavFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

// The caller must make sure four bytes are readable at `p`. Each byte is widened to unsigned
// before its shift, since shifting a promoted signed int by 24 could reach the sign bit. The bytes
// 44 AC 00 00 (hex) give 0xAC44, which is 44100.
std::uint32_t le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

}  // namespace

AudioClip decodeWav(const std::vector<std::uint8_t>& bytes, const std::string& label) {
    auto fail = [&](const std::string& what) -> AudioFileError { return AudioFileError(label + ": " + what); };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        throw fail("not a WAV file (no RIFF/WAVE header)");

    bool haveFormat = false;
    std::uint16_t format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;

    // The first chunk follows the 12-byte RIFF/WAVE header. Each chunk has a 4-byte tag and a
    // 4-byte size in front of its body; the size in the RIFF header itself isn't consulted.
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + pos;
        const std::uint32_t size = le32(chunk + 4);
        const std::size_t body = pos + 8;
        const std::size_t available = bytes.size() - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || available < 16) throw fail("the format chunk is too short");
            format = le16(chunk + 8);
            channels = le16(chunk + 10);
            rate = le32(chunk + 12);
            bits = le16(chunk + 22);
            // The extensible form keeps its real encoding in the first two bytes of the sub-format
            // GUID, at body offset 24. Swapping it in here lets the one PCM check after the loop
            // serve both forms.
            if (format == kFormatExtensible && size >= 40 && available >= 40) format = le16(chunk + 8 + 24);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (size > available)
                throw fail(fmt::format("truncated: the data chunk says {} bytes but only {} follow", size, available));
            // Points into `bytes` rather than copying, and a later data chunk would replace an
            // earlier one.
            data = chunk + 8;
            dataSize = size;
        }
        if (size > available) break;  // a trailing chunk cut short; nothing we need lies past it
        // Chunk bodies are padded to an even length, but the size leaves the pad byte out: a
        // 5-byte body at 20 puts the next chunk at 26.
        pos = body + size + (size & 1u);
    }
    if (!haveFormat) throw fail("no format chunk");
    if (format != kFormatPcm) throw fail(fmt::format("unsupported encoding {} (only PCM is read)", format));
    if (bits != 16) throw fail(fmt::format("unsupported sample size: {}-bit (only 16-bit PCM is read)", bits));
    if (channels != 1 && channels != 2) throw fail(fmt::format("unsupported channel count {} (mono or stereo only)", channels));
    if (rate < 1000 || rate > 192000) throw fail(fmt::format("sample rate {} Hz is out of range", rate));
    if (!data) throw fail("no data chunk");
    // A stereo frame takes 4 bytes, so 10 bytes of stereo data would be refused.
    const std::size_t frameBytes = 2u * channels;
    if (dataSize % frameBytes != 0)
        throw fail(fmt::format("the data chunk holds {} bytes, not a whole number of {}-byte frames", dataSize, frameBytes));

    AudioClip clip;
    clip.sampleRate = static_cast<int>(rate);
    clip.channels = channels;
    clip.samples.resize(dataSize / 2);
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        const auto v = static_cast<std::int16_t>(le16(data + 2 * i));
        // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
        clip.samples[i] = static_cast<float>(v) / 32768.0f;
    }
    return clip;
}

AudioClip readWav(const std::filesystem::path& file) { return readWav(file, file.generic_string()); }

AudioClip readWav(const std::filesystem::path& file, const std::string& label) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AudioFileError(label + ": cannot be opened");
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    AudioClip clip = decodeWav(bytes, label);
    // decodeWav uses the label only in messages, so the clip gets its name here: "horn.wav"
    // becomes "horn".
    clip.name = file.stem().string();
    return clip;
}

std::vector<std::uint8_t> encodeWav16(const std::vector<std::int16_t>& samples, int sampleRate, int channels) {
    channels = channels == 2 ? 2 : 1;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataSize);
    putTag(out, "RIFF");
    // The RIFF size leaves out the tag and the size field themselves, hence 44 - 8 = 36 plus the
    // samples.
    put32(out, 36 + dataSize);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, kFormatPcm);
    put16(out, static_cast<std::uint16_t>(channels));
    put32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second, followed by bytes per frame: 44100 Hz stereo gives 176400 and 4.
    put32(out, static_cast<std::uint32_t>(sampleRate * channels * 2));
    put16(out, static_cast<std::uint16_t>(channels * 2));
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataSize);
    for (std::int16_t v : samples) put16(out, static_cast<std::uint16_t>(v));
    return out;
}

std::vector<std::uint8_t> encodeWav(const AudioClip& clip) {
    std::vector<std::int16_t> pcm(clip.sampleCount());
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        const float c = std::clamp(clip.sample(i), -1.0f, 1.0f);
        // The scale is 32767 here, not 32768, so that 1.0 fits in 16 bits; -1.0 becomes -32767.
        pcm[i] = static_cast<std::int16_t>(std::lround(c * 32767.0f));
    }
    return encodeWav16(pcm, clip.sampleRate, clip.channels);
}

void writeWav(const std::filesystem::path& file, const AudioClip& clip) {
    const auto bytes = encodeWav(clip);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw AudioFileError(file.generic_string() + ": cannot be written");
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw AudioFileError(file.generic_string() + ": cannot be written");
}

}  // namespace engine
