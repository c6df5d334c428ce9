/*
 * Sends the static preference calls to the store given to use(), or to a shared in-memory one.
 */
#include "engine/prefs/PlayerPrefs.h"

namespace engine {
namespace {

PrefsStore* current = nullptr;

PrefsStore& fallback() {
    static PrefsStore store;
    return store;
}

}  // namespace

void PlayerPrefs::use(PrefsStore* store) { current = store; }

PrefsStore& PlayerPrefs::store() { return current ? *current : fallback(); }

}  // namespace engine
