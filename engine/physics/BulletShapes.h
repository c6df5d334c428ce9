#pragma once
// Turns a collider's shape description into a Bullet shape at the object's
// scale. Internal to the physics.
#include <btBulletCollisionCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/physics/ColliderShape.h"

namespace engine {

// A Bullet shape with the mesh data it reads.
struct BulletShape {
    std::unique_ptr<btCollisionShape> shape;
    btVector3 offset{0, 0, 0};  // the scaled center, in the object's frame
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
};

// `scale` is the object's world scale (any sign); `hull` turns a mesh into
// its convex hull. Returns an empty shape for Kind::None.
std::unique_ptr<BulletShape> buildBulletShape(const ColliderShape& desc, const glm::vec3& scale, bool hull);

// The scale as shapes use it: each axis's size, never quite zero.
glm::vec3 usableScale(const glm::vec3& scale);

inline btVector3 toBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline glm::quat toGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

}  // namespace engine
