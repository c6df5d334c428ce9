#pragma once
// Where the game keeps the player's files (preferences, analytics, log).
#include <filesystem>
#include <string>

namespace engine {

// $XDG_DATA_HOME/herorescue when XDG_DATA_HOME is an absolute path, else
// $HOME/.local/share/herorescue (HOME falling back to the account's home
// folder). Only when no home can be found at all is a relative
// "herorescue-data" returned, with a warning on the log.
std::filesystem::path defaultDataDir();

// Creates the folder and its parents when missing. Returns false with a
// message naming the folder and the reason when it cannot be created, is not
// a folder, or cannot be written in.
bool ensureDataDir(const std::filesystem::path& dir, std::string& error);

}  // namespace engine
