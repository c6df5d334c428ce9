/*
 * Keeps a local pose for each transform and works out the world pose from it when it is read. The
 * setters store a local value and call markChanged, which stamps a number from one shared counter
 * and marks the transform and its children dirty. The next read goes through refreshWorld, which
 * climbs to the parents first and caches the result. World-space setters convert into the parent's
 * space and then use the local setters, so there is one path for changes.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <cmath>

namespace engine {

namespace {
// Shared by all transforms, so a higher number means a later change and versions of parent and
// child can be compared.
std::uint64_t transformVersion = 0;

float wrapDegrees(float d) {
    float w = std::fmod(d, 360.0f);
    if (w < 0.0f) w += 360.0f;
    // A tiny negative angle such as -0.00001 would otherwise come back as about 360; within 0.0001
    // of a full turn it reads as 0.
    if (w >= 360.0f - 1e-4f) w = 0.0f;
    return w;
}
}  // namespace

glm::quat quatFromEuler(const glm::vec3& deg) {
    const glm::vec3 r = glm::radians(deg);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts first. eulerFromQuat takes the angles apart in this same order, so
    // the two have to change together.
    return glm::normalize(qy * qx * qz);
}

glm::vec3 eulerFromQuat(const glm::quat& q) {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float m12 = m[2][1], m02 = m[2][0], m22 = m[2][2], m10 = m[0][1], m11 = m[1][1];
    // This is the sine of the X angle; rounding can push it just past 1, where asin would give
    // NaN.
    const float sx = glm::clamp(-m12, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m02, m22);
        z = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: roll folds into yaw.
        z = 0.0f;
        // With roll taken as 0 the first column is (cos y, 0, -sin y), so yaw can still be read
        // from it.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

void Transform::markChanged() {
    version_ = ++transformVersion;
    dirtyWorld();
}

// A dirty transform's children are dirty too (a pose is only brought up to
// date after its parent's), so the walk stops at the first dirty one.
void Transform::dirtyWorld() {
    if (worldDirty_) return;
    worldDirty_ = true;
    for (Transform* c : children_) c->dirtyWorld();
}

// The parent is refreshed before this transform turns clean, which keeps the rule dirtyWorld
// relies on: nothing clean below something dirty.
void Transform::refreshWorld() const {
    if (!worldDirty_) return;
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                            glm::scale(glm::mat4(1.0f), localScale_);
    if (parent_) {
        parent_->refreshWorld();
        world_ = parent_->world_ * local;
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        // Multiplied axis by axis; under a rotated parent with uneven scale the matrix can hold a
        // shear that this vector can't show.
        worldScale_ = parent_->worldScale_ * localScale_;
        // A child that did not change itself still reports its ancestor's move: own version 5
        // under a parent at 9 gives 9.
        worldVersion_ = std::max(version_, parent_->worldVersion_);
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
        worldVersion_ = version_;
    }
    worldDirty_ = false;
}

std::uint64_t Transform::changeCount() { return transformVersion; }

void Transform::setLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    markChanged();
}
void Transform::setLocalRotation(const glm::quat& q) {
    localRotation_ = glm::normalize(q);
    markChanged();
}
void Transform::setLocalScale(const glm::vec3& s) {
    localScale_ = s;
    markChanged();
}

glm::mat4 Transform::localToWorldMatrix() const {
    refreshWorld();
    return world_;
}
// Needs an invertible matrix, so no axis of the world scale may be 0.
glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

// Uses the parent's matrix and the local position, so a dirty transform isn't rebuilt just to
// learn where it is.
glm::vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    parent_->refreshWorld();
    return glm::vec3(parent_->world_ * glm::vec4(localPosition_, 1.0f));
}
glm::quat Transform::rotation() const {
    refreshWorld();
    return worldRotation_;
}
glm::vec3 Transform::lossyScale() const {
    refreshWorld();
    return worldScale_;
}

void Transform::setPosition(const glm::vec3& p) {
    setLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}
// Solves parent rotation * local = q for the local rotation.
void Transform::setRotation(const glm::quat& q) {
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}
void Transform::setPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    setPosition(p);
    setRotation(q);
}

glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}
// Directions are turned but not moved or scaled, so they keep their length.
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }

void Transform::Translate(const glm::vec3& delta, Space relativeTo) {
    setPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space relativeTo) {
    const glm::quat q = quatFromEuler(eulerDegrees);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (relativeTo == Space::Self)
        setLocalRotation(localRotation_ * q);
    else
        setRotation(q * rotation());
}

void Transform::Rotate(const glm::vec3& axis, float degrees, Space relativeTo) {
    // An axis of no length can't be normalized and would fill the rotation with NaN, so nothing
    // turns.
    if (glm::length(axis) < 1e-6f) return;
    const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (relativeTo == Space::Self)
        setLocalRotation(localRotation_ * q);
    else
        setRotation(q * rotation());
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    if (glm::length(axis) < 1e-6f) return;
    const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // The offset from the point is turned, then the object by the same amount: (0,0,1) turned 90
    // degrees about Y around the origin lands on (1,0,0).
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 dir = target - position();
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    glm::vec3 up = worldUp;
    // A direction within about 0.8 degrees of up or down leaves no side axis to build on, so +Z
    // replaces the up vector.
    if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
    setRotation(glm::quatLookAtLH(dir, up));
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
    if (newParent == parent_) return;
    // Finds newParent being this transform or one below it; such a link would make a loop that
    // walks up the parents never leave.
    for (Transform* p = newParent; p; p = p->parent_)
        if (p == this) {
            Log::errorf("'{}' can't be put under its own child '{}'", gameObject().name(), newParent->gameObject().name());
            return;
        }
    // Read before the links change, because these getters go through parent_.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    Transform* old = parent_;
    if (old) std::erase(old->children_, this);
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    dirtyWorld();
    if (keepWorldPose) {
        setPosition(worldPos);
        setRotation(worldRot);
        // World scale 2 under a parent scale of 4 becomes local 0.5; an axis where the parent has
        // 0 keeps the world value undivided.
        const glm::vec3 ps = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
        setLocalScale({ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                       ps.z != 0 ? worldScale.z / ps.z : worldScale.z});
    }
    markChanged();
    // Comes last because it can run activation callbacks, which should find the new links and pose
    // in place.
    gameObject().world().reparented(gameObject(), old);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    // A root reads 0, the same as a first child.
    if (!parent_) return 0;
    for (std::size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i] == this) return static_cast<int>(i);
    return 0;
}

// Takes the first child that matches at each level and doesn't go back: with two children "A", a
// "B" under the second is not found by "A/B". An empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_)
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(at);
}

// A transform counts as a child of itself here.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* p = this; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

}  // namespace engine
