/*
 * Chooses the folder for the player's files and prepares it for use. defaultDataDir() only works
 * out a path and creates nothing; ensureDataDir() does the creating and checking, and explains a
 * failure through `error`.
 */
#include "engine/platform/DataDir.h"

#include "engine/platform/Log.h"

#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

namespace {

// A variable that is set but empty counts as unset; an empty HOME would otherwise give a relative
// ".local/share" path.
const char* nonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

}  // namespace

fs::path defaultDataDir() {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    if (const char* xdg = nonEmptyEnv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "herorescue";
    if (const char* home = nonEmptyEnv("HOME")) return fs::path(home) / ".local" / "share" / "herorescue";
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir)
        return fs::path(pw->pw_dir) / ".local" / "share" / "herorescue";
    Log::warning("no home folder found (HOME unset); keeping game data in ./herorescue-data");
    return fs::path("herorescue-data");
}

bool ensureDataDir(const fs::path& dir, std::string& error) {
    if (dir.empty()) {
        error = "no data folder given";
        return false;
    }
    std::error_code ec;
    const auto status = fs::status(dir, ec);
    if (fs::exists(status)) {
        if (!fs::is_directory(status)) {
            error = fmt::format("data folder {} exists but is not a folder", dir.string());
            return false;
        }
    } else if (!fs::create_directories(dir, ec) && ec) {
        // create_directories() also returns false when the folder is already there, so a failure
        // needs ec to be set as well.
        error = fmt::format("cannot create data folder {}: {}", dir.string(), ec.message());
        return false;
    }
    // Adding a file to a folder takes both write and search permission, hence the two flags.
    if (::access(dir.c_str(), W_OK | X_OK) != 0) {
        error = fmt::format("cannot write in data folder {}: {}", dir.string(),
                            std::error_code(errno, std::generic_category()).message());
        return false;
    }
    return true;
}

}  // namespace engine
