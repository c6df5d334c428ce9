/*
 * Steers a character's hands during the animator's IK pass, reading ikActive on each call. While
 * it is set, hold pins each hand to its target separately, so one missing target does not stop the
 * other hand.
 */
#include "game/util/IKHandler.h"

#include "engine/anim/OnceLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(IKHandler, [](auto& t) {
    t.field("ikActive", &IKHandler::ikActive);
    t.field("animator", &IKHandler::animator);
    t.field("leftHand", &IKHandler::leftHand);
    t.field("rightHand", &IKHandler::rightHand);
});

void IKHandler::OnAnimatorIK(int) {
    Animator* anim = animator.get();
    if (!anim) {
        // This can run every frame, so the message is keyed by object path to be logged once.
        logOnce("IKHandler:" + gameObject().path(),
                "IKHandler '" + gameObject().path() + "': no animator set; the hands are left alone");
        return;
    }
    if (ikActive) {
        hold(*anim, AvatarIKGoal::RightHand, rightHand, "rightHand");
        hold(*anim, AvatarIKGoal::LeftHand, leftHand, "leftHand");
    } else {
        anim->SetIKPositionWeight(AvatarIKGoal::RightHand, 0.0f);
        anim->SetIKRotationWeight(AvatarIKGoal::RightHand, 0.0f);
    }
}

void IKHandler::hold(Animator& anim, AvatarIKGoal goal, const Handle<Transform>& target, const char* which) {
    const Transform* t = target.get();
    if (!t) {
        // The hand's name is part of the key, so each hand gets its own message.
        logOnce("IKHandler:" + gameObject().path() + ":" + which,
                "IKHandler '" + gameObject().path() + "': " + which + " has no target; that hand is left alone");
        return;
    }
    // Full weight makes the hand follow the target's position and rotation entirely, with no blend
    // of the animation.
    anim.SetIKPositionWeight(goal, 1.0f);
    anim.SetIKRotationWeight(goal, 1.0f);
    anim.SetIKPosition(goal, t->position());
    anim.SetIKRotation(goal, t->rotation());
}

}  // namespace game
