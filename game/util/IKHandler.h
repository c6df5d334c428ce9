#pragma once
// Puts a character's hands on two targets (a stretcher's handles, a hose)
// in the animator's IK pass while ikActive is set. Switched off, the right
// hand is let go; the left hand keeps whatever it was given last.
// Sits on the object of the character's Animator, which calls it.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class IKHandler : public Behaviour, public AnimatorIKReceiver {
public:
    bool ikActive = false;
    Handle<Animator> animator;
    Handle<Transform> leftHand;
    Handle<Transform> rightHand;

    void OnAnimatorIK(int layerIndex) override;

private:
    void hold(Animator& anim, AvatarIKGoal goal, const Handle<Transform>& target, const char* which);
};

}  // namespace game
