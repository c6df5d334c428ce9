#pragma once
// What the GL renderer did in its last frame.
#include <cstdint>

namespace app {

struct GlFrameStats {
    int cameras = 0;
    int drawCalls = 0;
    std::int64_t triangles = 0;
    int items = 0;      // world renderers drawn, over all cameras
    int particles = 0;  // particle sprites drawn, over all cameras
    int uiTriangles = 0;
    bool offscreen = false;        // drawn at a lower (or other) resolution and scaled to the window
    double cpuMilliseconds = 0.0;  // CPU time spent in render(), GL calls included
};

}  // namespace app
