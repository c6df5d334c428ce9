/*
 * Holds delayed calls in a binary heap, earliest due first and, for equal times, first scheduled
 * first. Cancelling just marks entries; runDue discards them once they reach the front. Entries
 * made during a runDue pass may sit for a while in a second list, so cancelling and querying
 * search both.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Component.h"

#include <algorithm>

namespace engine {

namespace {
// Frame times add up in floating point; a call due "now" must not slip a frame.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void Scheduler::invoke(Component& owner, std::string_view operation, double due, double interval) {
    heap_.push_back(Entry{due, nextSeq_++, &owner, Handle<Component>(&owner), std::string(operation), interval, false});
    std::push_heap(heap_.begin(), heap_.end(), later);
}

void Scheduler::cancel(const Component& owner, std::string_view operation) {
    for (auto* list : {&heap_, &deferred_})
        for (auto& e : *list)
            if (e.ownerKey == &owner && e.operation == operation) e.cancelled = true;
}

void Scheduler::cancelAll(const Component& owner) {
    for (auto* list : {&heap_, &deferred_})
        for (auto& e : *list)
            if (e.ownerKey == &owner) e.cancelled = true;
}

bool Scheduler::pending(const Component& owner, std::string_view operation) const {
    auto match = [&](const Entry& e) {
        return !e.cancelled && e.ownerKey == &owner && e.operation == operation && e.owner;
    };
    return std::any_of(heap_.begin(), heap_.end(), match) || std::any_of(deferred_.begin(), deferred_.end(), match);
}

bool Scheduler::pending(const Component& owner) const {
    auto match = [&](const Entry& e) { return !e.cancelled && e.ownerKey == &owner && e.owner; };
    return std::any_of(heap_.begin(), heap_.end(), match) || std::any_of(deferred_.begin(), deferred_.end(), match);
}

// Entries numbered from firstLate on were made during this pass. They are parked instead of
// called, so a call that reschedules itself for now can't loop forever.
void Scheduler::runDue(double now) {
    const std::uint64_t firstLate = nextSeq_;
    while (!heap_.empty() && heap_.front().due <= now + kTimeEpsilon) {
        std::pop_heap(heap_.begin(), heap_.end(), later);
        Entry e = std::move(heap_.back());
        heap_.pop_back();
        if (e.seq >= firstLate) {
            deferred_.push_back(std::move(e));
            continue;
        }
        if (e.cancelled) continue;
        Component* owner = e.owner.get();
        if (!owner) continue;
        // The next due time counts from the last one, not from now, so repeats don't drift: due
        // 1.0, interval 0.5, run at 1.03, gives 1.5.
        if (e.interval >= 0.0) {
            // Queued before the call, so the call can cancel its own repeat.
            invoke(*owner, e.operation, e.due + std::max(e.interval, 1e-4), e.interval);
        }
        owner->callOperation(e.operation);
    }
    // Parked entries keep their numbers, which lie below the next pass's firstLate, so they can
    // run then.
    for (auto& e : deferred_) {
        heap_.push_back(std::move(e));
        std::push_heap(heap_.begin(), heap_.end(), later);
    }
    deferred_.clear();
}

}  // namespace engine
