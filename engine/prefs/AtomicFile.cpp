/*
 * Swaps in new file contents through a sibling temporary, relying on rename to exchange the name
 * in one step. The order carries the guarantee: the new bytes are flushed before the rename makes
 * them visible, and the backup is taken in between, while the target still holds the old version.
 * Trouble with the backup or the folder flush does not fail the save. The temporary's name is
 * fixed for each target, so saves to one target must not overlap.
 */
#include "engine/prefs/AtomicFile.h"

#include "engine/platform/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

namespace {

std::string lastError() { return std::strerror(errno); }

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        // The kernel may take fewer bytes than offered: if 4 of 10 are written, the next round
        // offers the remaining 6. An interrupted call has consumed nothing and is repeated.
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool writeTemporary(const fs::path& tmp, std::string_view contents, std::string& error) {
    // O_NOFOLLOW: a link planted in the temporary file's place is not written through.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        error = fmt::format("cannot create {}: {}", tmp.string(), lastError());
        return false;
    }
    // An empty error means success further down, so text left by the caller has to go first.
    error.clear();
    if (!writeAll(fd, contents)) error = fmt::format("cannot write {}: {}", tmp.string(), lastError());
    else if (::fsync(fd) != 0) error = fmt::format("cannot flush {} to disk: {}", tmp.string(), lastError());
    // The descriptor is closed even after a failed write or flush, and the earlier error is the
    // one kept.
    if (::close(fd) != 0 && error.empty()) error = fmt::format("cannot close {}: {}", tmp.string(), lastError());
    if (!error.empty()) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

// The previous version becomes the backup: a hard link where the file system
// has them (the current file stays in place throughout), else a copy.
void keepBackup(const fs::path& target, const fs::path& backup) {
    struct stat st {};
    // Neither a missing target nor a symbolic link gets a backup; lstat looks at the link itself.
    if (::lstat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    // link() refuses an existing name, so the old backup goes first; ENOENT just means there was
    // none.
    if (::unlink(backup.c_str()) != 0 && errno != ENOENT) {
        Log::warningf("cannot replace backup {}: {}", backup.string(), lastError());
        return;
    }
    // Both names now share one file. The later rename only repoints the target's name, so the
    // backup keeps the old contents.
    if (::link(target.c_str(), backup.c_str()) == 0) return;
    std::error_code ec;
    fs::copy_file(target, backup, fs::copy_options::overwrite_existing, ec);
    if (ec) Log::warningf("cannot keep {} as backup {}: {}", target.string(), backup.string(), ec.message());
}

void flushFolder(const fs::path& dir) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // best effort: some file systems cannot flush a folder
    ::close(fd);
}

}  // namespace

bool replaceFileAtomically(const fs::path& target, std::string_view contents, const fs::path& backup,
                           std::string& error) {
    fs::path tmp = target;
    tmp += ".tmp";
    if (!writeTemporary(tmp, contents, error)) return false;
    if (!backup.empty()) keepBackup(target, backup);
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        error = fmt::format("cannot rename {} to {}: {}", tmp.string(), target.string(), lastError());
        ::unlink(tmp.c_str());
        return false;
    }
    flushFolder(target.parent_path());
    return true;
}

}  // namespace engine
