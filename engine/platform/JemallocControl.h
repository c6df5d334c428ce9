#pragma once
// jemalloc's control call, present only when the executable links jemalloc
// (the game does; the test programs and sanitized builds keep the C
// library's allocator, and there it is null).
#include <cstddef>

extern "C" int mallctl(const char* name, void* oldp, std::size_t* oldlenp, void* newp, std::size_t newlen)
    __attribute__((weak));
