#pragma once
// Held on-screen buttons that drive the vehicle in use. The vehicle a player
// drives or flies is copied in when play starts (and replaced by rewards and
// take-offs), so the buttons can't name it in the scene file: they keep their
// held state here and hand it to the vehicle in use at once and on every
// frame. Letting go, the controls switching off, or another vehicle taking
// its place releases the one that had the buttons.
//
// A concrete set names its vehicle type, how to find the vehicle in use, and
// the on/off operations of each of its buttons, in the order of its indices.
#include <array>
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/Layer.h"

namespace game {

template <class Vehicle, std::size_t N>
class VehicleButtons : public Behaviour {
public:
    // The vehicle the buttons drive now, or null.
    Vehicle* target() const { return target_.get(); }

    void Update() override { apply(); }
    void OnDisable() override {
        held_.fill(false);
        release();
    }
    void OnDestroy() override { release(); }

protected:
    struct Control {
        void (Vehicle::*on)();
        void (Vehicle::*off)();
    };
    using Controls = std::array<Control, N>;

    // The vehicle in use now, or null; `current` is the one that had the
    // buttons last (may be null).
    virtual Vehicle* inUse(Vehicle* current) const = 0;
    virtual const Controls& controls() const = 0;

    void set(std::size_t button, bool on) {
        held_[button] = on;
        // Switched off, the buttons let go of everything (OnDisable); a
        // release that comes after that only clears its own state.
        if (isActiveAndEnabled()) apply();
    }

private:
    void apply() {
        Vehicle* vehicle = inUse(target_.get());
        if (vehicle != target_.get()) release();
        if (!vehicle) return;
        target_ = vehicle;
        const Controls& all = controls();
        for (std::size_t i = 0; i < N; ++i) (vehicle->*(held_[i] ? all[i].on : all[i].off))();
    }

    void release() {
        if (Vehicle* old = target_.get())
            for (const Control& c : controls()) (old->*c.off)();
        target_.reset();
    }

    std::array<bool, N> held_{};
    Handle<Vehicle> target_;
};

}  // namespace game
