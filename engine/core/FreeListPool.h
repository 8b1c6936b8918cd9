// Memory blocks kept by size class on free lists once freed, for objects that are made and
// destroyed all the time (routine frames, components): after the first few frames a steady
// frame loop takes its blocks from the lists instead of the heap.
#pragma once

#include <array>
#include <cstddef>

namespace engine {

class FreeListPool {
public:
    // Sizes are rounded up to whole grains; blocks past kLargest come from the heap and go back
    // to it.
    static constexpr std::size_t kGrain = 64;
    static constexpr std::size_t kLargest = 4096;

    FreeListPool() = default;
    // Returns the blocks on the lists to the heap.
    ~FreeListPool();
    FreeListPool(const FreeListPool&) = delete;
    FreeListPool& operator=(const FreeListPool&) = delete;

    // A block of at least `size` bytes: the last freed one of its size class, if any. Blocks
    // are aligned as ::operator new aligns them, so types aligned beyond that stay off the pool.
    void* Allocate(std::size_t size);
    // Takes back a block that Allocate gave for the same `size`.
    void Free(void* block, std::size_t size) noexcept;
    // Blocks waiting on the lists.
    std::size_t freeBlocks() const;

    // The calling thread's pool, for the engine's frame-to-frame objects. The sanitizer builds
    // use the heap directly, so that every block is still checked.
    static void* ThreadAllocate(std::size_t size);
    static void ThreadFree(void* block, std::size_t size) noexcept;

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static constexpr std::size_t kClasses = kLargest / kGrain + 1;
    static std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

    std::array<FreeBlock*, kClasses> lists_{};
};

// A standard allocator over the thread's pool, for the small shared blocks made with each
// scene object (std::allocate_shared).
template <class T>
struct FreeListAllocator {
    using value_type = T;
    FreeListAllocator() = default;
    template <class U>
    FreeListAllocator(const FreeListAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        return static_cast<T*>(FreeListPool::ThreadAllocate(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { FreeListPool::ThreadFree(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const FreeListAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine
