#include "engine/platform/HeapWarmup.h"
#include "engine/platform/JemallocControl.h"

#include <cstdlib>
#include <thread>
#include <vector>

namespace engine {

namespace {

// Small enough that jemalloc carves the slabs of small objects out of them
// once they are free (it leaves free runs far larger than a slab alone).
constexpr std::size_t kBlock = 32u << 10;
constexpr std::size_t kPage = 4096;

std::thread& warmer() {
    static std::thread t;
    return t;
}

void warm(unsigned arena, std::size_t bytes) {
    // Into the starting thread's arena, past this thread's own cache.
    if (mallctl("thread.arena", nullptr, nullptr, &arena, sizeof arena) != 0) return;
    bool cache = false;
    mallctl("thread.tcache.enabled", nullptr, nullptr, &cache, sizeof cache);
    std::vector<char*> blocks;
    blocks.reserve(bytes / kBlock + 1);
    for (std::size_t done = 0; done < bytes; done += kBlock) {
        auto* p = static_cast<char*>(std::malloc(kBlock));
        if (!p) break;
        for (std::size_t i = 0; i < kBlock; i += kPage) static_cast<volatile char*>(p)[i] = 0;
        blocks.push_back(p);
    }
    for (char* p : blocks) std::free(p);
}

}  // namespace

void warmHeapAsync(std::size_t bytes) {
    if (!mallctl || warmer().joinable()) return;
    unsigned arena = 0;
    std::size_t size = sizeof arena;
    if (mallctl("thread.arena", &arena, &size, nullptr, 0) != 0) return;
    warmer() = std::thread(warm, arena, bytes);
}

void waitForHeapWarmup() {
    if (warmer().joinable()) warmer().join();
}

}  // namespace engine
