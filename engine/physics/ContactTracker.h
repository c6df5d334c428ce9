#pragma once
// The touching pairs of colliders from one physics step to the next, and the
// trigger and collision calls made from them. Internal to the physics.
#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"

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

    std::unordered_map<Key, Pair, KeyHash> pairs_;
    std::vector<Event> events_;
    std::uint64_t step_ = 0;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace engine
