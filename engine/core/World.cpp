/*
 * Owns a world's game objects, runs their lifecycle callbacks and drives the frame. Objects are
 * built as scene, template or staged; staged ones go live together in adoptStaged, which registers
 * their components, works out which objects are active and then calls them. In step, physics comes
 * first, then starts, updates, timed work, late updates and drawing, and queued destroys follow at
 * the end. A destroyed object leaves null slots in the lists and waits in graveyard_; step frees
 * it and closes the slots once its loops are over, so callbacks may destroy things while a list is
 * being walked.
 */
#include "engine/core/World.h"

#include "engine/platform/Keyboard.h"

#include "engine/core/GuardedCall.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/Log.h"
#include "engine/reflect/TypeInfo.h"

#include <algorithm>
#include <typeinfo>
#include <exception>

namespace engine {

namespace {
World* currentWorld = nullptr;
// Slack for rounding in summed times, so that something due exactly now isn't put off by a frame.
constexpr double kTimeEpsilon = 1e-6;
using Residence = int;
// newObject casts these to GameObject::Residence, so the numbers have to match that enum.
constexpr int kScene = 0, kTemplate = 1, kStaged = 2;

// Transform is final: its exact type tells it apart, without a cast.
bool isTransform(const Component& c) { return typeid(c) == typeid(Transform); }
}  // namespace

World::World()
    : scheduler_(std::make_unique<Scheduler>()), routines_(std::make_unique<RoutineRunner>(*this)) {
    // Kept so the destructor can make it current again. Worlds nest, and need to end in reverse
    // order of creation or this would point at a dead one.
    previous_ = currentWorld;
    currentWorld = this;
}

World::~World() {
    World* restore = previous_;
    // Callbacks that run during the teardown should find this world through current(), even if
    // another one was current before.
    currentWorld = this;
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->sceneUnloading(*this);
    std::vector<GameObject*> all(roots_.begin(), roots_.end());
    destroyObjects(all);
    // Has to follow destroyObjects, which still calls it, and comes before the components it ran
    // for are freed.
    routines_.reset();
    // Templates and staged objects go straight to the graveyard, without OnDisable or OnDestroy.
    for (auto& t : templates_)
        if (t) graveyard_.push_back(std::move(t));
    for (auto& t : staged_)
        if (t) graveyard_.push_back(std::move(t));
    releaseGraveyard();
    objects_.clear();
    while (!systems_.empty()) systems_.pop_back();
    currentWorld = restore;
}

World& World::current() {
    if (!currentWorld) {
        // Its constructor also sets currentWorld, so later calls return it without coming here.
        static World fallback;  // for code run outside any world (tools)
        return fallback;
    }
    return *currentWorld;
}
World* World::currentOrNull() { return currentWorld; }
void World::makeCurrent() { currentWorld = this; }

// ---------------------------------------------------------------- objects

GameObject& World::newObject(std::string name, int residence) {
    auto owned = std::unique_ptr<GameObject>(new GameObject());
    GameObject& go = *owned;
    go.name_ = std::move(name);
    go.world_ = this;
    go.residence_ = static_cast<GameObject::Residence>(residence);
    // Attached before anything else sees the object, since most code here reads transform_ without
    // a null check.
    go.transform_ = static_cast<Transform*>(go.attach(std::make_unique<Transform>(), &typeInfoOf<Transform>()));
    auto& store = residence == kScene ? objects_ : residence == kTemplate ? templates_ : staged_;
    // The slot of the owning pointer: destroyObjects finds it by this number, and compactLists
    // rewrites it when slots move.
    go.storeIndex_ = store.size();
    store.push_back(std::move(owned));
    // A scene object starts out as a root even when a parent is about to be set; SetParent then
    // has reparented take it out of roots_.
    if (residence == kScene) {
        ++liveObjects_;
        roots_.push_back(&go);
        indexJoin(go);
    }
    return go;
}

GameObject& World::createObject(std::string name, Transform* parent) {
    GameObject& go = newObject(std::move(name), kScene);
    // SetParent ends in refreshActivation by way of reparented, so an object without a parent has
    // to ask for it directly. The local pose is left as it is under the parent.
    if (parent)
        go.transform_->SetParent(parent, false);
    else
        refreshActivation(go);
    return go;
}

GameObject& World::createTemplate(std::string name, Transform* parent) {
    GameObject& go = newObject(std::move(name), kTemplate);
    if (parent) {
        // Linked directly, without SetParent: templates are not in roots_ and aren't activated,
        // and a fresh transform is still dirty, so it has no cached pose to drop.
        go.transform_->parent_ = parent;
        parent->children_.push_back(go.transform_);
    }
    return go;
}

// The object stays inactive, unregistered and out of the scene's look-ups until adoptStaged takes
// it, so it can be filled in piece by piece without callbacks.
GameObject& World::stageObject(std::string name, Transform* stagedParent) {
    GameObject& go = newObject(std::move(name), kStaged);
    if (stagedParent) {
        go.transform_->parent_ = stagedParent;
        stagedParent->children_.push_back(go.transform_);
    }
    return go;
}

// Children of templates share the store, so the parent test limits the search to top-level ones.
// Of several with one name, the first made wins.
GameObject* World::findTemplate(std::string_view name) const {
    for (const auto& t : templates_)
        if (t && !t->destroyed() && !t->transform_->parent_ && t->name_ == name) return t.get();
    return nullptr;
}

// Copies one object, then its children, and notes each original with its copy in map. Fields are
// copied as they stand, so references still point into the original until copyHierarchy redirects
// them. With the residences its callers pass, no component is activated here.
GameObject& World::copyNode(const GameObject& src, Transform* parent, int residence, CopyMap& map) {
    GameObject& dst = newObject(src.name_, residence);
    dst.tag_ = src.tag_;
    dst.layer_ = src.layer_;
    dst.activeSelf_ = src.activeSelf_;
    Transform& dt = *dst.transform_;
    const Transform& st = *src.transform_;
    dt.localPosition_ = st.localPosition_;
    dt.localRotation_ = st.localRotation_;
    dt.localScale_ = st.localScale_;
    // The pose was written straight into the fields, past the setters, so the change has to be
    // announced here.
    dt.markChanged();
    if (parent) {
        dt.parent_ = parent;
        parent->children_.push_back(&dt);
    }
    map.emplace_back(&src, &dst);
    map.emplace_back(&st, &dt);
    for (const auto& c : src.components_) {
        // newObject has already given the copy its own transform, whose pose was filled in above.
        if (c.get() == src.transform_ || c->destroyed()) continue;
        const TypeInfo* type = c->type_;
        if (!type || !type->create) {
            Log::errorf("'{}' copied without its {}: that type can't be made", src.name_, c->typeName());
            continue;
        }
        std::unique_ptr<Component> made = type->create();
        Component* copy = made.get();
        for (const FieldInfo* f : type->allFields()) f->copy(static_cast<const Component*>(c.get()), copy);
        // Written directly, with no callback; activateComponent reads it once the copy goes live.
        copy->enabled_ = c->enabled_;
        dst.attach(std::move(made), type);
        map.emplace_back(c.get(), copy);
    }
    for (const Transform* child : st.children_) copyNode(child->gameObject(), &dt, residence, map);
    return dst;
}

GameObject& World::copyHierarchy(const GameObject& original, Transform* parent, int residence) {
    CopyMap map;
    map.reserve(256);
    GameObject& root = copyNode(original, parent, residence, map);
    // References into the copied hierarchy point at the copy.
    std::sort(map.begin(), map.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Relies on map being sorted by original. A reference to a copied child becomes that child's
    // copy, while one to an object outside the hierarchy isn't found and stays, shared by original
    // and copy.
    const RefRemap remap = [&map](Object* o) -> Object* {
        auto it = std::lower_bound(map.begin(), map.end(), o,
                                   [](const auto& entry, const Object* key) { return entry.first < key; });
        return it != map.end() && it->first == o ? it->second : o;
    };
    // Runs only after the whole hierarchy exists, because a field may refer to an object that was
    // copied later than its owner.
    std::vector<GameObject*> copied;
    collectSubtree(root, copied);
    for (GameObject* go : copied)
        for (const auto& comp : go->components_) {
            if (!comp->type_) continue;
            for (const FieldInfo* f : comp->type_->refFields()) f->remap(comp.get(), remap);
        }
    return root;
}

GameObject& World::copyAsTemplate(const GameObject& original, Transform* parent) {
    return copyHierarchy(original, parent, kTemplate);
}

GameObject& World::stageInstance(const GameObject& original, Transform* stagedParent) {
    return copyHierarchy(original, stagedParent, kStaged);
}

GameObject& World::instantiate(const GameObject& original, Transform* parent, bool worldPoseStays) {
    commitStaged();  // nothing else may be half-built
    GameObject& root = copyHierarchy(original, nullptr, kStaged);
    root.name_ += "(Clone)";
    // Awake and OnEnable run inside this call, if the copy ends up active; Start waits for
    // runStarts. Should a callback destroy the copy, the reference still names an object held in
    // graveyard_ until the frame ends.
    adoptStaged(&root, parent, worldPoseStays);
    return root;
}

GameObject& World::instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                               Transform* parent) {
    commitStaged();
    GameObject& root = copyHierarchy(original, nullptr, kStaged);
    root.name_ += "(Clone)";
    // The pose is set before adoption, in the parent's space, so Awake already sees the final
    // place. adoptStaged is then told not to keep the world pose, which leaves these local values
    // alone.
    if (parent) {
        root.transform_->localPosition_ = parent->InverseTransformPoint(position);
        root.transform_->localRotation_ = glm::normalize(glm::inverse(parent->rotation()) * rotation);
    } else {
        root.transform_->localPosition_ = position;
        root.transform_->localRotation_ = glm::normalize(rotation);
    }
    adoptStaged(&root, parent, false);
    return root;
}

// With no parent given, each staged hierarchy becomes a root of the scene.
void World::commitStaged() { adoptStaged(nullptr, nullptr, false); }

// Puts all staged roots under the parent, with their local poses unchanged.
void World::commitStagedUnder(Transform& parent) { adoptStaged(nullptr, &parent, false, true); }

void World::discardStaged() {
    std::vector<GameObject*> roots;
    for (const auto& go : staged_)
        if (go && !go->destroyed() && !go->transform_->parent_) roots.push_back(go.get());
    destroyObjects(roots);
    // destroyObjects leaves null slots behind, and compactLists doesn't cover this store, so they
    // are dropped here.
    staged_.clear();
}

void World::adoptStaged(GameObject* root, Transform* parent, bool keepWorldPose, bool everyRoot) {
    if (staged_.empty()) return;
    std::vector<std::unique_ptr<GameObject>> batch;
    // Emptied first, so that a callback below which stages or instantiates more starts with a
    // store of its own and doesn't mix with this batch.
    batch.swap(staged_);
    std::vector<GameObject*> roots;
    for (auto& owned : batch) {
        GameObject& go = *owned;
        go.residence_ = GameObject::Residence::Scene;
        go.storeIndex_ = objects_.size();
        objects_.push_back(std::move(owned));
        ++liveObjects_;
        indexJoin(go);
        // The object isn't active yet, so this fills the lists without waking anything.
        for (const auto& c : go.components_) registerComponent(*c);
        if (!go.transform_->parent_) {
            if (parent && (everyRoot || &go == root)) {
                Transform& t = *go.transform_;
                const glm::vec3 wp = t.localPosition_;
                const glm::quat wr = t.localRotation_;
                t.parent_ = parent;
                parent->children_.push_back(&t);
                t.dirtyWorld();
                // Without a parent the local pose was the world pose; these setters turn it into
                // the parent's space. The scale stays as it was, unlike in SetParent.
                if (keepWorldPose) {
                    t.setPosition(wp);
                    t.setRotation(wr);
                }
            } else {
                roots_.push_back(&go);
            }
            roots.push_back(&go);
        }
    }
    // Activation waits until the whole batch is stored and linked, and all flags are set before
    // the first callback. An Awake in the first object can therefore already find the last one.
    std::vector<GameObject*> changed;
    for (GameObject* r : roots) computeActivation(*r, changed);
    callActivate(changed);
}

// Only queues the object; processDestroys takes it at the end of a step. The due time is in scaled
// seconds: at time 10 a delay of 2 gives 12, and a negative delay counts as 0. Queued twice, the
// second entry finds an empty handle and does nothing.
void World::destroy(Object& object, float delay) {
    if (object.destroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(&object)) go->destroyQueued_ = true;
    if (auto* c = dynamic_cast<Component*>(&object)) c->destroyQueued_ = true;
    pendingDestroys_.push_back({Handle<Object>(&object), time_.time + std::max(0.0f, delay)});
}

void World::destroyImmediate(Object& object) {
    if (object.destroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        // An OnDisable or OnDestroy may ask again for the object that is just being taken down;
        // the outer call finishes the work.
        if (go->destroying_) return;
        destroyObjects({go});
    } else if (auto* c = dynamic_cast<Component*>(&object)) {
        if (isTransform(*c)) {
            Log::errorf("the transform of '{}' can't be destroyed on its own; destroy the object", c->gameObject().name());
            return;
        }
        destroyComponentNow(*c);
    }
}

void World::dontDestroyOnLoad(GameObject& object) {
    // The flag goes on the root because unloadScene looks at roots alone, so the whole hierarchy
    // survives the load.
    Transform& root = object.transform_->root();
    root.gameObject().dontDestroyOnLoad_ = true;
}

// Lists parents before their children, which is also the order of the OnDisable and OnDestroy
// calls.
void World::collectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform_->children_) collectSubtree(child->gameObject(), out);
}

// Works in passes over all the hierarchies: mark, disable, OnDestroy, unlink, then invalidate and
// bury. Each pass ends before the next begins, so an OnDestroy can still reach the other objects
// that are going, through handles that are not yet empty.
void World::destroyObjects(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> all;
    std::vector<GameObject*> tops;
    for (GameObject* r : roots) {
        // destroying_ is set only after this loop, so a list must not name an object twice or one
        // that lies below another; it would then get its callbacks twice.
        if (!r || r->destroyed() || r->destroying_) continue;
        tops.push_back(r);
        collectSubtree(*r, all);
    }
    // From here on computeActivation answers false for these objects, so a callback can't switch
    // them on again.
    for (GameObject* go : all) go->destroying_ = true;
    // First every object leaves: timed sequences end, OnDisable.
    for (GameObject* go : all) {
        const bool wasActive = go->activeInHierarchy_;
        go->activeInHierarchy_ = false;
        if (!wasActive) continue;
        routines_->stopAllOn(*go);
        // By index with the size read on each turn, since an OnDisable may add a component and
        // move the vector's storage.
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            if (c.inEnabledState_) leaveEnabled(c);
        }
    }
    // Then OnDestroy for everything that was awake.
    for (GameObject* go : all) {
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            if (c.destroyed()) continue;
            // The pass above stopped sequences on active objects only, and an OnDisable may have
            // started or scheduled something since.
            if (c.routineCount_ > 0) routines_->stopAll(c);
            scheduler_->cancelAll(c);
            if (c.awoken_) guardedCall(c, "OnDestroy", [&] { c.OnDestroy(); });
        }
    }
    for (GameObject* top : tops) {
        Transform* p = top->transform_->parent_;
        // Only the link to a parent that stays needs cutting; links further down go with the
        // hierarchy.
        if (p && !p->gameObject().destroying_) std::erase(p->children_, top->transform_);
        top->transform_->parent_ = nullptr;
        top->transform_->dirtyWorld();
        if (top->residence_ == GameObject::Residence::Scene && !p) std::erase(roots_, top);
    }
    indexLeave(all);
    for (GameObject* go : all) {
        for (auto& c : go->components_) {
            leaveLists(*c);
            c->invalidate();
        }
        go->invalidate();
        auto& store = go->residence_ == GameObject::Residence::Scene      ? objects_
                      : go->residence_ == GameObject::Residence::Template ? templates_
                                                                          : staged_;
        // Moving the pointer out leaves a null slot, so the other objects keep their storeIndex_
        // and a loop over the store keeps its place. The object itself lives on in graveyard_,
        // which lets a component destroy its own object and still return from the callback.
        if (go->storeIndex_ < store.size() && store[go->storeIndex_].get() == go) {
            graveyard_.push_back(std::move(store[go->storeIndex_]));
            if (go->residence_ == GameObject::Residence::Scene) --liveObjects_;
        }
    }
    needsCompaction_ = true;
}

void World::destroyComponentNow(Component& c) {
    GameObject& go = *c.owner_;
    if (c.inEnabledState_) leaveEnabled(c);
    // The OnDisable just called may have destroyed this component itself, and then the rest has
    // been done.
    if (c.destroyed()) return;
    if (c.routineCount_ > 0) routines_->stopAll(c);
    scheduler_->cancelAll(c);
    if (c.awoken_) guardedCall(c, "OnDestroy", [&] { c.OnDestroy(); });
    leaveLists(c);
    if (go.residence_ == GameObject::Residence::Scene) indexLeave(c);
    c.invalidate();
    for (auto it = go.components_.begin(); it != go.components_.end(); ++it)
        if (it->get() == &c) {
            // The memory outlives this call, so a component that destroys itself can return into
            // its own code.
            graveyard_.push_back(std::move(*it));
            go.components_.erase(it);
            break;
        }
    needsCompaction_ = true;
}

// ---------------------------------------------------------------- lookup

namespace {
// Cuts at the first slash: "A/B/C" gives "A" and "B/C". Without a slash the two results are left
// untouched.
bool pathSplit(std::string_view path, std::string_view& first, std::string_view& rest) {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) return false;
    first = path.substr(0, slash);
    rest = path.substr(slash + 1);
    return true;
}
}  // namespace

// A path starts at a root, and roots with the same name are tried in turn; a plain name matches at
// any depth, first in store order. Inactive objects don't count.
GameObject* World::find(std::string_view nameOrPath) const {
    std::string_view first, rest;
    if (pathSplit(nameOrPath, first, rest)) {
        for (GameObject* r : roots_) {
            if (r->name_ != first || !r->activeInHierarchy_) continue;
            Transform* t = r->transform_->Find(rest);
            if (t && t->gameObject().activeInHierarchy_) return &t->gameObject();
        }
        return nullptr;
    }
    for (const auto& go : objects_)
        if (go && !go->destroyed() && go->activeInHierarchy_ && go->name_ == nameOrPath) return go.get();
    return nullptr;
}

// Follows the same search as find, without the tests for activity.
GameObject* World::findIncludingInactive(std::string_view nameOrPath) const {
    std::string_view first, rest;
    if (pathSplit(nameOrPath, first, rest)) {
        for (GameObject* r : roots_) {
            if (r->name_ != first) continue;
            if (Transform* t = r->transform_->Find(rest)) return &t->gameObject();
        }
        return nullptr;
    }
    for (const auto& go : objects_)
        if (go && !go->destroyed() && go->name_ == nameOrPath) return go.get();
    return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
    // The index holds inactive objects as well, so switching objects on and off doesn't touch it,
    // and activity is tested here.
    for (GameObject* go : taggedObjects(tag))
        if (go->activeInHierarchy_) return go;
    return nullptr;
}

std::vector<GameObject*> World::findGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (GameObject* go : taggedObjects(tag))
        if (go->activeInHierarchy_) out.push_back(go);
    return out;
}

Component* World::findComponentOfType(const TypeInfo& type, bool includeInactive) const {
    for (const auto& go : objects_) {
        if (!go || go->destroyed() || (!includeInactive && !go->activeInHierarchy_)) continue;
        if (Component* c = go->GetComponent(type)) return c;
    }
    return nullptr;
}

// A copy of the list, so the caller may create or destroy objects while going through it, though
// an entry may be gone by the time it is reached.
std::vector<GameObject*> World::objects() const {
    std::vector<GameObject*> out;
    out.reserve(liveObjects_);
    for (const auto& go : objects_)
        if (go && !go->destroyed()) out.push_back(go.get());
    return out;
}

// ---------------------------------------------------------------- lifecycle

void World::registerComponent(Component& c) {
    // Enters a scene component in the type index and in the frame lists its type asks for, noting
    // its slot in each so that leaveLists can find it. Transforms stay out, as they have no frame
    // work; their object's indexJoin puts them in the type index.
    GameObject& go = *c.owner_;
    if (go.residence_ != GameObject::Residence::Scene || isTransform(c)) return;
    indexJoin(c);
    c.listIndex_ = behaviours_.size();
    behaviours_.push_back(&c);
    // Only behaviours that have per-frame work of their own are called each frame.
    const unsigned calls = c.type_ ? c.type_->frameCalls : kAllFrameCalls;
    if (calls & kCallsUpdate) {
        c.updateIndex_ = updates_.size();
        updates_.push_back(&c);
    }
    if (calls & kCallsLateUpdate) {
        c.lateUpdateIndex_ = lateUpdates_.size();
        lateUpdates_.push_back(&c);
    }
    if (calls & kCallsFixedUpdate) {
        c.fixedUpdateIndex_ = fixedUpdates_.size();
        fixedUpdates_.push_back(&c);
    }
    // True for a component added to a live object, which wakes at once. During adoptStaged the
    // flag is still false and callActivate does this later.
    if (go.activeInHierarchy_) activateComponent(c);
}

// Sets flags and lists what changed, parents first, without running callbacks. It stops at an
// object whose state stays the same, since nothing below can differ: a child with activeSelf_ off
// stays off when its parent comes on, and its own children aren't visited.
void World::computeActivation(GameObject& go, std::vector<GameObject*>& changed) {
    const Transform* p = go.transform_->parent_;
    const bool should = go.activeSelf_ && go.residence_ == GameObject::Residence::Scene && !go.destroying_ &&
                        (!p || p->gameObject().activeInHierarchy_);
    if (should == go.activeInHierarchy_) return;
    go.activeInHierarchy_ = should;
    changed.push_back(&go);
    for (Transform* child : go.transform_->children_) computeActivation(child->gameObject(), changed);
}

void World::refreshActivation(GameObject& go) {
    std::vector<GameObject*> changed;
    computeActivation(go, changed);
    if (changed.empty()) return;
    // The objects in changed all went the same way as go, so one test picks the call for the whole
    // list.
    if (go.activeInHierarchy_)
        callActivate(changed);
    else
        callDeactivate(changed);
}

void World::callActivate(const std::vector<GameObject*>& list) {
    // Handles, because a callback may destroy objects further down the list; theirs then read
    // empty.
    std::vector<Handle<GameObject>> handles(list.begin(), list.end());
    for (auto& h : handles) {
        GameObject* go = h.get();
        if (!go) continue;
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            // An Awake or OnEnable may switch its own object off; the components not reached yet
            // wait for the next activation.
            if (!go->activeInHierarchy_) break;
            Component& c = *go->components_[i];
            if (!c.destroyed() && !isTransform(c)) activateComponent(c);
        }
    }
}

void World::callDeactivate(const std::vector<GameObject*>& list) {
    std::vector<Handle<GameObject>> handles(list.begin(), list.end());
    for (auto& h : handles) {
        GameObject* go = h.get();
        // An earlier OnDisable may have switched this object on again, and then its components
        // stay enabled.
        if (!go || go->activeInHierarchy_) continue;
        routines_->stopAllOn(*go);
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            if (!c.destroyed() && c.inEnabledState_ && !go->activeInHierarchy_) leaveEnabled(c);
        }
    }
}

// Awake runs once, when the object first becomes active, even for a disabled component; OnEnable
// needs the component enabled too.
void World::activateComponent(Component& c) {
    if (!c.awoken_) {
        // Set before the call, so that an Awake which toggles its own object doesn't run a second
        // time.
        c.awoken_ = true;
        guardedCall(c, "Awake", [&] { c.Awake(); });
    }
    // Tested only now because Awake may have destroyed or disabled the component, switched its
    // object off, or already led to OnEnable.
    if (!c.destroyed() && c.enabled_ && !c.inEnabledState_ && c.owner_->activeInHierarchy_) enterEnabled(c);
}

void World::enterEnabled(Component& c) {
    // Set before OnEnable, so a component that disables itself in there gets its OnDisable.
    c.inEnabledState_ = true;
    // startQueued_ keeps a component that is toggled several times before its Start from standing
    // in the queue twice.
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        startQueue_.emplace_back(&c);
    }
    guardedCall(c, "OnEnable", [&] { c.OnEnable(); });
}

void World::leaveEnabled(Component& c) {
    // Cleared first, so an OnDisable that switches its object off doesn't lead to a second
    // OnDisable.
    c.inEnabledState_ = false;
    guardedCall(c, "OnDisable", [&] { c.OnDisable(); });
}

// The caller has to set enabled_ beforehand, since activateComponent tests it. On an inactive
// object nothing happens now; the flag takes effect at the next activation.
void World::setComponentEnabled(Component& c, bool on) {
    GameObject& go = *c.owner_;
    if (go.residence_ != GameObject::Residence::Scene || isTransform(c)) return;
    if (on) {
        if (go.activeInHierarchy_ && !c.inEnabledState_) activateComponent(c);
    } else if (c.inEnabledState_) {
        leaveEnabled(c);
    }
}

void World::reparented(GameObject& go, Transform* oldParent) {
    if (go.residence_ != GameObject::Residence::Scene) return;
    // SetParent has already changed the links, so these lines bring roots_ into step. A move from
    // one parent to another leaves roots_ alone, but can still change whether the object is
    // active.
    const bool isRoot = go.transform_->parent_ == nullptr;
    if (oldParent && isRoot) roots_.push_back(&go);
    if (!oldParent && !isRoot) std::erase(roots_, &go);
    refreshActivation(go);
}

// ---------------------------------------------------------------- frame loop

void World::runStarts() {
    // A Start may create or enable components that queue up in turn; they are served by the next
    // pass, in the same frame. After 16 passes the rest waits for the next frame, so a chain of
    // Starts that each make another can't hold the loop forever.
    for (int pass = 0; pass < 16 && !startQueue_.empty(); ++pass) {
        std::vector<Handle<Component>> queue;
        queue.swap(startQueue_);
        for (auto& h : queue) {
            Component* c = h.get();
            if (!c) continue;
            // A component disabled in the meantime drops out of the queue here, and enterEnabled
            // queues it again when it comes back.
            c->startQueued_ = false;
            if (!c->started_ && c->inEnabledState_) {
                c->started_ = true;
                guardedCall(*c, "Start", [&] { c->Start(); });
            }
        }
    }
}

void World::step(double realDelta) {
    makeCurrent();
    TimeState& t = time_;
    // Written this way round so that NaN fails the test as well; it counts as 0, like a negative
    // delta.
    if (!(realDelta >= 0.0)) realDelta = 0.0;
    ++t.frameCount;
    t.unscaledDeltaTime = static_cast<float>(realDelta);
    t.unscaledTime += realDelta;
    // Cut first, then scaled: a real 0.5 s with a maximum of 1/3 and a scale of 2 gives about
    // 0.667, while the unscaled values keep 0.5.
    const double scaled = std::min(realDelta, static_cast<double>(t.maximumDeltaTime)) * t.timeScale;
    t.deltaTime = static_cast<float>(scaled);
    t.time += scaled;

    // Physics steps owed by the scaled time.
    t.fixedAccumulator += scaled;
    int steps = 0;
    const double fixed = t.fixedDeltaTime;
    // With a fixed step of 0.02, a scaled 0.05 runs two steps and carries 0.01 into the next
    // frame. The slack lets a debt just short of a step count, which can leave a tiny negative
    // rest, set to 0 below.
    while (t.fixedAccumulator + kTimeEpsilon >= fixed && steps < t.maxPhysicsStepsPerFrame) {
        t.fixedAccumulator -= fixed;
        ++steps;
        t.fixedTime += fixed;
        t.inFixedStep = true;
        t.deltaTime = static_cast<float>(fixed);
        // FixedUpdate may add components and move the vector, so this goes by index; a component
        // destroyed meanwhile leaves a null in its slot. The Update and LateUpdate loops work the
        // same way.
        for (std::size_t i = 0; i < fixedUpdates_.size(); ++i) {
            Component* c = fixedUpdates_[i];
            if (c && c->started_ && c->inEnabledState_) guardedCall(*c, "FixedUpdate", [&] { c->FixedUpdate(); });
        }
        for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->physicsStep(*this, static_cast<float>(fixed));
        t.inFixedStep = false;
        t.deltaTime = static_cast<float>(scaled);
    }
    // Eight steps of 0.02 cover 0.16 s, so a frame of 0.3 would leave 0.14 owed; it is dropped
    // instead of slowing the frames that follow.
    if (steps == t.maxPhysicsStepsPerFrame && t.fixedAccumulator > fixed) t.fixedAccumulator = 0.0;
    if (t.fixedAccumulator < 0.0) t.fixedAccumulator = 0.0;

    // Runs after physics, so a component that gets its Start here has its first FixedUpdate in a
    // later frame.
    runStarts();
    // A component added by an Update is reached by this loop but not called, because started_
    // stays false until runStarts comes round again.
    for (std::size_t i = 0; i < updates_.size(); ++i) {
        Component* c = updates_[i];
        if (c && c->started_ && c->inEnabledState_) guardedCall(*c, "Update", [&] { c->Update(); });
    }
    scheduler_->runDue(t.time);
    routines_->resumeTimed();
    for (std::size_t i = 0; i < lateUpdates_.size(); ++i) {
        Component* c = lateUpdates_[i];
        if (c && c->started_ && c->inEnabledState_) guardedCall(*c, "LateUpdate", [&] { c->LateUpdate(); });
    }
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->afterLateUpdate(*this);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->draw(*this);
    routines_->resumeEndOfFrame();
    Keyboard::endFrame();
    // Comes after drawing, so an object destroyed during this frame is still drawn in it.
    processDestroys(true);
    if (pendingLoad_) {
        // Taken out before the call, so the loader can ask for another load, which then runs at
        // the end of the next frame. Anything it left staged goes live right after it.
        auto loader = std::move(pendingLoad_);
        pendingLoad_ = nullptr;
        loader(*this);
        commitStaged();
    }
    // The loops of this frame are over, so nothing is walking the lists: memory can be freed and
    // slots can move.
    releaseGraveyard();
    compactLists();
}

void World::runFrames(int frames, double dt) {
    for (int i = 0; i < frames; ++i) step(dt);
}

void World::runSeconds(double seconds, double dt) {
    // A step of 0, less or NaN would not bring the end closer and the loop would not stop.
    if (!(dt > 0.0)) return;
    // Counted in unscaled time, so the time scale doesn't matter. Ten steps of 0.1 add up to
    // slightly less than 1 in doubles; without the slack, one second would take an eleventh.
    const double end = time_.unscaledTime + seconds - kTimeEpsilon;
    while (time_.unscaledTime < end) step(dt);
}

void World::processDestroys(bool dueOnly) {
    if (pendingDestroys_.empty()) return;
    std::vector<PendingDestroy> now;
    std::vector<PendingDestroy> later;
    for (auto& p : pendingDestroys_) {
        if (!dueOnly || p.due <= time_.time + kTimeEpsilon)
            now.push_back(std::move(p));
        else
            later.push_back(std::move(p));
    }
    // Stored before the first object goes, since its callbacks may queue more, which then wait for
    // the next call. A target that went along with an earlier one has an empty handle and is
    // skipped.
    pendingDestroys_ = std::move(later);
    for (auto& p : now)
        if (Object* o = p.target.get()) destroyImmediate(*o);
}

// Only one request is held: a second one before the end of the step replaces the first.
void World::requestLoad(std::function<void(World&)> loader) { pendingLoad_ = std::move(loader); }

void World::unloadScene() {
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->sceneUnloading(*this);
    // Gathered into a list of its own because destroyObjects takes entries out of roots_. The
    // systems were told first, while the objects are all still there.
    std::vector<GameObject*> doomed;
    for (GameObject* r : roots_)
        if (!r->dontDestroyOnLoad_) doomed.push_back(r);
    destroyObjects(doomed);
}

void World::releaseGraveyard() {
    while (!graveyard_.empty()) {
        auto dead = std::move(graveyard_);
        // The standard leaves a moved-from vector in an unspecified state, so this makes sure it
        // is empty before destructors add to it.
        graveyard_.clear();
        dead.clear();  // destructors may bury more
    }
}

void World::compactLists() {
    if (!needsCompaction_) return;
    needsCompaction_ = false;
    std::size_t n = 0;
    // Slides the survivors down in their old order: [a, null, b] becomes [a, b] and b's
    // storeIndex_ goes from 2 to 1. The order has to hold, because look-ups return the first match
    // and indexJoin places components by storeIndex_.
    for (std::size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i]) {
            objects_[i]->storeIndex_ = n;
            objects_[n++] = std::move(objects_[i]);
        }
    objects_.resize(n);
    n = 0;
    for (std::size_t i = 0; i < templates_.size(); ++i)
        if (templates_[i]) {
            templates_[i]->storeIndex_ = n;
            templates_[n++] = std::move(templates_[i]);
        }
    templates_.resize(n);
    compactList(behaviours_, &Component::listIndex_);
    compactList(updates_, &Component::updateIndex_);
    compactList(lateUpdates_, &Component::lateUpdateIndex_);
    compactList(fixedUpdates_, &Component::fixedUpdateIndex_);
}

// The member pointer names the index field that belongs to this list, which is rewritten as
// entries move down.
void World::compactList(std::vector<Component*>& list, std::size_t Component::*index) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]) {
            list[i]->*index = n;
            list[n++] = list[i];
        }
    list.resize(n);
}

void World::leaveLists(Component& c) {
    const auto clear = [&c](std::vector<Component*>& list, std::size_t& index) {
        // The slot is set to null, not erased, so a frame loop in progress keeps its place. The
        // test on the pointer keeps an outdated index from clearing another component's slot, and
        // the -1 below is past any list's end, so a second call does nothing.
        if (index < list.size() && list[index] == &c) list[index] = nullptr;
        index = static_cast<std::size_t>(-1);
    };
    clear(behaviours_, c.listIndex_);
    clear(updates_, c.updateIndex_);
    clear(lateUpdates_, c.lateUpdateIndex_);
    clear(fixedUpdates_, c.fixedUpdateIndex_);
}

// ---------------------------------------------------------------- look-up indexes

// The indexes are built on first use and kept: objects that join the scene
// join the end of them (the store's order), a few that leave are taken out,
// and anything else (a tag changed, a component added to an older object, a
// large unload) drops them to be built again.
void World::tagsChanged() { tagIndex_.clear(); }

// Extends only lists that exist already: an object with a tag nobody has looked up is found by the
// store walk in taggedObjects. The transform joins here because registerComponent leaves it out.
void World::indexJoin(GameObject& go) {
    if (auto it = tagIndex_.find(go.tag_); it != tagIndex_.end()) it->second.push_back(&go);
    for (auto& [key, entry] : typeIndex_)
        if (entry.built && go.transform_ && entry.matches(*go.transform_)) entry.list.push_back(go.transform_);
}

void World::indexJoin(Component& c) {
    if (typeIndex_.empty()) return;
    const bool newest = !objects_.empty() && objects_.back().get() == c.owner_;
    // For a list with components from slots 0, 2 and 5, a new one on the object in slot 2 goes in
    // just before that of slot 5.
    const std::size_t at = c.owner_->storeIndex_;
    for (auto& [key, entry] : typeIndex_) {
        if (!entry.built || !entry.matches(c)) continue;
        if (newest) {
            entry.list.push_back(&c);
            continue;
        }
        // An older object's new component goes after the others of its object.
        const auto pos = std::upper_bound(entry.list.begin(), entry.list.end(), at,
                                          [](std::size_t i, const Component* x) { return i < x->owner_->storeIndex_; });
        entry.list.insert(pos, &c);
    }
}

void World::indexLeave(Component& c) {
    for (auto& [key, entry] : typeIndex_) std::erase(entry.list, &c);
}

// Taking an entry out means walking the lists for each component, so that is done for up to 16
// scene objects; more than that drops the lists for one fresh walk. Templates and staged objects
// aren't in the indexes and don't count.
void World::indexLeave(const std::vector<GameObject*>& gone) {
    constexpr std::size_t kFewObjects = 16;
    std::size_t scene = 0;
    for (GameObject* go : gone) scene += go->residence_ == GameObject::Residence::Scene;
    if (scene == 0) return;
    if (scene > kFewObjects) {
        tagIndex_.clear();
        // The type lists are built again on their next look-up, all in one
        // pass; the ones nobody looked up since the last time are dropped.
        for (auto it = typeIndex_.begin(); it != typeIndex_.end();) {
            if (!it->second.used) {
                it = typeIndex_.erase(it);
                continue;
            }
            it->second.list.clear();
            // The entry keeps its matches function, so the next walk in componentIndex refills
            // this list whichever type that walk was started for.
            it->second.built = false;
            it->second.used = false;
            ++it;
        }
        return;
    }
    for (GameObject* go : gone) {
        if (go->residence_ != GameObject::Residence::Scene) continue;
        if (auto it = tagIndex_.find(go->tag_); it != tagIndex_.end()) std::erase(it->second, go);
        if (!typeIndex_.empty())
            for (const auto& c : go->components_) indexLeave(*c);
    }
}

// The list is in store order and includes inactive objects. The reference points into the index,
// so it should not be held while objects are made, destroyed or given other tags.
const std::vector<GameObject*>& World::taggedObjects(std::string_view tag) const {
    auto it = tagIndex_.find(tag);
    if (it != tagIndex_.end()) return it->second;
    std::vector<GameObject*> list;
    for (const auto& go : objects_)
        if (go && !go->destroyed() && go->tag_ == tag) list.push_back(go.get());
    // An empty list is stored too, so a tag without objects costs one walk and not one per
    // look-up; indexJoin adds to it later.
    return tagIndex_.emplace(std::string(tag), std::move(list)).first->second;
}

Component* World::firstAmongEarliest(std::type_index key, bool (*matches)(const Component&), bool includeInactive,
                                     bool& settled) const {
    // A look-up at start-up mostly wants a controller near the top of the
    // scene; reading every object to build the index can wait until needed.
    constexpr std::size_t kEarliest = 64;
    // Tells the caller whether the answer is final; false means that the index has to be asked.
    settled = false;
    // An entry for this type exists already, so the index is the better place to look.
    if (typeIndex_.count(key)) return nullptr;
    const std::size_t n = std::min(objects_.size(), kEarliest);
    for (std::size_t i = 0; i < n; ++i) {
        const GameObject* go = objects_[i].get();
        if (!go || go->destroyed()) continue;
        for (const auto& c : go->components_)
            if (!c->destroyed() && matches(*c) && (includeInactive || go->activeInHierarchy_)) {
                settled = true;
                return c.get();
            }
    }
    // Finding nothing is final only if these slots were the whole store: with 40 slots null means
    // there is none, with 500 the other 436 are still unread.
    settled = n == objects_.size();
    return nullptr;
}

const std::vector<Component*>& World::componentIndex(std::type_index key, bool (*matches)(const Component&)) const {
    auto it = typeIndex_.find(key);
    if (it == typeIndex_.end()) it = typeIndex_.emplace(key, TypeList{matches, {}}).first;
    TypeList& wanted = it->second;
    // Marks the type as wanted, so the next large unload keeps its entry instead of dropping it.
    wanted.used = true;
    if (wanted.built) return wanted.list;
    // Every list still to build is built in this one walk over the scene.
    std::vector<TypeList*> building;
    for (auto& [k, entry] : typeIndex_)
        if (!entry.built) building.push_back(&entry);
    for (const auto& go : objects_) {
        if (!go || go->destroyed()) continue;
        for (const auto& c : go->components_) {
            if (c->destroyed()) continue;
            for (TypeList* entry : building)
                if (entry->matches(*c)) entry->list.push_back(c.get());
        }
    }
    // From now on indexJoin and indexLeave keep these lists up to date, so later look-ups need no
    // walk.
    for (TypeList* entry : building) entry->built = true;
    return wanted.list;
}

}  // namespace engine
