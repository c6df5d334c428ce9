#pragma once
// Extra forces on a stunt car's body: while its tyres count as on the ground
// or during the body's first 0.3 s, a sideways grip that pulls the sideways
// speed back and a downforce that grows with forward speed; after that, a
// pull of twice the world's gravity. Nothing raises `tiresOnGround` (it is
// cleared every frame) and `airTime` only grows, so after its first 0.3 s
// the body only ever gets the doubled gravity: stunt cars fall hard.
#include "engine/core/Component.h"

#include "game/Layer.h"

namespace game {

class HandleTyreGrip : public Behaviour {
public:
    float tireGrip = 1000.0f;
    float downforce = 55000.0f;
    float airTime = 0.0f;  // seconds since the behaviour started counting
    int tiresOnGround = 0;
    float xVel = 0.0f;  // the body's sideways speed in its own frame
    float zVel = 0.0f;  // its forward speed

    static constexpr float kGripTime = 0.3f;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
};

}  // namespace game
