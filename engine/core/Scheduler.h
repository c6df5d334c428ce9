#pragma once
// Delayed calls: a component's registered operation, called by name after a
// number of scaled seconds. They run whether or not the component is enabled
// or its object active, and are dropped when the component is destroyed.
#include "engine/core/Handle.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

class Scheduler {
public:
    void invoke(Component& owner, std::string_view operation, double due, double interval = -1.0);
    void cancel(const Component& owner, std::string_view operation);
    void cancelAll(const Component& owner);
    bool pending(const Component& owner, std::string_view operation) const;
    bool pending(const Component& owner) const;
    // Calls everything due at `now`; calls scheduled while this runs wait for
    // the next frame.
    void runDue(double now);
    std::size_t size() const { return heap_.size() + deferred_.size(); }

private:
    struct Entry {
        double due;
        std::uint64_t seq;
        const Component* ownerKey;
        Handle<Component> owner;
        std::string operation;
        double interval;
        bool cancelled;
    };
    static bool later(const Entry& a, const Entry& b) { return a.due > b.due || (a.due == b.due && a.seq > b.seq); }
    std::vector<Entry> heap_;
    std::vector<Entry> deferred_;
    std::uint64_t nextSeq_ = 0;
};

}  // namespace engine
