#pragma once
// Replacing a small file so that a crash or power cut at any moment leaves
// either the old or the new version complete, never a mix.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Writes `contents` to "<target>.tmp", flushes it to disk, keeps the current
// target (if any) as `backup` (skipped when `backup` is empty), renames the
// temporary file over the target and flushes the folder. On failure returns
// false with `error` naming the file and the reason; the target is then
// unchanged and the temporary file removed.
bool replaceFileAtomically(const std::filesystem::path& target, std::string_view contents,
                           const std::filesystem::path& backup, std::string& error);

}  // namespace engine
