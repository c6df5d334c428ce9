/*
 * Hands the physics a sphere with its centre and radius corrected, while validate() adds any
 * radius problem to those the base class finds; both pass the same 0.5 fallback, so the message
 * matches what shape() uses.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/ShapeChecks.h"
#include "engine/reflect/Reflect.h"

namespace engine {

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = shapecheck::position(center);
    s.radius = shapecheck::length(radius, 0.5f);
    return s;
}

std::vector<std::string> SphereCollider::validate() const {
    std::vector<std::string> problems = Collider::validate();
    if (std::string p = shapecheck::lengthProblem(radius, 0.5f); !p.empty()) problems.push_back("radius: " + p);
    return problems;
}

HR_REGISTER_TYPE(SphereCollider, [](auto& t) {
    t.template base<Collider>();
    t.field("radius", &SphereCollider::radius);
});

}  // namespace engine
