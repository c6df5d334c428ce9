#pragma once
// Screenshots of the window: the back buffer read after a frame is drawn
// (before the swap), turned top row first and written as a PNG.
#include <cstdint>
#include <string>
#include <vector>

namespace app {

// Reads the window's back buffer (`width` x `height` pixels) and writes it
// to `path`. False with `error` saying why.
bool saveScreenshot(const std::string& path, int width, int height, std::string& error);

// RGBA8 rows bottom first (as GL reads them) to top first, alpha made opaque.
std::vector<std::uint8_t> flipToTopFirst(const std::vector<std::uint8_t>& bottomFirst, int width, int height);
// Writes RGBA8 pixels, top row first, as a PNG.
bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& topFirst,
              std::string& error);

}  // namespace app
