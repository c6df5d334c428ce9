/*
 * Makes a folder under the system's temporary folder and deletes it when the object is destroyed.
 * An empty path_ means there is nothing to delete.
 */
#include "app/autoplay/ScratchDataDir.h"

#include <unistd.h>

#include <system_error>

namespace app {

ScratchDataDir::~ScratchDataDir() {
    if (path_.empty()) return;
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

bool ScratchDataDir::create(std::string& error) {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) {
        error = "no temporary folder for the autoplay's data: " + ec.message();
        return false;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate =
            base / ("herorescue-autoplay-" + std::to_string(::getpid()) + "-" + std::to_string(attempt));
        // An existing folder gives false without an error, so the next number is tried; path_ is
        // set only to a folder made here.
        if (std::filesystem::create_directory(candidate, ec)) {
            path_ = candidate;
            return true;
        }
        if (ec) break;
    }
    error = "cannot make a folder for the autoplay's data under " + base.string() +
            (ec ? ": " + ec.message() : std::string());
    return false;
}

}  // namespace app
