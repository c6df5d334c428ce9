/*
 * Keeps parsed scene values in one list shared by the whole program, with a mutex held while the
 * list is read or changed. A loader asks find first; on null it parses the text itself and gives
 * the value to keep, which also returns it. Values are handed out as shared pointers, so one
 * dropped from the list lives on while a loader still walks it.
 */
#include "engine/io/ParsedScenes.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

namespace {

struct Entry {
    std::string label;
    std::size_t size = 0;
    std::size_t hash = 0;
    std::uint64_t used = 0;
    std::shared_ptr<const nlohmann::json> value;
};

struct Kept {
    std::mutex mutex;
    std::vector<Entry> entries;
    std::uint64_t clock = 0;
};

Kept& kept() {
    static Kept k;
    return k;
}

std::size_t hashOf(std::string_view text) { return std::hash<std::string_view>{}(text); }

}  // namespace

std::shared_ptr<const nlohmann::json> ParsedScenes::find(const std::string& label, std::string_view text) {
    Kept& k = kept();
    std::lock_guard lock(k.mutex);
    for (Entry& e : k.entries) {
        if (e.label != label) continue;
        // keep leaves one entry per label, so a different text ends the search.
        if (e.size != text.size() || e.hash != hashOf(text)) return nullptr;
        e.used = ++k.clock;
        return e.value;
    }
    return nullptr;
}

std::shared_ptr<const nlohmann::json> ParsedScenes::keep(const std::string& label, std::string_view text,
                                                         nlohmann::json&& value) {
    auto shared = std::make_shared<const nlohmann::json>(std::move(value));
    Kept& k = kept();
    std::lock_guard lock(k.mutex);
    std::erase_if(k.entries, [&](const Entry& e) { return e.label == label; });
    if (k.entries.size() >= kKept)
        k.entries.erase(std::min_element(k.entries.begin(), k.entries.end(),
                                         [](const Entry& a, const Entry& b) { return a.used < b.used; }));
    k.entries.push_back({label, text.size(), hashOf(text), ++k.clock, shared});
    return shared;
}

}  // namespace engine
