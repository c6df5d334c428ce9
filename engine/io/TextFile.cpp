/*
 * Reads whole regular files into memory and says what stands at a path when it is something else.
 * readTextFile opens the file first and then questions the open descriptor, so the kind and size
 * it checks belong to the very file it reads, even if the path is replaced meanwhile. Failures
 * come back as a status with a phrase beginning with "it", ready to follow a file's name in a
 * message. The other two functions look at the path with stat and open nothing.
 */
#include "engine/io/TextFile.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

std::string kindOfMode(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

std::string notRegular(mode_t mode) {
    const std::string kind = kindOfMode(mode);
    // The fallback kind already says "not a regular file", so it is told apart here to keep the
    // phrase from saying it twice.
    return kind == "not a regular file" ? "it is not a regular file" : "it is " + kind + ", not a regular file";
}

}  // namespace

std::string notRegularFileKind(const std::filesystem::path& file) {
    struct stat st {};
    // A failing stat also gives an empty string, whatever the reason, so empty does not prove that
    // the file can be read.
    if (::stat(file.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
    return kindOfMode(st.st_mode);
}

bool writableFilePlace(const std::filesystem::path& file, std::string& problem) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        if (errno == ENOENT) return true;  // a dangling link or nothing: created on first write
        problem = fmt::format("it cannot be looked at ({})", std::strerror(errno));
        return false;
    }
    if (S_ISREG(st.st_mode)) return true;
    problem = notRegular(st.st_mode);
    return false;
}

FileRead readTextFile(const std::filesystem::path& file, std::size_t maxBytes) {
    FileRead r;
    // O_NONBLOCK: opening a named pipe must not wait for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Saved first, because the lstat and stat calls below may overwrite errno and the message
        // needs the reason open gave.
        const int err = errno;
        struct stat st {};
        // ENOTDIR: a folder on the way is a file, so nothing by that name exists.
        if (err == ENOTDIR || (err == ENOENT && ::lstat(file.c_str(), &st) != 0)) {
            r.status = FileReadStatus::Missing;
            r.problem = "it does not exist";
        } else if (err == ENOENT) {
            // open follows links and lstat does not: ENOENT from open with a successful lstat
            // means the link exists but its target does not.
            r.status = FileReadStatus::Unreadable;
            r.problem = "it is a link to a file that does not exist";
        } else if (::stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            // Some kinds, such as a socket, already fail in open, so the path is looked at again
            // to name the kind.
            r.status = FileReadStatus::NotRegular;
            r.problem = notRegular(st.st_mode);
        } else {
            r.status = FileReadStatus::Unreadable;
            r.problem = fmt::format("it cannot be opened ({})", std::strerror(err));
        }
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        r.status = FileReadStatus::Unreadable;
        r.problem = fmt::format("it cannot be looked at ({})", std::strerror(errno));
    } else if (!S_ISREG(st.st_mode)) {
        r.status = FileReadStatus::NotRegular;
        r.problem = notRegular(st.st_mode);
    } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        r.status = FileReadStatus::TooLarge;
        r.problem = fmt::format("it is {} bytes, more than the {} this file may have", st.st_size, maxBytes);
    } else {
        std::string text;
        // The size only saves reallocations; the loop below reads until read returns 0, whatever
        // size was reported.
        text.reserve(static_cast<std::size_t>(st.st_size));
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            // A signal interrupted the call before it read anything, so it is simply repeated.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                r.status = FileReadStatus::Unreadable;
                r.problem = fmt::format("it cannot be read ({})", std::strerror(errno));
                break;
            }
            if (n == 0) {
                // Only reaching the end of the file hands the text over; after an error or an
                // overrun r.text stays empty.
                r.status = FileReadStatus::Ok;
                r.text = std::move(text);
                break;
            }
            text.append(buffer, static_cast<std::size_t>(n));
            // Checked after every block, so text passes the limit by at most one buffer; exactly
            // maxBytes is still accepted.
            if (text.size() > maxBytes) {  // it grew while being read
                r.status = FileReadStatus::TooLarge;
                r.problem = fmt::format("it is more than the {} bytes this file may have", maxBytes);
                break;
            }
        }
    }
    ::close(fd);
    return r;
}

}  // namespace engine
