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

    const std::shared_ptr<ControlBlock>& controlBlock() const { return block_; }
    std::uint64_t instanceId() const { return id_; }
    // True once the object is gone (handles to it read empty).
    bool destroyed() const { return block_->object == nullptr; }

protected:
    void invalidate() { block_->object = nullptr; }
    friend class World;

private:
    std::shared_ptr<ControlBlock> block_;
    std::uint64_t id_;
};

}  // namespace engine
