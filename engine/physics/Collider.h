#pragma once
// The shape of an object for the physics. A solid collider stops bodies; a
// trigger lets everything pass and tells the behaviours of both sides when
// something enters, stays in (every physics step) and leaves it.
//
// A collider on an object with a Rigidbody, or on any object below one,
// belongs to that body and moves with it. Without a body it is static: it
// stays where its transform puts it and follows the transform when game code
// moves it (a zone placed by code, a part of a moving prop).
//
// Fields may be written directly (each is assigned a whole value, see
// PhysicsField.h); the physics picks changes up before its next step or query. A subclass that overrides OnEnable or OnDisable calls
// the base version.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsField.h"

namespace engine {

class Rigidbody;
class PhysicsScene;
struct ColliderSlot;

class Collider : public Component {
public:
    PhysicsField<bool> isTrigger = false;
    PhysicsField<glm::vec3> center{glm::vec3(0.0f)};  // in the object's own frame; scaled with the object

    // The body this collider moves with: the nearest Rigidbody on this object
    // or above it, or null for a static collider.
    Rigidbody* attachedRigidbody() const;

    // The shape to build, with unusable values replaced (see validate()).
    virtual ColliderShape shape() const = 0;
    // Whether shape() would still give `seen` (the physics asks before every
    // step and query; a collider may answer from its fields without building it).
    virtual bool shapeMatches(const ColliderShape& seen) const { return shape() == seen; }
    // What is wrong with the fields, one "field: what is wrong" per entry;
    // empty when all is well. The physics logs these once per bad value and
    // builds the corrected shape().
    virtual std::vector<std::string> validate() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsScene;
    ColliderSlot* slot_ = nullptr;
};

}  // namespace engine
