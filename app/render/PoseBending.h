#pragma once
// Bends the game's primitive characters by their animator's pose as they are
// drawn. A character is an object with an Animator (or a clip-playing
// Animation) whose parts are child objects named by role:
//
//   "ArmL", "ArmR"  swing forward from their top by leftArm / rightArm
//   "LegL", "LegR"  swing from their top by legSwing (the right leg mirrored)
//   "Body", "Head"  and every other part lean forward by bodyTilt, round the
//                   bottom of "Body" (the hips)
//
// Parts below a named part move with it. The whole character is lifted by
// bob, lowered by crouch and, when lying, laid on its back. A faded pose
// (fade) makes every part see-through. Only the drawn matrices change: the
// objects' transforms, colliders and the game's logic never see the bend.
#include "engine/anim/Pose.h"
#include "engine/render/RenderScene.h"

namespace app {

// Rewrites the model matrix (and colour, for fades) of the scene's items
// that are parts of a posed character.
void bendPosedCharacters(engine::RenderScene& scene);

// The bend of one part in its character's own space: what multiplies the
// part's matrix in that space. `hip` is the lean's pivot, `pivot` the part's
// own (its top, for arms and legs).
enum class PosePart { Other, ArmLeft, ArmRight, LegLeft, LegRight };
glm::mat4 poseBend(const engine::Pose& pose, PosePart part, const glm::vec3& pivot, const glm::vec3& hip);

}  // namespace app
