#pragma once
// Reading a whole file that comes from outside the program. Only regular
// files (or symbolic links to one) are read: a named pipe, a device or a
// folder in a file's place is refused at once, never waited on.
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

enum class FileReadStatus {
    Ok,
    Missing,     // nothing by that name
    NotRegular,  // a folder, a named pipe, a device, a socket
    Unreadable,  // there, but cannot be opened or read (permissions, I/O error)
    TooLarge,    // more than the caller's limit
};

struct FileRead {
    FileReadStatus status = FileReadStatus::Missing;
    std::string text;     // when Ok
    std::string problem;  // otherwise: "it is a named pipe, not a regular file", "cannot be opened (Permission denied)"
};

inline constexpr std::size_t kMaxTextFileBytes = std::size_t{256} << 20;  // 256 MB

FileRead readTextFile(const std::filesystem::path& file, std::size_t maxBytes = kMaxTextFileBytes);

// What a path is when it is not a regular file ("a folder", "a named pipe",
// ...); empty when it is one (after following links) or does not exist.
std::string notRegularFileKind(const std::filesystem::path& file);

// Whether an existing path is a regular file or absent, for files the game
// appends to or replaces; `problem` says what is in the way otherwise.
bool writableFilePlace(const std::filesystem::path& file, std::string& problem);

}  // namespace engine
