#include "engine/platform/FreedMemory.h"

#include <cstddef>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// jemalloc's control call, present only when the executable links it (the
// game does; sanitized builds and the test programs keep the C library's).
extern "C" int mallctl(const char* name, void* oldp, std::size_t* oldlenp, void* newp, std::size_t newlen)
    __attribute__((weak));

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
