// Opening the preferences file: first run, a save cut short, damaged files
// and their backup. Whatever is found is said on the log, and no file the
// player's progress might be in is ever deleted.
#include "engine/platform/DataDir.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PrefsFile.h"
#include "engine/prefs/PrefsStore.h"

#include <ctime>
#include <optional>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {

// Appends to the whole name, so prefs.json becomes prefs.json.bak; replacing the extension would
// lose the .json part.
fs::path withSuffix(const fs::path& p, const std::string& suffix) {
    fs::path out = p;
    out += suffix;
    return out;
}

// UTC time in a compact form without colons, sixteen characters for a four-digit year, so the
// buffer has room to spare.
std::string utcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// Renames a damaged file to "<name>.damaged-<time>" (with a counter should
// that exist). Returns the new name, or nullopt (logged) when it cannot move.
std::optional<fs::path> keepAside(const fs::path& file) {
    const std::string stamp = utcStamp();
    fs::path aside = withSuffix(file, ".damaged-" + stamp);
    std::error_code ec;
    // rename would silently replace an existing file, so a free name is sought first.
    // symlink_status also counts a dangling link as taken. Two files set aside within one second
    // end in the bare stamp and then "-1".
    for (int n = 1; fs::exists(fs::symlink_status(aside, ec)); ++n)
        aside = withSuffix(file, fmt::format(".damaged-{}-{}", stamp, n));
    fs::rename(file, aside, ec);
    if (ec) {
        Log::errorf("preferences: cannot move damaged {} aside to {}: {}", file.string(), aside.string(),
                    ec.message());
        return std::nullopt;
    }
    Log::infof("preferences: damaged {} kept as {}", file.string(), aside.string());
    return aside;
}

// Dropping the temporary file loses no completed save: replaceFileAtomically renames it over the
// main file as its last change, so one still lying here never took effect.
void removeLeftoverTemporary(const fs::path& tmp, const fs::path& main) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(tmp, ec))) return;
    Log::warningf("preferences: ignoring {} left by a save that was cut short; {} is what counts", tmp.string(),
                  main.string());
    fs::remove(tmp, ec);
    if (ec) Log::errorf("preferences: cannot remove {}: {}", tmp.string(), ec.message());
}

// The file a save goes to: the file itself, or where a link points (so
// that the link is kept, not replaced by a plain file).
fs::path saveTarget(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(file, ec))) return file;
    const fs::path target = fs::weakly_canonical(file, ec);
    if (ec || target.empty()) return file;
    Log::infof("preferences: {} is a link; saves go to {}", file.string(), target.string());
    return target;
}

void reportLarge(const fs::path& file, const PrefsFileRead& read) {
    if (read.bytes <= kLargePrefsBytes) return;
    const std::size_t keys = read.data.ints.size() + read.data.floats.size() + read.data.texts.size();
    Log::warningf("preferences: {} is {:.1f} MB with {} keys, far more than the game writes; it is kept and saved "
                  "as it is, but every save writes it all",
                  file.string(), static_cast<double>(read.bytes) / (1024.0 * 1024.0), keys);
}

}  // namespace

std::unique_ptr<PrefsStore> PrefsStore::open(const fs::path& dataDir) {
    auto store = std::make_unique<PrefsStore>();
    store->file_ = dataDir / "prefs.json";
    const fs::path& mainFile = store->file_;
    const fs::path backupFile = withSuffix(mainFile, ".bak");

    if (std::string error; !ensureDataDir(dataDir, error))
        Log::errorf("preferences: {}; changes will be kept in memory only until it can be written", error);
    store->writeTarget_ = saveTarget(mainFile);
    removeLeftoverTemporary(withSuffix(mainFile, ".tmp"), mainFile);
    if (store->writeTarget_ != mainFile)
        removeLeftoverTemporary(withSuffix(store->writeTarget_, ".tmp"), store->writeTarget_);

    using State = PrefsFileRead::State;
    const PrefsFileRead main = readPrefsFile(mainFile);
    if (main.state == State::Good) {
        reportLarge(mainFile, main);
        store->data_ = main.data;
        store->openResult_ = PrefsOpenResult::Loaded;
        return store;
    }
    // A save that can't be read may be the newest one: neither it nor its
    // backup is touched, and nothing is written over them this session.
    auto refuseUnreadable = [&](const fs::path& file, const std::string& problem) {
        Log::errorf("preferences: {} cannot be read: {}. It is not damaged and is left as it is; the game starts "
                    "with empty preferences and saves nothing this session (make it readable and start again)",
                    file.string(), problem);
        store->writesDisabled_ = true;
        store->openResult_ = PrefsOpenResult::Unreadable;
        return std::move(store);
    };
    if (main.state == State::Unreadable) return refuseUnreadable(mainFile, main.problem);

    const PrefsFileRead backup = readPrefsFile(backupFile);
    if (main.state == State::Missing && backup.state == State::Missing) {
        store->openResult_ = PrefsOpenResult::FirstRun;
        return store;
    }
    if (backup.state == State::Unreadable) {
        if (main.state == State::Damaged)
            Log::errorf("preferences: {} is damaged: {}; it is kept as it is", mainFile.string(), main.problem);
        return refuseUnreadable(backupFile, backup.problem);
    }

    if (main.state == State::Damaged) {
        Log::errorf("preferences: {} is damaged: {}", mainFile.string(), main.problem);
        if (keepAside(mainFile))
            store->writeTarget_ = mainFile;  // a plain file in its place from now on
        else
            store->writesDisabled_ = true;
    } else {
        Log::warningf("preferences: {} is missing but its backup {} is there", mainFile.string(),
                      backupFile.string());
    }

    if (backup.state == State::Good) {
        Log::warningf("preferences: using the backup {}; the last change before the damage may be missing",
                      backupFile.string());
        reportLarge(backupFile, backup);
        store->data_ = backup.data;
        store->openResult_ = PrefsOpenResult::RecoveredFromBackup;
        store->persist();  // the main file again, from the backup
    } else {
        if (backup.state == State::Damaged) {
            Log::errorf("preferences: the backup {} is damaged{}: {}", backupFile.string(),
                        main.state == State::Damaged ? " too" : "", backup.problem);
            if (!keepAside(backupFile)) store->writesDisabled_ = true;
        } else {
            Log::errorf("preferences: there is no backup {} to recover from", backupFile.string());
        }
        Log::errorf("preferences: starting with empty preferences; the damaged files are kept beside {}",
                    mainFile.string());
        store->openResult_ = PrefsOpenResult::StartedFresh;
    }
    if (store->writesDisabled_)
        Log::errorf("preferences: so as not to overwrite a damaged file, changes this session are kept in "
                    "memory only");
    return store;
}

}  // namespace engine
