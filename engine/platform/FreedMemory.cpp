#include "engine/platform/FreedMemory.h"
#include "engine/platform/JemallocControl.h"

#include <cstddef>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void releaseFreedMemory() {
    if (mallctl) {
        // "arena.4096.purge": every arena (MALLCTL_ARENAS_ALL) returns its unused dirty pages.
        mallctl("arena.4096.purge", nullptr, nullptr, nullptr, 0);
        return;
    }
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine
