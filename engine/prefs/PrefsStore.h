#pragma once
// The game's key-value preferences store: 32-bit ints, floats and texts by
// key, read when needed and written at once.
//
// In memory (tests) or backed by <dataDir>/prefs.json. A file-backed store
// writes the whole file atomically on every change that changes something,
// keeping the previous version as prefs.json.bak. A failed write is logged
// and the value stays in memory; the next change writes everything again.
// Used from the main thread.
#include "engine/prefs/PrefsData.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// What opening the file found.
enum class PrefsOpenResult {
    FirstRun,             // no file yet: empty store
    Loaded,               // prefs.json read as it is
    RecoveredFromBackup,  // prefs.json damaged or missing, prefs.json.bak used
    StartedFresh,         // nothing usable: empty store, damaged files kept aside
    Unreadable,           // a save is there but cannot be read: empty store, nothing written this session
};

class PrefsStore {
public:
    PrefsStore();  // in memory
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    static std::unique_ptr<PrefsStore> inMemory();
    // Never fails: whatever is found is reported on the log and in
    // openResult(); damaged files are renamed aside, never deleted.
    static std::unique_ptr<PrefsStore> open(const std::filesystem::path& dataDir);

    int GetInt(const std::string& key, int def = 0) const;
    void SetInt(const std::string& key, int value);
    float GetFloat(const std::string& key, float def = 0) const;
    // Refuses NaN and infinity (they have no place in the file), logged.
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& def = "") const;
    // Refuses text or key that is not valid UTF-8, logged.
    void SetString(const std::string& key, std::string value);
    bool HasKey(const std::string& key) const;  // as any of the three kinds
    void DeleteKey(const std::string& key);     // all three kinds
    void DeleteAll();

    // Changes made between these calls go to disk in one write when the
    // outermost batch ends (values that belong together: one record, one
    // write). Nested batches count.
    void beginBatch() { ++batchDepth_; }
    void endBatch();

    const PrefsData& data() const { return data_; }
    PrefsOpenResult openResult() const { return openResult_; }
    bool fileBacked() const { return !file_.empty(); }
    const std::filesystem::path& filePath() const { return file_; }  // empty in memory
    // Where saves go: filePath(), or the file it links to.
    const std::filesystem::path& writePath() const { return writeTarget_; }
    // False when this session keeps changes in memory only (a file that
    // must not be overwritten is in the way).
    bool savesEnabled() const { return fileBacked() && !writesDisabled_; }
    bool lastWriteFailed() const { return lastWriteFailed_; }

private:
    void persist();

    PrefsData data_;
    std::filesystem::path file_;
    std::filesystem::path writeTarget_;  // file_ or, when it is a link, the file it points to
    PrefsOpenResult openResult_ = PrefsOpenResult::FirstRun;
    // Set when a damaged file could not be moved aside, or a save could not
    // be read: saving would overwrite it, so changes stay in memory for this
    // session.
    bool writesDisabled_ = false;
    bool lastWriteFailed_ = false;
    int batchDepth_ = 0;
    bool batchChanged_ = false;
};

}  // namespace engine
