#include "engine/physics/BoxCollider.h"

#include "engine/physics/ShapeChecks.h"
#include "engine/reflect/Reflect.h"

namespace engine {

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = shapecheck::position(center);
    s.size = {shapecheck::length(size.x, 1.0f), shapecheck::length(size.y, 1.0f), shapecheck::length(size.z, 1.0f)};
    return s;
}

bool BoxCollider::shapeMatches(const ColliderShape& seen) const {
    // Usable fields are built as they are, so fields equal to what was built
    // mean the same shape (a field that is not a number never compares equal).
    if (seen.kind == ColliderShape::Kind::Box && center == seen.center && size == seen.size) return true;
    return Collider::shapeMatches(seen);
}

// Starts from the base's list, which covers center, and adds at most one entry for each edge.
std::vector<std::string> BoxCollider::validate() const {
    std::vector<std::string> problems = Collider::validate();
    static const char* const axes[] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i)
        if (std::string p = shapecheck::lengthProblem(size[i], 1.0f); !p.empty())
            problems.push_back(std::string("size: edge ") + axes[i] + " " + p);
    return problems;
}

HR_REGISTER_TYPE(BoxCollider, [](auto& t) {
    t.template base<Collider>();
    t.field("size", &BoxCollider::size);
});

}  // namespace engine
