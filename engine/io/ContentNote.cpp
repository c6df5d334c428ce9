/*
 * Checks an optional JSON note and takes it out of its root object, giving any fault as text,
 * empty when sound.
 */
#include "engine/io/ContentNote.h"

namespace engine {

std::string noteFault(const nlohmann::json& note) {
    if (note.is_string()) return {};
    if (note.is_array()) {
        for (std::size_t i = 0; i < note.size(); ++i)
            if (!note[i].is_string()) return "note[" + std::to_string(i) + "]: expected a text, got " + note[i].dump();
        return {};
    }
    return "note: expected a text or a list of texts, got " + note.dump();
}

// A missing note or a non-object root passes and leaves `fault` untouched.
bool takeNote(nlohmann::json& root, std::string& fault) {
    if (!root.is_object()) return true;
    auto it = root.find(kNoteKey);
    if (it == root.end()) return true;
    fault = noteFault(*it);
    // Erased even when faulty, and only after the check, because erasing invalidates `it`.
    root.erase(it);
    return fault.empty();
}

}  // namespace engine
