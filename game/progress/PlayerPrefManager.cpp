/*
 * Gives callers one shared accessor to the stored balances, whichever of them comes first: a
 * scene's manager or a call to Instance(). The shared state is instance_, written by both
 * Instance() and Awake(). No balance is held here: additions go through Progress and reads go
 * straight to the preferences.
 */
#include "game/progress/PlayerPrefManager.h"

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/Reflect.h"
#include "game/progress/Progress.h"

#include <memory>

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(PlayerPrefManager, [](auto& t) {
    t.op("SetGameCoins", &PlayerPrefManager::SetGameCoins);
    t.op("SetGameDiamonds", &PlayerPrefManager::SetGameDiamonds);
    t.op("SetGameGems", &PlayerPrefManager::SetGameGems);
});

Handle<PlayerPrefManager> PlayerPrefManager::instance_;

namespace {
// The stand-in when no scene holds a manager; it lives until the process ends.
std::unique_ptr<PlayerPrefManager>& bareInstance() {
    // Owned here and not by a scene, as the bare manager sits on no object that could destroy it.
    static std::unique_ptr<PlayerPrefManager> bare;
    return bare;
}
}  // namespace

PlayerPrefManager* PlayerPrefManager::Instance() {
    if (instance_) return instance_.get();
    World* world = World::currentOrNull();
    if (PlayerPrefManager* found = world ? world->findObjectOfType<PlayerPrefManager>() : nullptr) {
        // Instance() can be called before the found manager's Awake has run; Awake then meets
        // itself in instance_ and stays.
        instance_ = found;
        return found;
    }
    Log::error(world ? "PlayerPrefManager: no PlayerPrefManager in the loaded scene; using a bare one"
                     : "PlayerPrefManager: no scene is loaded; using a bare one");
    auto& bare = bareInstance();
    // Created at most once, then used again whenever a later search finds nothing.
    if (!bare) bare = std::make_unique<PlayerPrefManager>();
    instance_ = bare.get();
    return bare.get();
}

void PlayerPrefManager::Awake() {
    // A bare stand-in gives way to a real one from a scene.
    PlayerPrefManager* current = instance_.get();
    // Only a different manager that isn't the bare one makes this one withdraw. Without the last
    // test, a bare instance made early would cause the scene's real manager to destroy itself.
    if (current && current != this && current != bareInstance().get()) {
        // Recorded so that Start, should it still run on this object, doesn't report an
        // initialized manager.
        destroyedItself_ = true;
        Destroy(gameObject());
        return;
    }
    instance_ = this;
}

void PlayerPrefManager::Start() {
    if (!destroyedItself_) Log::info("initialized PlayerPrefManager");
}

// A negative amount lowers the balance; the sum is held within the int range by addToBalance.
void PlayerPrefManager::SetGameCoins(int coins) { Progress::addToBalance("Coins", coins); }
void PlayerPrefManager::SetGameDiamonds(int diamond) { Progress::addToBalance("Diamonds", diamond); }
void PlayerPrefManager::SetGameGems(int Gems) { Progress::addToBalance("Gems", Gems); }

void PlayerPrefManager::SetGameReward(int coins, int diamond, int Gems) {
    SetGameCoins(coins);
    SetGameDiamonds(diamond);
    SetGameGems(Gems);
}

int PlayerPrefManager::GetGameCoins() const { return PlayerPrefs::GetInt("Coins"); }
int PlayerPrefManager::GetGameDiamonds() const { return PlayerPrefs::GetInt("Diamonds"); }
int PlayerPrefManager::GetGameGems() const { return PlayerPrefs::GetInt("Gems"); }

}  // namespace game
