/*
 * Turns a colon-separated name into a square RGBA8 texture. The kind decides how many colours must
 * follow and whether a count may come before the size; the parts are read in that order, and the
 * first one refused ends the work with null and an error that quotes the whole name. Only after
 * that is the pixel buffer filled, bottom row first. Nothing is kept between calls, so equal names
 * give equal pixels in separate textures.
 */
#include "engine/render/TexturePatterns.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/reflect/FieldCodec.h"

namespace engine {

namespace {

// A kind added here also needs its branch in makePatternTexture; without one it would ask for two
// colours and then be drawn as Kind::Solid.
constexpr std::array<std::string_view, 7> kKinds = {"solid",    "checker", "stripes", "hstripes",
                                                    "gradient", "noise",   "circle"};
// Bounds the side and also the cell and band counts. At 2048 the buffer takes 2048 * 2048 * 4 =
// 16,777,216 bytes.
constexpr int kMaxSize = 2048;

// Empty parts are kept: "solid:" gives "solid" and "", so a stray colon still counts as a part.
// The views point into `s`, which must outlive them.
std::vector<std::string_view> splitColons(std::string_view s) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = s.find(':', start);
        parts.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

bool readColour(std::string_view text, glm::vec4& out, std::string& error) {
    // parseColor takes a JSON value, so the text is wrapped as a JSON string first.
    return parseColor(json(std::string(text)), out, error);
}

bool readInt(std::string_view text, int lo, int hi, const char* what, int& out, std::string& error) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it can't use, so the `end` test is what refuses
    // "8px". `out` is written only on success, which leaves the caller's default in place
    // otherwise.
    if (ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi) {
        error = std::string(what) + " must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                ", got \"" + std::string(text) + "\"";
        return false;
    }
    out = v;
    return true;
}

glm::u8vec4 toBytes(const glm::vec4& c) {
    // Adding 0.5 before the cast cuts off the fraction makes it round to nearest: 0.5 becomes
    // 128.0, and 1.0 becomes 255.5, which still fits as 255.
    const glm::vec4 k = glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f;
    return {static_cast<std::uint8_t>(k.x), static_cast<std::uint8_t>(k.y), static_cast<std::uint8_t>(k.z),
            static_cast<std::uint8_t>(k.w)};
}

// Hash of a lattice point, 0..1.
float lattice(int x, int y, int seed) {
    // Unsigned arithmetic wraps by definition, where the same products in int would overflow.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // 24 bits fit a float exactly, so the result covers 0 to 1 with both ends included.
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffff);
}

// Value noise that tiles with `period` lattice cells.
float valueNoise(float x, float y, int period, int seed) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    const auto at = [&](int i, int j) {
        // The second modulo brings negative indices into range: with period 8, -1 becomes 7. Index
        // 8 wraps to 0, so the last cell blends towards the first column and the edges meet.
        return lattice(((i % period) + period) % period, ((j % period) + period) % period, seed);
    };
    // Smoothstep weights have zero slope at both ends of a cell, so no creases show along the
    // lattice lines; 0.25 becomes 0.15625.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = glm::mix(at(x0, y0), at(x0 + 1, y0), sx);
    const float b = glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), sx);
    return glm::mix(a, b, sy);
}

}  // namespace

bool isPatternName(std::string_view name) {
    const std::size_t colon = name.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string_view kind = name.substr(0, colon);
    for (std::string_view k : kKinds)
        if (k == kind) return true;
    return false;
}

TexturePtr makePatternTexture(std::string_view name, std::string& error) {
    const auto fail = [&](const std::string& what) {
        error = "texture \"" + std::string(name) + "\": " + what;
        return TexturePtr{};
    };
    if (!isPatternName(name))
        return fail("not a pattern (one of solid, checker, stripes, hstripes, gradient, noise, circle)");
    const std::vector<std::string_view> p = splitColons(name);
    const std::string_view kind = p[0];
    const bool twoColours = kind != "solid" && kind != "circle";
    const std::size_t colours = twoColours ? 2 : 1;
    const bool hasCount = kind == "checker" || kind == "stripes" || kind == "hstripes" || kind == "noise";
    // Kind, colours, optional count, optional size: 5 parts for a checker, 3 for a solid. Together
    // with the minimum checked next, this makes p[1], and p[2] for two colours, valid to index.
    const std::size_t maxParts = 1 + colours + (hasCount ? 1 : 0) + 1;
    if (p.size() < 1 + colours)
        return fail("needs " + std::to_string(colours) + (colours == 1 ? " colour" : " colours"));
    if (p.size() > maxParts) return fail("too many parts");

    std::string err;
    glm::vec4 a{1.0f}, b{1.0f};
    if (!readColour(p[1], a, err)) return fail(err);
    if (twoColours && !readColour(p[2], b, err)) return fail(err);
    std::size_t next = 1 + colours;
    int count = kind == "noise" ? 1 : 8;
    int size = kind == "solid" ? 4 : 64;
    // The count comes before the size, so a size can't be given without it: a single number after
    // the colours of a checker is its cells, but after those of a gradient it is the size.
    if (hasCount && p.size() > next) {
        const char* what = kind == "noise" ? "the seed" : kind == "checker" ? "the cell count" : "the band count";
        // A seed may be 0, while a count may not. The seed's upper limit also leaves room for the
        // 7919 added to it in the noise branch without overflowing int.
        if (!readInt(p[next], kind == "noise" ? 0 : 1, kind == "noise" ? 1 << 30 : kMaxSize, what, count, err))
            return fail(err);
        ++next;
    }
    if (p.size() > next && !readInt(p[next], 1, kMaxSize, "the size", size, err)) return fail(err);

    const glm::u8vec4 ca = toBytes(a), cb = toBytes(b);
    // The kind told once, not for every pixel.
    enum class Kind { Solid, Checker, Stripes, HStripes, Gradient, Noise, Circle };
    const Kind k = kind == "checker"    ? Kind::Checker
                   : kind == "stripes"  ? Kind::Stripes
                   : kind == "hstripes" ? Kind::HStripes
                   : kind == "gradient" ? Kind::Gradient
                   : kind == "noise"    ? Kind::Noise
                   : kind == "circle"   ? Kind::Circle
                                        : Kind::Solid;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Sampling at pixel centres keeps u and v strictly between 0 and 1, so u * count stays
            // below count and no extra cell or band appears at the far edge.
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
            glm::u8vec4 c = ca;
            if (k == Kind::Checker) {
                const int cx = static_cast<int>(u * static_cast<float>(count));
                const int cy = static_cast<int>(v * static_cast<float>(count));
                // With size 64 and 8 cells, x = 8 gives u * 8 = 1.06, so cx is 1; in the bottom
                // row the sum is odd and the pixel takes the second colour.
                c = ((cx + cy) % 2 == 0) ? ca : cb;
            } else if (k == Kind::Stripes || k == Kind::HStripes) {
                const float t = k == Kind::Stripes ? u : v;
                c = (static_cast<int>(t * static_cast<float>(count)) % 2 == 0) ? ca : cb;
            } else if (k == Kind::Gradient) {
                c = toBytes(glm::mix(a, b, v));
            } else if (k == Kind::Noise) {
                // Each octave's period equals the span of its coordinates (8 and 16), which is
                // what makes the texture tile. The weights add up to 1, so n stays a valid blend
                // factor.
                const float n = 0.65f * valueNoise(u * 8.0f, v * 8.0f, 8, count) +
                                0.35f * valueNoise(u * 16.0f, v * 16.0f, 16, count + 7919);
                c = toBytes(glm::mix(a, b, n));
            } else if (k == Kind::Circle) {
                // The distance is in pixels, so alpha falls to zero over the last pixel inside the
                // radius: at size 64, d = 31.5 gives half alpha. The colour itself stays unchanged
                // out to the corners, so filtering at the rim doesn't darken it.
                const float d = glm::length(glm::vec2(u, v) - 0.5f) * static_cast<float>(size);
                const float edge = glm::clamp(static_cast<float>(size) * 0.5f - d, 0.0f, 1.0f);
                c = toBytes(glm::vec4(glm::vec3(a), a.w * edge));
            }
            const std::size_t i =
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)) * 4;
            px[i] = c.x;
            px[i + 1] = c.y;
            px[i + 2] = c.z;
            px[i + 3] = c.w;
        }
    }
    return std::make_shared<Texture>(std::string(name), size, size, std::move(px));
}

}  // namespace engine
