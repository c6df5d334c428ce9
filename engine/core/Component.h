#pragma once
// Components hang off a game object. A behaviour is a component with the
// engine's calls (creation, enable/disable, first frame, per frame, physics
// step, trigger and collision calls, destruction), delayed calls by operation
// name and timed sequences.
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;
class World;
class Collider;
struct TypeInfo;
struct Collision;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;
    const TypeInfo* type() const { return type_; }
    std::string typeName() const;

    // Components without an enabled switch (transforms, bodies) are always enabled.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const { return inEnabledState_; }
    bool started() const { return started_; }
    bool awoken() const { return awoken_; }

    // Engine calls. Defaults do nothing.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}

    // Delayed calls of this component's own operations by name, in scaled seconds.
    void Invoke(std::string_view operation, float seconds);
    void InvokeRepeating(std::string_view operation, float seconds, float interval);
    void CancelInvoke(std::string_view operation);
    void CancelInvoke();
    bool IsInvoking(std::string_view operation) const;
    bool IsInvoking() const;

    // Timed sequences. Ends when the object is deactivated or destroyed or
    // when stopped; disabling the component alone does not end it.
    CoroutineId StartCoroutine(Coroutine routine, std::string_view name = {});
    void StopCoroutine(CoroutineId id);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();

    // Calls one of this component's registered operations by name; an unknown
    // name logs one line and does nothing. Returns whether it was called.
    bool callOperation(std::string_view operation);
    bool callOperation(std::string_view operation, std::string_view argument);

private:
    friend class World;
    friend class GameObject;
    friend class RoutineRunner;
    GameObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool inEnabledState_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    int routineCount_ = 0;
    std::size_t listIndex_ = static_cast<std::size_t>(-1);
    // Places in the world's per-frame call lists.
    std::size_t updateIndex_ = static_cast<std::size_t>(-1);
    std::size_t lateUpdateIndex_ = static_cast<std::size_t>(-1);
    std::size_t fixedUpdateIndex_ = static_cast<std::size_t>(-1);
};

// Game behaviours derive from this; it is the same as a component but names
// the intent.
class Behaviour : public Component {};

}  // namespace engine
