#pragma once
// The chase: the same behaviour sits on the tiger (object "Tiger") and the
// gazelle (object "Gazelle"), and each step acts for the animal it concerns.
// The gazelle runs from point to point of its path, turning at each
// "Destiny" trigger it meets; both speed up (gazelle +1.5, tiger +1.2 and
// +1.6); the tiger strikes at 10.4 s, the gazelle dies at 11.15 s and its
// instruction panel opens 2.2 s later.
#include "game/scenes/PathRunner.h"

#include "game/Layer.h"

namespace game {

class GoToDestination : public PathRunner {
public:
    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnPanel();
    void wait();

private:
    bool isTiger() const;
    bool isGazelle() const;
    void GazelleSpeed();
    void TigerSpeed();
    void TigerSpeed2();
    void TigerAttack();
    void GazelleDeath();
    friend struct GoToDestinationSteps;
};

}  // namespace game
