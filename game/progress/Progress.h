#pragma once
// The saved progress of the game: modes, levels, unlocks, coins and vehicles.
// There is no progress object in memory: every call reads the preferences
// store at once and writes a change back at once, so each screen and level
// controller sees what the last one wrote, across scenes and runs.
//
// Keys (integers unless noted):
//   "Mode"                          game mode: 0 none yet, 1 City, 2 Jungle, 3 Mega Ramp
//   "Mode_Name" (text)              spliced into analytics event names
//   "CurrentLevel" / "CurrentLevel2" / "CurrentLevel3"
//                                   level to play in City / Jungle / Mega Ramp, 0 to 9
//   "LevelLock" / "LevelLock2" / "LevelLock3"
//                                   unlock counter of City / Jungle / Mega Ramp, 0 to 9
//   unlock flag of level i (1 = open):
//     City       "LevelLock" + i, except levels 2 and 3, see below
//     Jungle     "LevelLock2" + i
//     Mega Ramp  "LevelLock3" + i
//   "JunglePlayable", "RampPlayable" mode unlock values 0, 1, 2
//   "Coins", "Diamonds", "Gems"     balances
//   "CurrentVehicle"                chosen ambulance, 0 to 3
//   "CurrentStuntCar"               chosen stunt car, 0 to 11
//   "Car" + k (k 1 to 3), "StuntCar" + k (k 1 to 11)
//                                   nonzero = owned; ambulance 0 and stunt car 0 always owned
//
// The flag keys of City levels 2 and 3 would be "LevelLock2" and "LevelLock3",
// which are the Jungle and Mega Ramp counters. The counters keep those keys;
// the two City flags live apart:
//     City level 2 flag   "LevelLockCity2"
//     City level 3 flag   "LevelLockCity3"
// Every other City flag ("LevelLock0", "LevelLock1", "LevelLock4" .. "LevelLock9")
// keeps its plain key.
//
// Stored values outside their ranges (an old or hand-edited store) never reach
// a table: "Mode" outside 0..3 reads as City, a level key or counter is
// clamped into 0..9, a chosen vehicle outside its list reads as vehicle 0 (the
// one always owned). Each such read logs one warning naming the key.
#include <string>

#include "game/Layer.h"

namespace game {

enum class GameMode : int { None = 0, City = 1, Jungle = 2, MegaRamp = 3 };

// What the next-level action leads to.
enum class NextLevelResult { PlayNext, ModeFinished };

class Progress {
public:
    static constexpr int kLevelsPerMode = 10;
    static constexpr int kLastLevel = kLevelsPerMode - 1;
    static constexpr int kCompletionCoins = 1800;
    static constexpr int kAmbulanceCount = 4;
    static constexpr int kStuntCarCount = 12;

    // ---- keys
    static std::string levelKey(GameMode mode);
    static std::string counterKey(GameMode mode);
    static std::string flagKey(GameMode mode, int level);

    // ---- mode
    static GameMode mode();  // "Mode", out-of-range values read as City
    static void setMode(GameMode mode);
    static std::string modeName();  // "Mode_Name"
    // Index of the mode's level in the game controller's level list: the
    // level index for City and Mega Ramp, index + 10 for Jungle.
    static int levelCount(GameMode mode, int level);

    // ---- levels of a mode (None reads as City)
    static int currentLevel(GameMode mode);
    static void setCurrentLevel(GameMode mode, int level);
    static int unlockCounter(GameMode mode);
    static bool isLevelOpen(GameMode mode, int level);
    static void openLevel(GameMode mode, int level);

    // ---- the progress rules
    // Pick a level: level key and counter both become `level`. A level
    // outside 0..9 is refused with a warning (false).
    static bool pickLevel(GameMode mode, int level);
    // Completion of level `level`: when the counter is at least `level` and at
    // most 8, opens the next level after the counter, raises the counter by one
    // and adds 1800 coins (true). Otherwise nothing changes (false).
    static bool completeLevel(GameMode mode, int level);
    // Next level: on level 9 the mode is finished and the key stays; otherwise
    // the level key goes up by one. The counter is not touched.
    static NextLevelResult nextLevel(GameMode mode);
    // Rewarded unlock of `level`: allowed while the level before it is open
    // (level 0 is always allowed). Sets only that level's flag.
    static bool canUnlockByReward(GameMode mode, int level);
    static bool unlockByReward(GameMode mode, int level);
    // Opens level 0 of every mode (the level screen does this on every start).
    static void openFirstLevels();
    // Mode access as the mode screen sees it on start.
    static bool isJunglePlayable();    // "JunglePlayable" >= 2 or "CurrentLevel3" >= 4
    static bool isMegaRampPlayable();  // "RampPlayable" >= 2 or "CurrentLevel" >= 4
    // A rewarded mode unlock stores 1 (until the mode screen next starts) or 2 (for good).
    static void setModeUnlock(GameMode mode, int value);

    // ---- coins (kept within the range of a stored integer)
    static int coins();
    static void addCoins(int amount);
    static void doubleCoins();
    static int addToBalance(const std::string& key, int amount);  // returns the new balance

    // ---- vehicles
    static bool ownsAmbulance(int index);
    static void setAmbulanceOwned(int index);
    static int chosenAmbulance();  // "CurrentVehicle", 0..3
    static void chooseAmbulance(int index);
    static bool ownsStuntCar(int index);
    static void setStuntCarOwned(int index);
    static int chosenStuntCar();  // "CurrentStuntCar", 0..11
    static void chooseStuntCar(int index);
};

}  // namespace game
