/*
 * Runs layers of named states, each with its own clock and pose track, and blends them into one
 * pose. With a controller, the definition fixes the parameters, layers and transitions; without
 * one, setters and Play create parameters and layers as they are named. Parameter and layer calls
 * first go through ensureController, which loads the definition on demand and rebuilds params_ and
 * layers_ when the controller name changes. Each LateUpdate takes transitions, advances the
 * clocks, blends the pose and applies root motion, and then calls the IK receivers.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/OnceLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

HR_REGISTER_TYPE(Animator, [](auto& t) {
    t.field("controller", &Animator::controller);
    t.field("defaultState", &Animator::defaultState);
    t.field("applyRootMotion", &Animator::applyRootMotion);
    t.field("speed", &Animator::speed);
    t.field("keepAnimatorStateOnDisable", &Animator::keepAnimatorStateOnDisable);
    t.op("Play", static_cast<void (Animator::*)(const std::string&)>(&Animator::Play));
    t.op("SetTrigger", &Animator::SetTrigger);
    t.op("ResetTrigger", &Animator::ResetTrigger);
});

namespace {
// Layer indices 0 to 7 are accepted; the limit keeps a stray large index from growing layers_
// without bound.
constexpr int kMaxLayersWithoutController = 8;
// currentState returns a reference, so the answer for a bad layer index needs a string that
// outlives the call.
const std::string kNoState;
}  // namespace

// ------------------------------------------------------------ controller

void Animator::ensureController() const {
    // Comparing names lets a changed controller field take effect at the next call. The reload
    // goes through resetState, so parameter values and current states set before it are lost.
    if (controllerResolved_ && loadedController_ == controller) return;
    controllerResolved_ = true;
    loadedController_ = controller;
    def_ = controller.empty() ? nullptr : AnimatorControllers::get(controller);
    resetState();
}

void Animator::resetState() const {
    // layers_ is rebuilt in the order of def_->layers, and the rest of the class relies on that by
    // using one index for both.
    params_.clear();
    layers_.clear();
    if (def_) {
        for (const auto& p : def_->parameters)
            params_[p.name] = Param{p.kind, p.boolValue, p.intValue, p.floatValue};
        for (const auto& l : def_->layers) {
            Layer layer;
            layer.state = l.defaultState;
            layer.weight = l.weight;
            layer.track.enter(l.defaultState, Pose{});
            // The huge step completes the blend from the empty pose, so a reset layer does not
            // fade in.
            layer.track.advance(0.0f, 1e6f);
            layers_.push_back(std::move(layer));
        }
    } else {
        Layer layer;
        layer.state = defaultState;
        layer.weight = 1.0f;
        layer.track.enter(defaultState, Pose{});
        layer.track.advance(0.0f, 1e6f);
        layers_.push_back(std::move(layer));
    }
}

const AnimatorControllerDef* Animator::controllerDef() const {
    ensureController();
    return def_.get();
}

// The key holds the controller but not the object, so many characters sharing a controller share
// one log line for the same mistake.
void Animator::noteUnknown(std::string_view what, std::string_view name) const {
    logOnce(fmt::format("animator:{}:{}:{}", loadedController_, what, name),
            fmt::format("Animator on \"{}\": controller \"{}\" has no {} \"{}\"; ignored",
                        gameObject().name(), loadedController_, what, name));
}

// ------------------------------------------------------------ parameters

Animator::Param* Animator::paramFor(std::string_view name, AnimatorParamKind kind, bool forWrite) {
    ensureController();
    auto it = params_.find(name);
    if (def_) {
        if (it == params_.end()) {
            noteUnknown("parameter", name);
            return nullptr;
        }
        const bool boolish = kind == AnimatorParamKind::Bool || kind == AnimatorParamKind::Trigger;
        const bool paramBoolish = it->second.kind == AnimatorParamKind::Bool || it->second.kind == AnimatorParamKind::Trigger;
        // Reading treats Bool and Trigger as alike, but writing needs the exact kind: GetBool on a
        // trigger works, while SetBool on it is refused and logged.
        if (it->second.kind != kind && !(boolish && paramBoolish && !forWrite)) {
            logOnce(fmt::format("animator:{}:kind:{}:{}", loadedController_, name, static_cast<int>(kind)),
                    fmt::format("Animator on \"{}\": parameter \"{}\" of controller \"{}\" is {}, not {}; ignored",
                                gameObject().name(), name, loadedController_, animatorParamKindName(it->second.kind),
                                animatorParamKindName(kind)));
            return nullptr;
        }
        return &it->second;
    }
    // Without a controller a read must not create the parameter, or HasParameter would start to
    // report names that were only asked for.
    if (it == params_.end()) {
        if (!forWrite) return nullptr;
        it = params_.emplace(std::string(name), Param{kind}).first;
    } else if (forWrite && it->second.kind != kind) {
        it->second = Param{kind};  // without a controller a name takes the kind it is last set as
    }
    return &it->second;
}

const Animator::Param* Animator::paramFor(std::string_view name, AnimatorParamKind kind) const {
    // The cast is sound because with forWrite false no parameter is added or changed; only the
    // lazy controller load can alter state.
    return const_cast<Animator*>(this)->paramFor(name, kind, false);
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Param* p = paramFor(name, AnimatorParamKind::Bool, true)) p->boolValue = value;
}
bool Animator::GetBool(std::string_view name) const {
    const Param* p = paramFor(name, AnimatorParamKind::Bool);
    if (!p) return false;
    // Without a controller, paramFor returns whatever kind is stored on a read, so the getters
    // check it again. After SetInteger and then SetFloat on one name, GetInteger returns 0.
    return (p->kind == AnimatorParamKind::Bool || p->kind == AnimatorParamKind::Trigger) && p->boolValue;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Param* p = paramFor(name, AnimatorParamKind::Int, true)) p->intValue = value;
}
int Animator::GetInteger(std::string_view name) const {
    const Param* p = paramFor(name, AnimatorParamKind::Int);
    return p && p->kind == AnimatorParamKind::Int ? p->intValue : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Param* p = paramFor(name, AnimatorParamKind::Float, true)) p->floatValue = value;
}
float Animator::GetFloat(std::string_view name) const {
    const Param* p = paramFor(name, AnimatorParamKind::Float);
    return p && p->kind == AnimatorParamKind::Float ? p->floatValue : 0.0f;
}
void Animator::SetTrigger(const std::string& name) {
    // The flag stays set until a transition that tests it is taken or ResetTrigger is called; it
    // does not expire at the end of the frame.
    if (Param* p = paramFor(name, AnimatorParamKind::Trigger, true)) p->boolValue = true;
}
void Animator::ResetTrigger(const std::string& name) {
    if (Param* p = paramFor(name, AnimatorParamKind::Trigger, true)) p->boolValue = false;
}
bool Animator::HasParameter(std::string_view name) const {
    ensureController();
    return params_.find(name) != params_.end();
}

// ------------------------------------------------------------ states and layers

void Animator::enterState(Layer& layer, std::string state) {
    // The index comes from the element's address, so the argument must be a reference into layers_
    // and not a copy.
    const std::size_t index = static_cast<std::size_t>(&layer - layers_.data());
    // Order matters: the outgoing pose is read before the track changes, and poseName below looks
    // up layer.state, so the new state must be stored before it is called.
    const Pose current = layerPose(static_cast<int>(index));
    layer.state = std::move(state);
    layer.time = 0.0f;
    layer.track.enter(poseName(static_cast<int>(index)), current);
}

void Animator::Play(std::string_view stateName, int layer) {
    ensureController();
    if (def_) {
        // With a controller a negative layer means whichever layer holds the state; if none does,
        // the index stays negative and the call ends in the log line below.
        if (layer < 0) layer = def_->findLayerWithState(stateName);
        if (layer < 0 || layer >= static_cast<int>(layers_.size()) ||
            !def_->layers[static_cast<std::size_t>(layer)].findState(stateName)) {
            noteUnknown(layer < 0 ? "state" : fmt::format("state on layer {}", layer), stateName);
            return;
        }
    } else {
        // Without a controller any state name is accepted and missing layers are added: playing on
        // layer 3 when only layer 0 exists grows the list to four.
        if (layer < 0) layer = 0;
        if (layer >= kMaxLayersWithoutController) {
            logOnce(fmt::format("animator::layer:{}", layer),
                    fmt::format("Animator on \"{}\": no layer {} (an animator without a controller has at most {}); "
                                "\"{}\" is not played",
                                gameObject().name(), layer, kMaxLayersWithoutController, stateName));
            return;
        }
        while (static_cast<int>(layers_.size()) <= layer) layers_.push_back(Layer{});
    }
    Layer& l = layers_[static_cast<std::size_t>(layer)];
    // Playing the current state again leaves its clock and blend alone, so callers may do this
    // every frame.
    if (l.state == stateName) return;
    enterState(l, std::string(stateName));
}

const std::string& Animator::currentState(int layer) const {
    ensureController();
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return kNoState;
    return layers_[static_cast<std::size_t>(layer)].state;
}

bool Animator::IsInState(std::string_view stateName, int layer) const { return currentState(layer) == stateName; }

float Animator::stateTime(int layer) const {
    ensureController();
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return 0.0f;
    return layers_[static_cast<std::size_t>(layer)].time;
}

// Does no checks of its own: the layer must be in range and the controller resolved, as
// normalizedTime ensures first.
float Animator::stateLength(int layer) const {
    if (def_) {
        const auto& l = def_->layers[static_cast<std::size_t>(layer)];
        if (const AnimatorStateDef* s = l.findState(layers_[static_cast<std::size_t>(layer)].state)) return s->length;
    }
    // With a length of 1, normalizedTime without a controller is simply the seconds spent in the
    // state.
    return 1.0f;
}

float Animator::normalizedTime(int layer) const {
    ensureController();
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return 0.0f;
    // The result is not wrapped or clamped: 3 seconds into a state of length 2 gives 1.5.
    return layers_[static_cast<std::size_t>(layer)].time / stateLength(layer);
}

int Animator::layerCount() const {
    ensureController();
    return static_cast<int>(layers_.size());
}

void Animator::SetLayerWeight(int layer, float weight) {
    ensureController();
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
        // Only an animator without a controller can gain layers here; with one, the definition
        // fixes their number.
        if (def_ || layer < 0 || layer >= kMaxLayersWithoutController) {
            noteUnknown("layer", std::to_string(layer));
            return;
        }
        while (static_cast<int>(layers_.size()) <= layer) layers_.push_back(Layer{});
    }
    layers_[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::GetLayerWeight(int layer) const {
    ensureController();
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return 0.0f;
    return layers_[static_cast<std::size_t>(layer)].weight;
}

// A controller state can name a pose that differs from its own name. Without a controller, or for
// a state the layer does not define, the state name itself is used.
std::string Animator::poseName(int layer) const {
    const Layer& l = layers_[static_cast<std::size_t>(layer)];
    if (def_)
        if (const AnimatorStateDef* s = def_->layers[static_cast<std::size_t>(layer)].findState(l.state)) return s->pose;
    return l.state;
}

Pose Animator::layerPose(int layer) const { return layers_[static_cast<std::size_t>(layer)].track.evaluate(); }

// ------------------------------------------------------------ IK goals

Animator::IKGoalState* Animator::goal(AvatarIKGoal g) {
    const int i = static_cast<int>(g);
    // A value cast from outside the four goals gives null, on which setters do nothing and getters
    // return zero or the identity rotation.
    return i >= 0 && i < 4 ? &ik_[static_cast<std::size_t>(i)] : nullptr;
}
const Animator::IKGoalState* Animator::goal(AvatarIKGoal g) const { return const_cast<Animator*>(this)->goal(g); }

void Animator::SetIKPositionWeight(AvatarIKGoal g, float w) {
    if (auto* s = goal(g)) s->positionWeight = std::clamp(w, 0.0f, 1.0f);
}
float Animator::GetIKPositionWeight(AvatarIKGoal g) const {
    const auto* s = goal(g);
    return s ? s->positionWeight : 0.0f;
}
void Animator::SetIKRotationWeight(AvatarIKGoal g, float w) {
    if (auto* s = goal(g)) s->rotationWeight = std::clamp(w, 0.0f, 1.0f);
}
float Animator::GetIKRotationWeight(AvatarIKGoal g) const {
    const auto* s = goal(g);
    return s ? s->rotationWeight : 0.0f;
}
void Animator::SetIKPosition(AvatarIKGoal g, const glm::vec3& p) {
    if (auto* s = goal(g)) s->position = p;
}
glm::vec3 Animator::GetIKPosition(AvatarIKGoal g) const {
    const auto* s = goal(g);
    return s ? s->position : glm::vec3(0.0f);
}
void Animator::SetIKRotation(AvatarIKGoal g, const glm::quat& q) {
    if (auto* s = goal(g)) s->rotation = q;
}
glm::quat Animator::GetIKRotation(AvatarIKGoal g) const {
    const auto* s = goal(g);
    return s ? s->rotation : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

// ------------------------------------------------------------ the frame

bool Animator::conditionHolds(const AnimatorCondition& c, const Layer& layer, const AnimatorLayerDef& def) const {
    using Test = AnimatorCondition::Test;
    // Exit reads the layer clock and no parameter. The clock never wraps, so once the length is
    // reached the condition holds until the state changes.
    if (c.test == Test::Exit) {
        const AnimatorStateDef* s = def.findState(layer.state);
        return s && layer.time >= s->length;
    }
    auto it = params_.find(c.parameter);
    if (it == params_.end()) return false;
    const Param& p = it->second;
    switch (c.test) {
        // Testing a trigger does not consume it; update clears it only when the whole transition
        // is taken.
        case Test::Trigger: return p.boolValue;
        case Test::BoolIs: return p.boolValue == c.flag;
        case Test::IntEquals: return p.intValue == c.number;
        // Both float tests are strict, so a value exactly at the threshold satisfies neither.
        case Test::FloatAbove: return p.floatValue > c.value;
        case Test::FloatBelow: return p.floatValue < c.value;
        case Test::Exit: break;
    }
    return false;
}

void Animator::update(float dt) {
    ensureController();
    if (dt < 0.0f) dt = 0.0f;
    for (std::size_t li = 0; li < layers_.size(); ++li) {
        Layer& layer = layers_[li];
        if (def_) {
            const AnimatorLayerDef& ldef = def_->layers[li];
            // Transitions are tried in the order of the definition and the first that fits wins,
            // so a layer changes state at most once per update through them.
            for (const AnimatorTransition& tr : ldef.transitions) {
                if (!tr.fromAny && std::find(tr.from.begin(), tr.from.end(), layer.state) == tr.from.end()) continue;
                // all_of is true for an empty list, so a transition without conditions is taken as
                // soon as its source state matches.
                if (!std::all_of(tr.conditions.begin(), tr.conditions.end(),
                                 [&](const AnimatorCondition& c) { return conditionHolds(c, layer, ldef); }))
                    continue;
                // A state does not keep re-entering itself on a lasting condition.
                if (tr.to == layer.state && !tr.usesTrigger()) continue;
                // Clearing happens only now, so a trigger whose companion conditions fail stays
                // pending. Layers share params_, so a later layer waiting for the same trigger no
                // longer sees it in this update.
                for (const AnimatorCondition& c : tr.conditions)
                    if (c.test == AnimatorCondition::Test::Trigger) params_[c.parameter].boolValue = false;
                enterState(layer, tr.to);
                break;
            }
        }
        // Time moves after the transitions are tested. With a length of 1 and steps of 0.4 the
        // clock reaches 1.2 in the third update, and an Exit transition is taken in the fourth.
        layer.time += dt;
        layer.track.advance(layer.time, dt);
    }
    // Layer 0 is the base and its weight is not used; higher layers are blended over the result in
    // index order, so later ones have the last word.
    Pose p = layers_.empty() ? Pose{} : layerPose(0);
    for (std::size_t li = 1; li < layers_.size(); ++li)
        if (layers_[li].weight > 0.0f && !layers_[li].state.empty())
            p = blendPoses(p, layerPose(static_cast<int>(li)), layers_[li].weight);
    pose_ = p;
    // Multiplying by dt makes rootMotion a distance per second, and since LateUpdate has already
    // scaled dt, the speed field scales the movement too.
    if (applyRootMotion && pose_.rootMotion != glm::vec3(0.0f))
        transform().Translate(pose_.rootMotion * dt, Space::Self);
}

void Animator::runIKPass() {
    ensureController();
    // A receiver may destroy components during its call, so handles are kept and each is checked
    // again for every layer.
    std::vector<Handle<Component>> receivers;
    for (const auto& c : gameObject().components())
        if (c.get() != this && dynamic_cast<AnimatorIKReceiver*>(c.get())) receivers.emplace_back(c.get());
    if (receivers.empty()) return;
    for (std::size_t li = 0; li < layers_.size(); ++li) {
        // Without a controller there is no per-layer setting, and receivers are called for layer 0
        // only.
        const bool pass = def_ ? def_->layers[li].ikPass : li == 0;
        if (!pass) continue;
        for (const auto& h : receivers) {
            Component* c = h.get();
            if (!c || !c->isActiveAndEnabled()) continue;
            dynamic_cast<AnimatorIKReceiver*>(c)->OnAnimatorIK(static_cast<int>(li));
        }
        // A receiver may also have destroyed or disabled this animator, in which case the
        // remaining layers are skipped.
        if (destroyed() || !isActiveAndEnabled()) return;
    }
}

void Animator::Awake() { ensureController(); }

void Animator::OnEnable() {
    if (resetOnEnable_) {
        resetOnEnable_ = false;
        ensureController();
        resetState();
        // Refreshes pose_ at once, so a reader between enabling and the next LateUpdate does not
        // get the pose from before the disable.
        pose_ = layerPose(0);
    }
}

// The reset waits for the next OnEnable, so state and parameters can still be read while the
// component is disabled.
void Animator::OnDisable() { resetOnEnable_ = !keepAnimatorStateOnDisable; }

void Animator::LateUpdate() {
    // A negative speed counts as 0. The clocks then stand still, but update still tests
    // transitions, so parameters can change states while paused.
    update(world().time().deltaTime * std::max(speed, 0.0f));
    runIKPass();
}

}  // namespace engine
