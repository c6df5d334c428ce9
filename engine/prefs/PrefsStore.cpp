/*
 * Keeps the preferences in maps in memory and passes each effective change to persist(), which
 * writes the whole set to disk. Setters first refuse what the file could not hold, then return
 * early when the stored value is already the same, so repeated sets cost no write. Inside a batch
 * persist() only notes that something changed, and the end of the outermost batch calls it again
 * to do the writing. After a failed write memory is ahead of the disk until a later save succeeds.
 */
#include "engine/prefs/PrefsStore.h"

#include <utility>

#include "engine/platform/Log.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/PrefsFile.h"

#include <nlohmann/json.hpp>

#include <bit>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// Serialising is the check itself: dump() in its default strict mode throws type_error on invalid
// UTF-8.
bool validUtf8(const std::string& text) {
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

// Replaces invalid bytes instead of throwing, because the keys reported here may be the very ones
// that failed validUtf8().
std::string quoted(const std::string& key) {
    return nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The result refers to the map's element or to def itself, so it must not outlive either; the
// getters copy it by returning by value.
template <typename Map, typename T>
const T& valueOr(const Map& map, const std::string& key, const T& def) {
    const auto it = map.find(key);
    return it == map.end() ? def : it->second;
}

}  // namespace

PrefsStore::PrefsStore() = default;

std::unique_ptr<PrefsStore> PrefsStore::inMemory() { return std::make_unique<PrefsStore>(); }

int PrefsStore::GetInt(const std::string& key, int def) const { return valueOr(data_.ints, key, def); }

void PrefsStore::SetInt(const std::string& key, int value) {
    if (!validUtf8(key)) {
        Log::errorf("preferences: refused int under key {}: the key is not valid UTF-8", quoted(key));
        return;
    }
    // try_emplace leaves an existing entry alone, so the old value can still be compared. A new
    // key is saved even when its value is 0, since HasKey() then changes.
    const auto [it, added] = data_.ints.try_emplace(key, value);
    if (!added) {
        if (it->second == value) return;
        it->second = value;
    }
    persist();
}

float PrefsStore::GetFloat(const std::string& key, float def) const { return valueOr(data_.floats, key, def); }

void PrefsStore::SetFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity: the library would write null, and decodePrefs() would then
    // reject the whole file.
    if (!std::isfinite(value)) {
        Log::errorf("preferences: refused float {} under key {}: only finite numbers can be stored", value,
                    quoted(key));
        return;
    }
    if (!validUtf8(key)) {
        Log::errorf("preferences: refused float under key {}: the key is not valid UTF-8", quoted(key));
        return;
    }
    const auto [it, added] = data_.floats.try_emplace(key, value);
    if (!added) {
        // Bit for bit, so that 0 and -0 count as different values.
        if (std::bit_cast<std::uint32_t>(it->second) == std::bit_cast<std::uint32_t>(value)) return;
        it->second = value;
    }
    persist();
}

std::string PrefsStore::GetString(const std::string& key, const std::string& def) const {
    return valueOr(data_.texts, key, def);
}

void PrefsStore::SetString(const std::string& key, std::string value) {
    if (!validUtf8(key) || !validUtf8(value)) {
        Log::errorf("preferences: refused text under key {}: {} is not valid UTF-8", quoted(key),
                    validUtf8(key) ? "the text" : "the key");
        return;
    }
    // Passed as an lvalue, value is copied at most, so it is still intact for the comparison and
    // the move below.
    const auto [it, added] = data_.texts.try_emplace(key, value);
    if (!added) {
        if (it->second == value) return;
        it->second = std::move(value);
    }
    persist();
}

bool PrefsStore::HasKey(const std::string& key) const {
    return data_.ints.contains(key) || data_.floats.contains(key) || data_.texts.contains(key);
}

void PrefsStore::DeleteKey(const std::string& key) {
    // Adding the counts, rather than joining them with ||, makes sure all three maps are erased
    // from.
    const auto removed = data_.ints.erase(key) + data_.floats.erase(key) + data_.texts.erase(key);
    if (removed) persist();
}

void PrefsStore::DeleteAll() {
    if (data_.empty()) return;
    data_ = PrefsData{};
    persist();
}

void PrefsStore::endBatch() {
    // An end without a begin is ignored. With two nested batches the first end takes the depth
    // from 2 to 1 and returns; the second reaches 0 and goes on.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    // The depth is already 0 here, so persist() writes instead of setting the flag again.
    if (std::exchange(batchChanged_, false)) persist();
}

void PrefsStore::persist() {
    if (batchDepth_ > 0) {
        batchChanged_ = true;
        return;
    }
    if (file_.empty() || writesDisabled_) return;
    // The backup is named after file_ even when saves go to a link's target, because open() looks
    // for it beside prefs.json.
    auto backup = file_;
    backup += ".bak";
    std::string error;
    // A linked prefs.json is replaced at the file it points to, so the link stays.
    const auto& target = writeTarget_.empty() ? file_ : writeTarget_;
    if (replaceFileAtomically(target, encodePrefs(data_), backup, error)) {
        if (lastWriteFailed_) Log::infof("preferences: saving to {} works again", file_.string());
        lastWriteFailed_ = false;
        return;
    }
    Log::errorf("preferences: cannot save {} ({}); the game goes on with the values in memory and saves them "
                "with the next change",
                file_.string(), error);
    // Remembered so that the next successful save can report the recovery once.
    lastWriteFailed_ = true;
}

}  // namespace engine
