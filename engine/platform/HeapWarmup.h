#pragma once
// Touches fresh heap pages on a thread of its own while the game starts, so
// that building the first scene's objects on the main thread doesn't stop at
// a page fault for every fresh page it writes (about a sixth of a first load
// of the play scene). The pages are taken in small blocks from the main
// thread's arena and given back to it, where its next allocations find them
// already in memory. Only with jemalloc, the allocator the game links;
// otherwise nothing happens.
#include <cstddef>

namespace engine {

// Starts warming `bytes` of the calling thread's heap; once per process.
void warmHeapAsync(std::size_t bytes);
// Waits for the warming thread (before the process ends).
void waitForHeapWarmup();

}  // namespace engine
