/*
 * Gives each object a running id and a control block, made on demand, that handles to it share.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
std::uint64_t nextId = 1;
}

Object::Object() : id_(nextId++) {}

Object::~Object() { invalidate(); }

const std::shared_ptr<ControlBlock>& Object::controlBlock() const {
    if (!block_) {
        block_ = std::make_shared<ControlBlock>();
        // A block first asked for after destruction stays empty, so late handles read null too.
        if (!destroyed_) block_->object = const_cast<Object*>(this);
    }
    return block_;
}

void Object::invalidate() {
    destroyed_ = true;
    if (block_) block_->object = nullptr;
}

}  // namespace engine
