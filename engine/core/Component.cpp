/*
 * Passes requests on to the owner's world: delayed calls go to the scheduler and sequences to the
 * routine runner, with the component itself as the key. Operations called by name are instead
 * looked up in type_ and run at once. Owner and type are filled in when a game object attaches the
 * component, so most of these calls are valid only after that.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }
std::string Component::typeName() const { return type_ ? type_->name : "Component"; }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // enabled_ is already changed when the world hears of it. A component with no owner yet, or
    // one already destroyed, only keeps the flag.
    if (owner_ && !destroyed()) owner_->world().setComponentEnabled(*this, on);
}

void Component::Invoke(std::string_view operation, float seconds) {
    World& w = world();
    // The scheduler is given an absolute due time: at world time 10, a delay of 2.5 is due at
    // 12.5.
    w.scheduler().invoke(*this, operation, w.time().time + seconds);
}

void Component::InvokeRepeating(std::string_view operation, float seconds, float interval) {
    World& w = world();
    w.scheduler().invoke(*this, operation, w.time().time + seconds, interval);
}

void Component::CancelInvoke(std::string_view operation) { world().scheduler().cancel(*this, operation); }
void Component::CancelInvoke() { world().scheduler().cancelAll(*this); }
bool Component::IsInvoking(std::string_view operation) const {
    return owner_ && owner_->world().scheduler().pending(*this, operation);
}
bool Component::IsInvoking() const { return owner_ && owner_->world().scheduler().pending(*this); }

CoroutineId Component::StartCoroutine(Coroutine routine, std::string_view name) {
    return world().routines().start(*this, std::move(routine), name);
}
void Component::StopCoroutine(CoroutineId id) { world().routines().stop(id); }
void Component::StopCoroutine(std::string_view name) { world().routines().stop(*this, name); }
void Component::StopAllCoroutines() {
    // The count lets a component with no live sequences return without touching its world.
    if (routineCount_ > 0) world().routines().stopAll(*this);
}

bool Component::callOperation(std::string_view operation) {
    const OpInfo* op = type_ ? type_->findOp(operation) : nullptr;
    if (!op) {
        Log::warningf("{}.{} couldn't be called: no such operation", typeName(), operation);
        return false;
    }
    if (op->arg != ArgKind::None) {
        Log::warningf("{}.{} couldn't be called: it takes {} argument", typeName(), operation, argKindName(op->arg));
        return false;
    }
    op->call(*this, OpArg{});
    return true;
}

bool Component::callOperation(std::string_view operation, std::string_view argument) {
    const OpInfo* op = type_ ? type_->findOp(operation) : nullptr;
    if (!op) {
        Log::warningf("{}.{} couldn't be called: no such operation", typeName(), operation);
        return false;
    }
    // Unneeded text is dropped and the call still made, whereas the overload without text refuses
    // an operation that needs some.
    if (op->arg == ArgKind::None) {
        op->call(*this, OpArg{});
        return true;
    }
    std::string error;
    auto arg = parseOpArg(op->arg, argument, error);
    if (!arg) {
        Log::warningf("{}.{} couldn't be called: {}", typeName(), operation, error);
        return false;
    }
    op->call(*this, *arg);
    return true;
}

}  // namespace engine
