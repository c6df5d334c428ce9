#pragma once
// The screen as the game sees it: the rendering resolution, full-screen flag
// and sleep setting the game asks for, and the size of the window it has.
// The window reads these and applies a new resolution when changeCount()
// moves on; headless runs just keep them.
#include <cstdint>

namespace engine {

struct SleepTimeout {
    static constexpr int NeverSleep = -1;     // keep the display awake while playing
    static constexpr int SystemSetting = -2;  // follow the desktop's own setting
};

class Screen {
public:
    static constexpr int kMaxSize = 16384;

    // Current rendering resolution. Follows the native size until the game
    // sets one with SetResolution.
    static int width();
    static int height();
    // Sizes must be 1..kMaxSize; anything else is refused with a log line and
    // changes nothing. Returns whether the request was taken.
    static bool SetResolution(int w, int h, bool fullScreen);

    static bool fullScreen();
    static void setFullScreen(bool on);

    // Seconds of idle before the display may sleep, or one of SleepTimeout.
    static int sleepTimeout();
    static bool setSleepTimeout(int value);

    // Window / display size, reported by the window (default 1280 x 720).
    static int nativeWidth();
    static int nativeHeight();
    static bool setNative(int w, int h);

    // Moves on each time the resolution or the full-screen flag changes.
    static std::uint64_t changeCount();

    // Back to start-up values (tests, a fresh headless session).
    static void reset();
};

}  // namespace engine
