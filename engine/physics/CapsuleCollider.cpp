/*
 * Turns a capsule's fields into a shape description, replacing values that cannot be used, and
 * reports those values as problems. shape() and validate() apply the same fallbacks separately, so
 * a change to one needs the same change in the other, or the messages name values that are not
 * used.
 */
#include "engine/physics/CapsuleCollider.h"

#include <fmt/format.h>

#include "engine/physics/ShapeChecks.h"
#include "engine/reflect/Reflect.h"

namespace engine {

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = shapecheck::position(center);
    s.radius = shapecheck::length(radius, 0.5f);
    // A height of -3 becomes 3, and one that is not finite becomes 2.
    s.height = shapecheck::finite(height) ? std::abs(height) : 2.0f;
    // A direction of 3 falls back to 1, the y axis.
    s.axis = direction >= 0 && direction <= 2 ? direction.value() : 1;
    return s;
}

std::vector<std::string> CapsuleCollider::validate() const {
    std::vector<std::string> problems = Collider::validate();
    if (std::string p = shapecheck::lengthProblem(radius, 0.5f); !p.empty()) problems.push_back("radius: " + p);
    if (!shapecheck::finite(height))
        problems.push_back("height: " + shapecheck::show(height) + " is not a number; 2 is used");
    else if (height < 0.0f)
        problems.push_back(fmt::format("height: {:g} is negative; {:g} is used", height, -height));
    if (direction < 0 || direction > 2)
        problems.push_back(fmt::format("direction: {} is not an axis (0 x, 1 y, 2 z); 1 is used", direction));
    return problems;
}

HR_REGISTER_TYPE(CapsuleCollider, [](auto& t) {
    t.template base<Collider>();
    t.field("radius", &CapsuleCollider::radius);
    t.field("height", &CapsuleCollider::height);
    t.field("direction", &CapsuleCollider::direction);
});

}  // namespace engine
