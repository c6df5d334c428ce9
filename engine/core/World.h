#pragma once
// The world: the store of the loaded scene's objects (and those that survive
// loads), template assets, time, delayed calls, timed sequences and the frame
// loop that calls every behaviour in the engine's order.
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Scheduler;
class RoutineRunner;

// Lets the look-up indexes be searched with a string_view.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

// A part of the engine that takes part in the frame (physics, animation,
// audio, drawing). Systems are created on first use with World::system<T>().
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    // After every behaviour's FixedUpdate, once per physics step.
    virtual void physicsStep(World&, float dt) {}
    // After LateUpdate, before drawing.
    virtual void afterLateUpdate(World&) {}
    virtual void draw(World&) {}
    // Before the objects of a scene are destroyed by a load.
    virtual void sceneUnloading(World&) {}
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world game code talks to through the static helpers. The newest
    // world is current; destroying it makes the previous one current again.
    static World& current();
    static World* currentOrNull();
    void makeCurrent();

    // --- objects -------------------------------------------------------
    GameObject& createObject(std::string name, Transform* parent = nullptr);
    // A template asset: never active, gets no engine calls, only copied.
    GameObject& createTemplate(std::string name, Transform* parent = nullptr);
    // A copy of `original` made as a template asset (for templates built
    // from other templates).
    GameObject& copyAsTemplate(const GameObject& original, Transform* parent = nullptr);
    GameObject& instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPoseStays = false);
    GameObject& instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent = nullptr);
    // Removes at the end of the frame (after `delay` scaled seconds when given).
    void destroy(Object& object, float delay = 0.0f);
    // Removes at once. Handles read empty at once; memory is released at the
    // end of the frame, so a caller further up the stack stays safe.
    void destroyImmediate(Object& object);
    void dontDestroyOnLoad(GameObject& object);

    // Active objects only, in creation order. A name with '/' is a path from a root.
    GameObject* find(std::string_view nameOrPath) const;
    // Any object, active or not.
    GameObject* findIncludingInactive(std::string_view nameOrPath) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
    // Every scene component whose type is T or derives from it, active or
    // not, in creation order. Kept between calls; read it before anything
    // comes into or leaves the scene.
    template <typename T>
    const std::vector<Component*>& componentsOfType() const;
    template <typename T>
    T* findObjectOfType(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
    Component* findComponentOfType(const TypeInfo& type, bool includeInactive = false) const;

    // Scene objects in creation order (templates excluded).
    std::vector<GameObject*> objects() const;
    const std::vector<GameObject*>& roots() const { return roots_; }
    std::size_t objectCount() const { return liveObjects_; }

    // --- time and the frame loop ----------------------------------------
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    // Runs one frame of `realDelta` unscaled seconds.
    void step(double realDelta);
    void runFrames(int frames, double dt);
    // Runs frames of `dt` until `seconds` of unscaled time have passed.
    void runSeconds(double seconds, double dt);

    Scheduler& scheduler() { return *scheduler_; }
    RoutineRunner& routines() { return *routines_; }

    // --- scene loading ---------------------------------------------------
    // The loader runs at the end of the frame. It builds the new scene staged,
    // calls unloadScene() once the new scene is known to be sound, then
    // commitStaged(). The last request of a frame wins.
    void requestLoad(std::function<void(World&)> loader);
    bool loadPending() const { return static_cast<bool>(pendingLoad_); }
    // Destroys every scene object that does not survive loads.
    void unloadScene();

    // --- systems -----------------------------------------------------------
    template <typename S>
    S& system() {
        auto it = systemIndex_.find(typeid(S));
        if (it != systemIndex_.end()) return *static_cast<S*>(it->second);
        auto owned = std::make_unique<S>(*this);
        S* raw = owned.get();
        systems_.push_back(std::move(owned));
        systemIndex_[typeid(S)] = raw;
        return *raw;
    }
    template <typename S>
    S* findSystem() const {
        auto it = systemIndex_.find(typeid(S));
        return it == systemIndex_.end() ? nullptr : static_cast<S*>(it->second);
    }

    // Scene loading builds objects staged (no engine calls), then lets them
    // all join the scene at once: every object exists before the first Awake.
    GameObject& stageObject(std::string name, Transform* stagedParent = nullptr);
    GameObject& stageInstance(const GameObject& original, Transform* stagedParent = nullptr);
    void commitStaged();
    // The same with every staged root made a child of `parent`, after its
    // children (content brought into a loaded scene below an object of it).
    void commitStagedUnder(Transform& parent);
    // Throws away everything staged (a scene file with faults).
    void discardStaged();
    // Template assets by name (resources and scene-file templates).
    GameObject* findTemplate(std::string_view name) const;

    void setComponentEnabled(Component& c, bool on);

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    GameObject& newObject(std::string name, int residence);
    GameObject& copyHierarchy(const GameObject& original, Transform* parent, int residence);
    // Each original and its copy, in copying order (sorted by the original before look-ups).
    using CopyMap = std::vector<std::pair<const Object*, Object*>>;
    GameObject& copyNode(const GameObject& src, Transform* parent, int residence, CopyMap& map);
    void adoptStaged(GameObject* root, Transform* parent, bool keepWorldPose, bool everyRoot = false);
    void computeActivation(GameObject& go, std::vector<GameObject*>& changed);
    void callActivate(const std::vector<GameObject*>& objects);
    void callDeactivate(const std::vector<GameObject*>& objects);
    void registerComponent(Component& c);
    void refreshActivation(GameObject& go);
    void activateComponent(Component& c);
    void enterEnabled(Component& c);
    void leaveEnabled(Component& c);
    void collectSubtree(GameObject& root, std::vector<GameObject*>& out);
    void destroyObjects(const std::vector<GameObject*>& roots);
    void destroyComponentNow(Component& c);
    void reparented(GameObject& go, Transform* oldParent);
    void runStarts();
    void processDestroys(bool dueOnly);
    void releaseGraveyard();
    void compactLists();
    static void compactList(std::vector<Component*>& list, std::size_t Component::*index);
    void leaveLists(Component& c);
    // Keeping the look-up indexes as objects, components and tags change.
    void tagsChanged();
    void indexJoin(GameObject& go);
    void indexJoin(Component& c);
    void indexLeave(Component& c);
    void indexLeave(const std::vector<GameObject*>& gone);
    const std::vector<GameObject*>& taggedObjects(std::string_view tag) const;
    const std::vector<Component*>& componentIndex(std::type_index key, bool (*matches)(const Component&)) const;
    // Before a type has its index: the first match among the earliest
    // objects, found without building one (`settled` when that answer is
    // the one the index would give).
    Component* firstAmongEarliest(std::type_index key, bool (*matches)(const Component&), bool includeInactive,
                                  bool& settled) const;

    TimeState time_;
    std::vector<std::unique_ptr<GameObject>> objects_;      // scene objects, creation order (nulls compacted)
    std::vector<std::unique_ptr<GameObject>> templates_;
    std::vector<std::unique_ptr<GameObject>> staged_;
    std::vector<GameObject*> roots_;
    std::size_t liveObjects_ = 0;
    std::vector<Component*> behaviours_;  // creation order (nulls compacted)
    // The behaviours with per-frame code of their own, creation order (nulls compacted).
    std::vector<Component*> updates_;
    std::vector<Component*> lateUpdates_;
    std::vector<Component*> fixedUpdates_;
    // Look-up indexes, built on first use (see World.cpp).
    struct TypeList {
        bool (*matches)(const Component&);
        std::vector<Component*> list;
        bool built = false;  // false: to be built, together with every other list to build
        bool used = true;    // looked up since it was last dropped
    };
    mutable std::unordered_map<std::string, std::vector<GameObject*>, TextHash, std::equal_to<>> tagIndex_;
    mutable std::unordered_map<std::type_index, TypeList> typeIndex_;
    std::vector<Handle<Component>> startQueue_;
    struct PendingDestroy {
        Handle<Object> target;
        double due;
    };
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    bool needsCompaction_ = false;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<RoutineRunner> routines_;
    std::function<void(World&)> pendingLoad_;
    std::vector<std::unique_ptr<WorldSystem>> systems_;
    std::unordered_map<std::type_index, WorldSystem*> systemIndex_;
    World* previous_ = nullptr;
};

template <typename T>
const std::vector<Component*>& World::componentsOfType() const {
    return componentIndex(typeid(T), [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
}

template <typename T>
T* World::findObjectOfType(bool includeInactive) const {
    const auto matches = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    bool settled = false;
    if (Component* c = firstAmongEarliest(typeid(T), matches, includeInactive, settled); settled)
        return dynamic_cast<T*>(c);
    for (Component* c : componentsOfType<T>())
        if (!c->destroyed() && (includeInactive || c->gameObject().activeInHierarchy())) return dynamic_cast<T*>(c);
    return nullptr;
}

template <typename T>
std::vector<T*> World::findObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Component* c : componentsOfType<T>())
        if (!c->destroyed() && (includeInactive || c->gameObject().activeInHierarchy()))
            out.push_back(dynamic_cast<T*>(c));
    return out;
}

}  // namespace engine
