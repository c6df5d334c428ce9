#pragma once
// A data folder of its own for a run that must not touch the player's files
// (the autoplay without --data-dir): made fresh under the system's temporary
// folder and removed with everything in it when the object goes.
#include <filesystem>
#include <string>

namespace app {

class ScratchDataDir {
public:
    ScratchDataDir() = default;
    ~ScratchDataDir();
    ScratchDataDir(const ScratchDataDir&) = delete;
    ScratchDataDir& operator=(const ScratchDataDir&) = delete;

    // False with `error` when no folder could be made.
    bool create(std::string& error);
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace app
