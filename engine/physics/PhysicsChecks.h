#pragma once
// Field checks of the physics components, for whoever reads scene files:
// a Rigidbody or a collider with an impossible value (a mass of 0 or below,
// a negative size, a mesh collider without a mesh, ...). At run time the
// physics logs the same problems once and uses corrected values.
#include <string>
#include <vector>

namespace engine {

class Component;

// One "field: what is wrong" per problem; empty when the fields are fine or
// `c` is not a physics component.
std::vector<std::string> checkPhysicsFields(const Component& c);

}  // namespace engine
