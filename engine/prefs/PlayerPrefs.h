#pragma once
// The game's way to its preferences: static calls on the current store. The
// app sets the file-backed store at start-up; until then (and in tests that
// set none) a process-wide in-memory store is used.
#include "engine/prefs/PrefsStore.h"

#include <string>
#include <utility>

namespace engine {

class PlayerPrefs {
public:
    // The store to use from now on (not owned); nullptr goes back to the
    // process-wide in-memory one.
    static void use(PrefsStore* store);
    static PrefsStore& store();

    static int GetInt(const std::string& key, int def = 0) { return store().GetInt(key, def); }
    static void SetInt(const std::string& key, int value) { store().SetInt(key, value); }
    static float GetFloat(const std::string& key, float def = 0) { return store().GetFloat(key, def); }
    static void SetFloat(const std::string& key, float value) { store().SetFloat(key, value); }
    static std::string GetString(const std::string& key, const std::string& def = "") {
        return store().GetString(key, def);
    }
    static void SetString(const std::string& key, std::string value) { store().SetString(key, std::move(value)); }
    static bool HasKey(const std::string& key) { return store().HasKey(key); }
    static void DeleteKey(const std::string& key) { store().DeleteKey(key); }
    static void DeleteAll() { store().DeleteAll(); }
    // Every change is already on disk; kept for the game code that asks.
    static void Save() {}

    // While one lives, the current store's changes wait and go to disk in
    // one write when it ends.
    class Batch {
    public:
        Batch() : store_(store()) { store_.beginBatch(); }
        ~Batch() { store_.endBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PrefsStore& store_;
    };
};

}  // namespace engine
