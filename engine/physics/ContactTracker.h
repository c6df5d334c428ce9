#pragma once
// The touching pairs of colliders from one physics step to the next, and the
// trigger and collision calls made from them. Internal to the physics.
#include <LinearMath/btTransform.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"

class btCollisionObject;
class btConvexShape;

namespace engine {

class PhysicsScene;
struct ColliderSlot;

class ContactTracker {
public:
    // After a Bullet step: finds the pairs touching now and makes the calls.
    void update(PhysicsScene& scene);
    // A collider leaves the physics: its pairs end now, trigger pairs with an
    // OnTriggerExit to both sides unless `quiet`.
    void colliderLeaving(Collider& c, bool quiet);

private:
    struct Key {
        std::uint64_t lo = 0, hi = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<std::uint64_t>()(k.lo * 0x9E3779B97F4A7C15ull ^ k.hi);
        }
    };
    struct Pair {
        Handle<Collider> a, b;
        bool trigger = false;
        std::uint64_t serial = 0;
        std::uint64_t lastSeen = 0;
        bool entered = false;  // the enter call went out
    };
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
    struct Event {
        Kind kind;
        Key key;
        Handle<Collider> a, b;
        std::uint64_t serial = 0;
        // Collisions: contact point, normal pointing from b towards a, and
        // each side's velocity before the step.
        glm::vec3 point{0.0f}, normalOnB{0.0f}, velocityA{0.0f}, velocityB{0.0f};
    };

    static Key keyOf(const Collider& a, const Collider& b);
    // Marks the pair as touching this step: a stay for a trigger pair that
    // was in, a new pair with its enter call otherwise.
    void touch(ColliderSlot& a, ColliderSlot& b, bool trigger, const Event* contact);
    void findTriggerPairs(PhysicsScene& scene);
    void findSolidPairs(PhysicsScene& scene);
    void dispatch(std::vector<Event>& events);
    void deliver(const Event& e, bool sideA);
    // Whether a trigger's convex shape touches another's (child `part` of a
    // compound, or -1): worked out again only when either moved or changed.
    bool convexTouching(const btCollisionObject* self, const btConvexShape* a, const btTransform& ta,
                        const btCollisionObject* other, int part, const btConvexShape* b, const btTransform& tb);

    std::unordered_map<Key, Pair, KeyHash> pairs_;
    struct MemoKey {
        const btCollisionObject* self;
        const btCollisionObject* other;
        int part;
        bool operator==(const MemoKey&) const = default;
    };
    struct MemoKeyHash {
        std::size_t operator()(const MemoKey& k) const {
            return std::hash<const void*>()(k.self) * 31u ^ std::hash<const void*>()(k.other) ^
                   static_cast<std::size_t>(k.part) * 0x9E3779B97F4A7C15ull;
        }
    };
    // Last step's answers for still pairs: the two shapes, their poses and bounds.
    struct Memo {
        const btConvexShape* a;
        const btConvexShape* b;
        int typeA, typeB;
        btTransform ta, tb;
        btVector3 loA, hiA, loB, hiB;
        bool touching;
        std::uint64_t usedIn;
    };
    std::unordered_map<MemoKey, Memo, MemoKeyHash> touchMemo_;
    // The objects a trigger standing still can meet: what the broadphase gave
    // among the fixed objects (static colliders and triggers of no body) last
    // time, kept while the trigger's bounds and the fixed objects are as they
    // were; the bodies and their triggers are looked at every step.
    struct FixedNear {
        btVector3 lo, hi;
        std::uint64_t fixedVersion;
        std::vector<const btCollisionObject*> objects;
        std::uint64_t usedIn;
    };
    std::unordered_map<const btCollisionObject*, FixedNear> fixedNear_;
    // Fills `out` with the objects whose bounds meet the trigger's.
    void candidatesFor(PhysicsScene& scene, const ColliderSlot& t, const btVector3& lo, const btVector3& hi,
                       std::vector<const btCollisionObject*>& out);
    std::vector<Event> events_;
    std::uint64_t step_ = 0;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace engine
