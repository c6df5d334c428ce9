#pragma once
// Hands memory the game has freed back to the system, so pages a scene load
// parsed through don't stay resident. Works with whichever allocator the
// executable links: jemalloc (the game's own) or the C library's.

namespace engine {

void releaseFreedMemory();

}  // namespace engine
