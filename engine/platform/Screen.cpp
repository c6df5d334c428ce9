/*
 * Holds one process-wide set of screen settings behind static calls. The setters check their
 * input, store it and move a counter on when the resolution or full-screen flag changes; a reader
 * compares changeCount() with the value it saw last. There is no locking, so calls must not race
 * one another.
 */
#include "engine/platform/Screen.h"

#include "engine/platform/Log.h"

#include <optional>

namespace engine {
namespace {

struct ScreenState {
    int nativeWidth = 1280;
    int nativeHeight = 720;
    // Set together with height, so a test of width alone tells whether the game has chosen a size.
    std::optional<int> width;  // unset: follow the native size
    std::optional<int> height;
    bool fullScreen = false;
    int sleepTimeout = SleepTimeout::SystemSetting;
    std::uint64_t changes = 0;
};

ScreenState& state() {
    static ScreenState s;
    return s;
}

bool validSize(int w, int h) { return w > 0 && h > 0 && w <= Screen::kMaxSize && h <= Screen::kMaxSize; }

}  // namespace

int Screen::width() { return state().width.value_or(state().nativeWidth); }
int Screen::height() { return state().height.value_or(state().nativeHeight); }

bool Screen::SetResolution(int w, int h, bool full) {
    if (!validSize(w, h)) {
        Log::errorf("screen: refused resolution {} x {} (each side must be 1 to {})", w, h, kMaxSize);
        return false;
    }
    auto& s = state();
    // Without the s.width test, asking for 1280 x 720 at start-up would look like no change and
    // the size would go on following the window. With it, the first such request is stored and
    // counted, and a repeat returns here.
    if (width() == w && height() == h && s.fullScreen == full && s.width) return true;
    s.width = w;
    s.height = h;
    s.fullScreen = full;
    ++s.changes;
    return true;
}

bool Screen::fullScreen() { return state().fullScreen; }

void Screen::setFullScreen(bool on) {
    auto& s = state();
    if (s.fullScreen == on) return;
    s.fullScreen = on;
    ++s.changes;
}

int Screen::sleepTimeout() { return state().sleepTimeout; }

bool Screen::setSleepTimeout(int value) {
    // One lower bound admits -2, -1 and everything from 0 up; -3 is refused and the old value
    // stays.
    if (value < SleepTimeout::SystemSetting) {
        Log::errorf("screen: refused sleep timeout {} (seconds >= 0, NeverSleep or SystemSetting)", value);
        return false;
    }
    state().sleepTimeout = value;
    return true;
}

int Screen::nativeWidth() { return state().nativeWidth; }
int Screen::nativeHeight() { return state().nativeHeight; }

bool Screen::setNative(int w, int h) {
    if (!validSize(w, h)) {
        Log::errorf("screen: refused native size {} x {} (each side must be 1 to {})", w, h, kMaxSize);
        return false;
    }
    auto& s = state();
    if (s.nativeWidth == w && s.nativeHeight == h) return true;
    s.nativeWidth = w;
    s.nativeHeight = h;
    // A resolution that follows the window changes with it.
    if (!s.width) ++s.changes;
    return true;
}

std::uint64_t Screen::changeCount() { return state().changes; }

void Screen::reset() {
    // The counter keeps counting so that a window never misses a change.
    const auto changes = state().changes + 1;
    // The fresh state has a count of 0, so the saved one is put back afterwards: 7 becomes 8, not
    // 0.
    state() = ScreenState{};
    state().changes = changes;
}

}  // namespace engine
