/*
 * Gives each object its own control block and a running id from 1.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
std::uint64_t nextId = 1;
}

Object::Object() : block_(std::make_shared<ControlBlock>()), id_(nextId++) { block_->object = this; }

Object::~Object() { block_->object = nullptr; }

}  // namespace engine
