#pragma once
// Inside the physics world: Bullet's objects for our bodies and colliders,
// kept in step with the scene. Internal to the physics sources (it pulls in
// Bullet); game code uses PhysicsWorld, Rigidbody and the colliders.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BulletShapes.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;
struct BodySlot;

// What the user pointer of every Bullet object we make leads to.
struct PhysicsSlot {
    enum class Kind { Body, Collider };
    explicit PhysicsSlot(Kind k) : kind(k) {}
    Kind kind;
};

// One registered (enabled, active) collider.
struct ColliderSlot : PhysicsSlot {
    ColliderSlot() : PhysicsSlot(Kind::Collider) {}
    Collider* collider = nullptr;
    Transform* transform = nullptr;  // the collider's, kept at hand
    BodySlot* owner = nullptr;       // the body it belongs to; null: static
    // What was built, to notice changes.
    ColliderShape desc;
    glm::vec3 scale{1.0f};
    bool trigger = false;
    bool hull = false;
    std::unique_ptr<BulletShape> shape;  // shape->shape is null when nothing could be built
    // Static colliders and triggers have a Bullet object of their own; solid
    // colliders of a body are children of the body's compound shape.
    std::unique_ptr<btCollisionObject> object;
    btTransform local = btTransform::getIdentity();  // compound child: object pose in the body's frame
    std::uint64_t seenVersion = 0;
    std::uint64_t serial = 0;           // registration order, for a stable order of calls
    std::vector<std::string> reported;  // problems already logged
    bool leaving = false;
    bool built() const { return shape && shape->shape; }
};

// One registered Rigidbody.
struct BodySlot : PhysicsSlot {
    BodySlot() : PhysicsSlot(Kind::Body) {}
    Rigidbody* rb = nullptr;
    Transform* transform = nullptr;
    PhysicsScene* scene = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<ColliderSlot*> solids;    // compound child i is solids[i]
    std::vector<ColliderSlot*> triggers;  // attached triggers (own objects)
    // Settings as applied to Bullet.
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool kinematic = false;
    int constraints = 0;
    // Forces gathered for the next step (world axes).
    btVector3 force{0, 0, 0};
    btVector3 torque{0, 0, 0};
    bool hasMoveTarget = false;
    btTransform moveTarget = btTransform::getIdentity();
    btVector3 preStepVelocity{0, 0, 0};
    std::uint64_t seenVersion = 0;
    bool inWorld = false;
    std::vector<std::string> reported;
};

class PhysicsScene {
public:
    PhysicsScene();
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    // From the components' OnEnable / OnDisable.
    void addBody(Rigidbody& rb);
    void removeBody(Rigidbody& rb);
    void addCollider(Collider& c);
    void removeCollider(Collider& c);

    // The nearest registered body on `t`'s object or above.
    static Rigidbody* nearestRegisteredBody(const Transform& t);

    // Picks up what game code changed: registrations are already in; this
    // handles moved transforms, changed fields and reparenting. Returns at
    // once when no transform and no collider or body field has changed and
    // nothing was registered or removed since the last time.
    void sync();
    void step(float dt);
    // Bodies: apply the Rigidbody's fields to Bullet now.
    void applySettings(BodySlot& b);
    void setQuiet(bool on) { quiet_ = on; }
    // Queries sync first unless this is off (then syncTransforms() does it).
    bool autoSync = true;

    glm::vec3 gravity() const { return gravity_; }
    void setGravity(const glm::vec3& g);

    bool raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                 QueryTriggers triggers, RaycastHit* hit);
    std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       int layerMask, QueryTriggers triggers);

    // Which collider a contact or hit on a Bullet object stands for.
    ColliderSlot* colliderAt(const btCollisionObject* object, int partId, int index) const;
    ColliderSlot* colliderOf(const btCollisionObjectWrapper* wrapper, int partId, int index) const;
    static bool sameOwner(const ColliderSlot& a, const ColliderSlot& b);

    btDiscreteDynamicsWorld& bullet() { return *world_; }
    const std::vector<std::unique_ptr<ColliderSlot>>& colliders() const { return colliders_; }
    const std::vector<std::unique_ptr<BodySlot>>& bodies() const { return bodies_; }
    ContactTracker& contacts() { return contacts_; }
    // The triggers with a Bullet object of their own, in registration order.
    const std::vector<ColliderSlot*>& triggerObjects() const { return triggerObjects_; }
    // Counts every change to the fixed objects (static colliders and triggers
    // of no body): one added, removed, moved or rebuilt.
    std::uint64_t fixedVersion() const { return fixedVersion_; }

private:
    BodySlot* ownerFor(const Transform& t) const;
    void attach(ColliderSlot& s, BodySlot* owner);
    void detach(ColliderSlot& s);
    void buildShape(ColliderSlot& s, bool hull);
    bool shapeOutdated(const ColliderSlot& s, bool moved) const;
    void placeCollider(ColliderSlot& s);
    btTransform colliderWorldPose(const ColliderSlot& s) const;
    btTransform localInBody(const ColliderSlot& s, const BodySlot& b) const;
    void rebuildBody(BodySlot& b);
    void updateMass(BodySlot& b);
    void updateGravity(BodySlot& b);
    void addToWorld(BodySlot& b);
    void removeFromWorld(BodySlot& b);
    void teleportFromTransform(BodySlot& b);
    void applyForcesAndDamping(BodySlot& b, float dt);
    void writeBack();
    template <typename Slot>
    void report(Slot& s, const Component& c, const std::vector<std::string>& problems);

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<std::unique_ptr<BodySlot>> bodies_;
    std::vector<std::unique_ptr<ColliderSlot>> colliders_;
    std::vector<ColliderSlot*> triggerObjects_;
    ContactTracker contacts_;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    std::uint64_t nextSerial_ = 1;
    std::uint64_t fixedVersion_ = 0;
    bool quiet_ = false;
    // What the last sync saw: the change counts of transforms and of watched
    // fields, and whether a collider or body came or went since.
    std::uint64_t syncedTransforms_ = 0;
    std::uint64_t syncedFields_ = 0;
    bool membersChanged_ = true;
};

// Pose helpers.
btTransform poseOf(const Transform& t);
void writePose(Transform& t, const btTransform& pose);

}  // namespace engine
