#pragma once
// Base of everything that lives in the world and can be referred to by a
// handle: game objects and their components.
#include <cstdint>
#include <memory>

namespace engine {

class Object;

// Shared by an object and every handle to it; cleared when the object is
// destroyed, so handles read empty from then on.
struct ControlBlock {
    Object* object = nullptr;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Made on the first handle to the object: most objects never get one.
    const std::shared_ptr<ControlBlock>& controlBlock() const;
    std::uint64_t instanceId() const { return id_; }
    // True once the object is gone (handles to it read empty).
    bool destroyed() const { return destroyed_; }

protected:
    void invalidate();
    friend class World;

private:
    mutable std::shared_ptr<ControlBlock> block_;
    std::uint64_t id_;
    bool destroyed_ = false;
};

}  // namespace engine
