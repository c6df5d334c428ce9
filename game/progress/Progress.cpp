/*
 * Keeps the rules for levels, unlocks, coins and vehicles as static functions over the preferences
 * store. Each mode has three kinds of key: the level to play, an unlock counter and a flag per
 * level. Picking a level sets the first two, completing one moves the counter and opens a flag,
 * and a rewarded unlock touches a flag alone. Reads that end up as an index or an enum value pass
 * through readRanged, while writers test their arguments before storing.
 */
#include "game/progress/Progress.h"

#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/Layer.h"

namespace game {

namespace {

constexpr const char* kModeKey = "Mode";

// None and any unknown value count as City, in line with the default branches of the key
// functions.
int modeIndex(GameMode mode) {
    switch (mode) {
        case GameMode::Jungle: return 2;
        case GameMode::MegaRamp: return 3;
        default: return 1;
    }
}

bool validLevel(int level) { return level >= 0 && level <= Progress::kLastLevel; }

// Reads `key` and keeps it within lo..hi; a value outside reads as `fallback`
// (or the nearest end when `clamp`), with one warning.
int readRanged(const std::string& key, int lo, int hi, int fallback, bool clamp) {
    const int stored = PlayerPrefs::GetInt(key);
    if (stored >= lo && stored <= hi) return stored;
    // With the range 0 to 9 and clamp set, a stored 12 reads as 9; without clamp the fallback is
    // used instead. The stored value itself is not corrected, so the warning returns on the next
    // read.
    const int used = clamp ? std::clamp(stored, lo, hi) : fallback;
    Log::warningf("Progress: stored \"{}\" is {}, outside {} to {}; using {}", key, stored, lo, hi, used);
    return used;
}

int saturate(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

// ------------------------------------------------------------------ keys

std::string Progress::levelKey(GameMode mode) {
    switch (mode) {
        case GameMode::Jungle: return "CurrentLevel2";
        case GameMode::MegaRamp: return "CurrentLevel3";
        default: return "CurrentLevel";
    }
}

std::string Progress::counterKey(GameMode mode) {
    switch (mode) {
        case GameMode::Jungle: return "LevelLock2";
        case GameMode::MegaRamp: return "LevelLock3";
        default: return "LevelLock";
    }
}

std::string Progress::flagKey(GameMode mode, int level) {
    // City levels 2 and 3 would collide with the Jungle and Mega Ramp counters.
    if (modeIndex(mode) == 1 && (level == 2 || level == 3)) return "LevelLockCity" + std::to_string(level);
    // No other keys meet, because levels have one digit: Jungle level 4 gives "LevelLock24" and
    // Mega Ramp level 0 gives "LevelLock30", while City flags end in a single digit.
    return counterKey(mode) + std::to_string(level);
}

// ------------------------------------------------------------------ mode

GameMode Progress::mode() {
    // The range test comes before the cast, so the result is always one of the four enumerators.
    // The fallback 1 is City.
    return static_cast<GameMode>(readRanged(kModeKey, 0, 3, 1, false));
}

void Progress::setMode(GameMode mode) { PlayerPrefs::SetInt(kModeKey, static_cast<int>(mode)); }

std::string Progress::modeName() { return PlayerPrefs::GetString("Mode_Name"); }

int Progress::levelCount(GameMode mode, int level) {
    // Jungle level 3 gives 13; the other modes return the level unchanged.
    return modeIndex(mode) == 2 ? level + kLevelsPerMode : level;
}

// ------------------------------------------------------------------ levels

int Progress::currentLevel(GameMode mode) { return readRanged(levelKey(mode), 0, kLastLevel, 0, true); }

void Progress::setCurrentLevel(GameMode mode, int level) {
    if (!validLevel(level)) {
        Log::warningf("Progress: level {} is outside 0 to {}; \"{}\" left as it is", level, kLastLevel,
                      levelKey(mode));
        return;
    }
    PlayerPrefs::SetInt(levelKey(mode), level);
}

int Progress::unlockCounter(GameMode mode) { return readRanged(counterKey(mode), 0, kLastLevel, 0, true); }

bool Progress::isLevelOpen(GameMode mode, int level) {
    // Only exactly 1 counts as open, unlike the vehicle keys, where any nonzero value means owned.
    return validLevel(level) && PlayerPrefs::GetInt(flagKey(mode, level)) == 1;
}

void Progress::openLevel(GameMode mode, int level) {
    if (validLevel(level)) PlayerPrefs::SetInt(flagKey(mode, level), 1);
}

// ------------------------------------------------------------------ rules

bool Progress::pickLevel(GameMode mode, int level) {
    if (!validLevel(level)) {
        Log::warningf("Progress: cannot pick level {}, levels are 0 to {}", level, kLastLevel);
        return false;
    }
    PlayerPrefs::SetInt(levelKey(mode), level);
    // The counter follows the pick downwards too: picking level 2 with the counter at 6 sets it to
    // 2. Flags already set are left alone, so the levels opened before stay open.
    PlayerPrefs::SetInt(counterKey(mode), level);
    return true;
}

bool Progress::completeLevel(GameMode mode, int level) {
    // The raw counter: the range test below already keeps the next level within 1..9.
    const int counter = PlayerPrefs::GetInt(counterKey(mode));
    // A valid level and a counter not below it rule out a negative counter. Level 9 can't pass,
    // since it would need a counter of at least 9 and at most 8, so finishing the last level adds
    // no coins here.
    if (!validLevel(level) || counter < level || counter > kLastLevel - 1) return false;
    // The step starts from the counter, not from the level completed: with the counter at 6,
    // completing level 4 opens level 7.
    const int next = counter + 1;
    openLevel(mode, next);
    PlayerPrefs::SetInt(counterKey(mode), next);
    addCoins(kCompletionCoins);
    return true;
}

NextLevelResult Progress::nextLevel(GameMode mode) {
    const int level = currentLevel(mode);
    // Level 8 still moves on to 9; only a key already at 9 ends the mode. Whether the next level
    // is open isn't tested here.
    if (level >= kLastLevel) return NextLevelResult::ModeFinished;
    PlayerPrefs::SetInt(levelKey(mode), level + 1);
    return NextLevelResult::PlayNext;
}

bool Progress::canUnlockByReward(GameMode mode, int level) {
    if (!validLevel(level)) return false;
    // Level 0 is answered first, as it has no level before it to look up.
    return level == 0 || isLevelOpen(mode, level - 1);
}

bool Progress::unlockByReward(GameMode mode, int level) {
    if (!canUnlockByReward(mode, level)) return false;
    openLevel(mode, level);
    return true;
}

void Progress::openFirstLevels() {
    // Writing 1 again to an open flag changes nothing, so repeated calls do no harm.
    for (GameMode m : {GameMode::City, GameMode::Jungle, GameMode::MegaRamp}) openLevel(m, 0);
}

bool Progress::isJunglePlayable() {
    // The second test reads the Mega Ramp level key, so progress in that mode opens Jungle; levels
    // count from 0, so 4 is the fifth level.
    return PlayerPrefs::GetInt("JunglePlayable") >= 2 || PlayerPrefs::GetInt("CurrentLevel3") >= 4;
}

bool Progress::isMegaRampPlayable() {
    return PlayerPrefs::GetInt("RampPlayable") >= 2 || PlayerPrefs::GetInt("CurrentLevel") >= 4;
}

void Progress::setModeUnlock(GameMode mode, int value) {
    // City and None have no unlock value, so a call for them stores nothing.
    if (mode == GameMode::Jungle) PlayerPrefs::SetInt("JunglePlayable", value);
    else if (mode == GameMode::MegaRamp) PlayerPrefs::SetInt("RampPlayable", value);
}

// ------------------------------------------------------------------ coins

int Progress::coins() { return PlayerPrefs::GetInt("Coins"); }

void Progress::addCoins(int amount) { addToBalance("Coins", amount); }

// Adds the balance to itself, so the cap in addToBalance applies here as well.
void Progress::doubleCoins() { addCoins(coins()); }

int Progress::addToBalance(const std::string& key, int amount) {
    // The sum is formed in 64 bits, so it can't overflow before it is cut back: 2147483647 plus
    // 1800 stays 2147483647.
    const int sum = saturate(std::int64_t{PlayerPrefs::GetInt(key)} + amount);
    PlayerPrefs::SetInt(key, sum);
    return sum;
}

// ------------------------------------------------------------------ vehicles

bool Progress::ownsAmbulance(int index) {
    // Index 0 is answered without a lookup, which is why the setter stores no key for it.
    if (index == 0) return true;
    return index > 0 && index < kAmbulanceCount && PlayerPrefs::GetInt("Car" + std::to_string(index)) != 0;
}

void Progress::setAmbulanceOwned(int index) {
    if (index > 0 && index < kAmbulanceCount) PlayerPrefs::SetInt("Car" + std::to_string(index), 1);
}

// Falls back to 0 instead of clamping: a stored 7 would clamp to 3, which the player may not own.
int Progress::chosenAmbulance() { return readRanged("CurrentVehicle", 0, kAmbulanceCount - 1, 0, false); }

void Progress::chooseAmbulance(int index) {
    // Tests the range only; ownership has to be checked by the caller.
    if (index >= 0 && index < kAmbulanceCount) PlayerPrefs::SetInt("CurrentVehicle", index);
}

bool Progress::ownsStuntCar(int index) {
    if (index == 0) return true;
    return index > 0 && index < kStuntCarCount && PlayerPrefs::GetInt("StuntCar" + std::to_string(index)) != 0;
}

void Progress::setStuntCarOwned(int index) {
    if (index > 0 && index < kStuntCarCount) PlayerPrefs::SetInt("StuntCar" + std::to_string(index), 1);
}

// The same fallback as for ambulances, with 0 to 11 as the range.
int Progress::chosenStuntCar() { return readRanged("CurrentStuntCar", 0, kStuntCarCount - 1, 0, false); }

void Progress::chooseStuntCar(int index) {
    if (index >= 0 && index < kStuntCarCount) PlayerPrefs::SetInt("CurrentStuntCar", index);
}

}  // namespace game
