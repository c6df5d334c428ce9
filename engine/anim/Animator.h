#pragma once
// The state-machine animation component: named bool, integer, float and
// trigger parameters, layers of states (played by name or reached through a
// controller's transitions), layer weights, root motion, speed, and hand and
// foot IK goals set by behaviours from the IK pass.
//
// Without a controller the animator is a parameter store (any name is taken)
// whose layers play whatever state is asked for. With one (the "controller"
// field names content/animation/controllers/<name>.json) it knows its
// parameters and states; unknown names are ignored with one debug line.
//
// Once a frame, in its own LateUpdate, the animator takes its transitions,
// moves its states on by the scaled frame time × speed, works out its pose,
// applies root motion and runs the IK pass: OnAnimatorIK(layer) on every
// enabled behaviour of its object that is an AnimatorIKReceiver, for each
// layer with an IK pass (layer 0 without a controller).
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Pose.h"
#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AvatarIKGoal { LeftHand, RightHand, LeftFoot, RightFoot };

// Behaviours that set IK goals derive from this as well as from Behaviour.
class AnimatorIKReceiver {
public:
    virtual ~AnimatorIKReceiver() = default;
    virtual void OnAnimatorIK(int layerIndex) = 0;
};

class Animator : public Component {
public:
    // --- fields (scene files) --------------------------------------------
    std::string controller;            // empty: no controller
    std::string defaultState = "Idle";  // layer 0's first state without a controller
    bool applyRootMotion = false;
    float speed = 1.0f;
    bool keepAnimatorStateOnDisable = false;

    // --- parameters --------------------------------------------------------
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;  // also reads a trigger
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool HasParameter(std::string_view name) const;

    // --- states and layers ---------------------------------------------------
    // Layer -1: the first layer that has the state (layer 0 without a
    // controller). Playing the state that already plays changes nothing.
    void Play(std::string_view stateName, int layer);
    void Play(const std::string& stateName) { Play(stateName, -1); }
    const std::string& currentState(int layer = 0) const;
    bool IsInState(std::string_view stateName, int layer = 0) const;
    float stateTime(int layer = 0) const;            // seconds in the current state
    float normalizedTime(int layer = 0) const;       // state time / state length
    int layerCount() const;
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;

    // --- IK goals --------------------------------------------------------------
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    float GetIKPositionWeight(AvatarIKGoal goal) const;
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    float GetIKRotationWeight(AvatarIKGoal goal) const;
    void SetIKPosition(AvatarIKGoal goal, const glm::vec3& position);
    glm::vec3 GetIKPosition(AvatarIKGoal goal) const;
    void SetIKRotation(AvatarIKGoal goal, const glm::quat& rotation);
    glm::quat GetIKRotation(AvatarIKGoal goal) const;

    // The pose of all layers (layer 0, then each higher layer blended in by
    // its weight), as of the last update.
    const Pose& pose() const { return pose_; }
    // The controller in use, or null.
    const AnimatorControllerDef* controllerDef() const;

    // One animation step of `dt` seconds (already scaled by speed); the frame
    // calls it from LateUpdate. Exposed for tools and benchmarks.
    void update(float dt);
    void runIKPass();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Param {
        AnimatorParamKind kind = AnimatorParamKind::Bool;
        bool boolValue = false;
        int intValue = 0;
        float floatValue = 0.0f;
    };
    struct Layer {
        std::string state;
        float time = 0.0f;
        float weight = 0.0f;
        PoseTrack track;
    };
    struct IKGoalState {
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    void ensureController() const;
    void resetState() const;
    Param* paramFor(std::string_view name, AnimatorParamKind kind, bool forWrite);
    const Param* paramFor(std::string_view name, AnimatorParamKind kind) const;
    bool conditionHolds(const AnimatorCondition& c, const Layer& layer, const AnimatorLayerDef& def) const;
    void enterState(Layer& layer, std::string state);
    std::string poseName(int layer) const;
    float stateLength(int layer) const;
    Pose layerPose(int layer) const;
    IKGoalState* goal(AvatarIKGoal g);
    const IKGoalState* goal(AvatarIKGoal g) const;
    void noteUnknown(std::string_view what, std::string_view name) const;

    // Worked out lazily from `controller`, so that fields set after creation
    // (scene files, tests) take effect before the first use.
    mutable std::string loadedController_;
    mutable bool controllerResolved_ = false;
    mutable std::shared_ptr<const AnimatorControllerDef> def_;
    mutable std::map<std::string, Param, std::less<>> params_;
    mutable std::vector<Layer> layers_;
    std::array<IKGoalState, 4> ik_{};
    Pose pose_;
    bool resetOnEnable_ = false;
};

}  // namespace engine
