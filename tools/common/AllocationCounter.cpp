/*
 * Replaces the global allocation operators with versions that add one to a shared counter and then
 * call malloc, with deletes that call free. A benchmark reads the counter before and after the
 * code it measures and takes the difference. The array forms pass to the single forms, so a
 * request counts once.
 */
#include "tools/common/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Constant-initialised, so it is ready for allocations made by static initialisers before main.
std::atomic<long> g_allocations{0};
}  // namespace

namespace bench {

long Allocations() {
    return g_allocations.load(std::memory_order_relaxed);
}

void CountAllocation() {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
}

#if defined(__SANITIZE_ADDRESS__)
bool CountsAllocations() {
    return false;
}
#else
bool CountsAllocations() {
    return true;
}
#endif

}  // namespace bench

// Under AddressSanitizer the sanitizer's operator new stays: libraries' allocations would
// otherwise reach a delete that is not theirs.
#if !defined(__SANITIZE_ADDRESS__)
void* operator new(std::size_t size) {
    bench::CountAllocation();
    // malloc(0) may return null, which would end up as bad_alloc here, so one byte is asked for
    // instead.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    bench::CountAllocation();
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return operator new(size, std::nothrow);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#endif
