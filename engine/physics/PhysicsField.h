#pragma once
// A collider or body field the physics keeps an eye on. It reads as the value
// it holds and is written by assigning a whole value (box->size = {1, 2, 1},
// capsule->height += 0.5f); every write that changes the value bumps one
// count, so the physics sees at a glance that no field has changed since it
// last looked and can skip looking at every collider before a query. Parts
// of a value can be read (size.x, vertices.size()) but not written in place.
#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace physicsfield {
// Changes made to any PhysicsField since the start: nothing changed while it holds.
inline std::uint64_t writeCount = 0;
inline void noteWrite() { ++writeCount; }
}  // namespace physicsfield

// Numbers and flags: read and written as the value.
template <typename T, typename = void>
class PhysicsField {
public:
    using WatchedValue = T;
    PhysicsField() = default;
    PhysicsField(T v) : value_(v) {}  // NOLINT(google-explicit-constructor): stands for the value
    PhysicsField(const PhysicsField&) = default;
    PhysicsField& operator=(const PhysicsField& other) { return *this = other.value_; }
    PhysicsField& operator=(T v) {
        if (!(value_ == v) || !(v == v)) {  // a NaN is a change every time, as it compares unequal
            value_ = v;
            physicsfield::noteWrite();
        }
        return *this;
    }
    operator T() const { return value_; }  // NOLINT(google-explicit-constructor)
    const T& value() const { return value_; }

    PhysicsField& operator+=(T d) { return *this = static_cast<T>(value_ + d); }
    PhysicsField& operator-=(T d) { return *this = static_cast<T>(value_ - d); }
    PhysicsField& operator*=(T d) { return *this = static_cast<T>(value_ * d); }
    PhysicsField& operator/=(T d) { return *this = static_cast<T>(value_ / d); }

private:
    T value_{};
};

// Vectors, strings and lists: read through value() (or the read-only
// members below), written by assigning a whole new value.
template <typename T>
class PhysicsField<T, std::enable_if_t<std::is_class_v<T>>> {
public:
    using WatchedValue = T;
    PhysicsField() = default;
    PhysicsField(T v) : value_(std::move(v)) {}  // NOLINT(google-explicit-constructor)
    PhysicsField(const PhysicsField& other) : value_(other.value_) {}
    PhysicsField& operator=(const PhysicsField& other) { return *this = other.value_; }
    PhysicsField& operator=(T v) {
        if (!(value_ == v)) {
            value_ = std::move(v);
            physicsfield::noteWrite();
        }
        return *this;
    }
    // Any other form a value can be assigned from ({1, 2, 3}, "ramp").
    template <typename U, typename = std::enable_if_t<std::is_constructible_v<T, U&&> &&
                                                      !std::is_same_v<std::decay_t<U>, PhysicsField> &&
                                                      !std::is_same_v<std::decay_t<U>, T>>>
    PhysicsField& operator=(U&& v) {
        return *this = T(std::forward<U>(v));
    }
    operator const T&() const { return value_; }  // NOLINT(google-explicit-constructor)
    const T& value() const { return value_; }
    const T* operator->() const { return &value_; }

    // Lists and strings.
    template <typename V = T>
    auto size() const -> decltype(std::declval<const V&>().size()) {
        return value_.size();
    }
    template <typename V = T>
    auto empty() const -> decltype(std::declval<const V&>().empty()) {
        return value_.empty();
    }
    template <typename V = T>
    auto begin() const -> decltype(std::declval<const V&>().begin()) {
        return value_.begin();
    }
    template <typename V = T>
    auto end() const -> decltype(std::declval<const V&>().end()) {
        return value_.end();
    }
    template <typename V = T>
    auto data() const -> decltype(std::declval<const V&>().data()) {
        return value_.data();
    }
    template <typename I>
    decltype(auto) operator[](I i) const {
        return value_[i];
    }

    friend bool operator==(const PhysicsField& a, const T& b) { return a.value_ == b; }
    friend bool operator==(const PhysicsField& a, const PhysicsField& b) { return a.value_ == b.value_; }

private:
    T value_{};
};

// A point or size: x, y and z read as on a glm::vec3.
template <>
class PhysicsField<glm::vec3> {
public:
    using WatchedValue = glm::vec3;
    PhysicsField() = default;
    PhysicsField(const glm::vec3& v) : value_(v) {}  // NOLINT(google-explicit-constructor)
    PhysicsField(const PhysicsField& other) : value_(other.value_) {}
    PhysicsField& operator=(const PhysicsField& other) { return *this = other.value_; }
    PhysicsField& operator=(const glm::vec3& v) {
        if (!(value_ == v) || v != v) {
            value_ = v;
            physicsfield::noteWrite();
        }
        return *this;
    }
    PhysicsField& operator+=(const glm::vec3& d) { return *this = value_ + d; }
    PhysicsField& operator-=(const glm::vec3& d) { return *this = value_ - d; }
    PhysicsField& operator*=(float f) { return *this = value_ * f; }
    operator const glm::vec3&() const { return value_; }  // NOLINT(google-explicit-constructor)
    const glm::vec3& value() const { return value_; }
    float operator[](int i) const { return value_[i]; }

    friend bool operator==(const PhysicsField& a, const glm::vec3& b) { return a.value_ == b; }
    friend bool operator==(const PhysicsField& a, const PhysicsField& b) { return a.value_ == b.value_; }
    friend glm::vec3 operator*(const PhysicsField& a, const glm::vec3& b) { return a.value_ * b; }
    friend glm::vec3 operator*(const glm::vec3& a, const PhysicsField& b) { return a * b.value_; }
    friend glm::vec3 operator*(const PhysicsField& a, float f) { return a.value_ * f; }
    friend glm::vec3 operator*(float f, const PhysicsField& a) { return f * a.value_; }
    friend glm::vec3 operator/(const PhysicsField& a, float f) { return a.value_ / f; }
    friend glm::vec3 operator+(const PhysicsField& a, const glm::vec3& b) { return a.value_ + b; }
    friend glm::vec3 operator+(const glm::vec3& a, const PhysicsField& b) { return a + b.value_; }
    friend glm::vec3 operator-(const PhysicsField& a, const glm::vec3& b) { return a.value_ - b; }
    friend glm::vec3 operator-(const glm::vec3& a, const PhysicsField& b) { return a - b.value_; }

private:
    glm::vec3 value_{0.0f};

public:
    // Declared after the value they read.
    const float& x = value_.x;
    const float& y = value_.y;
    const float& z = value_.z;
};

}  // namespace engine

// Formatted as the value.
template <typename T>
struct fmt::formatter<engine::PhysicsField<T>> : fmt::formatter<T> {
    template <typename FormatContext>
    auto format(const engine::PhysicsField<T>& field, FormatContext& ctx) const {
        return fmt::formatter<T>::format(field.value(), ctx);
    }
};
