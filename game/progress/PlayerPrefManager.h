#pragma once
// The accessor for the three balances ("Coins", "Diamonds", "Gems"). One
// instance lives at a time: the first publishes itself, a later one destroys
// its own object. The setters ADD to the stored balance, despite their names.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include "game/Layer.h"

namespace game {

class PlayerPrefManager : public Behaviour {
public:
    // The single instance. With none set, the first PlayerPrefManager of the
    // loaded scene; with none there either, a bare instance on no object (one
    // log line), so callers always get a working accessor.
    static PlayerPrefManager* Instance();

    void Awake() override;
    void Start() override;

    void SetGameCoins(int coins);
    void SetGameDiamonds(int diamond);
    void SetGameGems(int Gems);
    void SetGameReward(int coins, int diamond, int Gems);
    int GetGameCoins() const;
    int GetGameDiamonds() const;
    int GetGameGems() const;

    bool destroyedItself() const { return destroyedItself_; }

private:
    static Handle<PlayerPrefManager> instance_;
    bool destroyedItself_ = false;
};

}  // namespace game
