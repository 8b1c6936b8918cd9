/*
 * Recycles memory blocks through singly linked free lists, one per size class. Allocate pops the
 * newest block of the class or asks the heap, and Free pushes the block back. The thread functions
 * route both through a pool private to the calling thread, so no lock is taken.
 */
#include "engine/core/FreeListPool.h"

#include <new>

namespace engine {

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kPoolThreadBlocks = false;
#else
constexpr bool kPoolThreadBlocks = true;
#endif

// Never destroyed: a routine may end, or a component be freed, during static destruction.
FreeListPool& ThreadPool() {
    thread_local auto* pool = new FreeListPool();
    return *pool;
}

}  // namespace

FreeListPool::~FreeListPool() {
    for (FreeBlock*& head : lists_) {
        while (FreeBlock* block = head) {
            head = block->next;
            block->~FreeBlock();
            ::operator delete(block);
        }
    }
}

void* FreeListPool::Allocate(std::size_t size) {
    const std::size_t c = ClassOf(size);
    // 4096 bytes is class 64, the last one pooled; 4097 gives class 65 and goes to the heap.
    if (c >= kClasses) return ::operator new(size);
    FreeBlock*& head = lists_[c];
    if (FreeBlock* block = head) {
        head = block->next;
        block->~FreeBlock();
        return block;
    }
    // Whole grains, so a block serves every size of its class.
    const std::size_t bytes = (c == 0 ? 1 : c) * kGrain;
    // A request for 100 bytes is class 2 and gets 128; size 0 still gets one grain, enough to hold
    // the list link later.
    return ::operator new(bytes);
}

void FreeListPool::Free(void* block, std::size_t size) noexcept {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) {
        ::operator delete(block);
        return;
    }
    FreeBlock*& head = lists_[c];
    // The link is written into the freed block itself, so listing it needs no memory. The size
    // must match the one allocated, or the block would join the wrong list.
    head = new (block) FreeBlock{head};
}

std::size_t FreeListPool::freeBlocks() const {
    std::size_t n = 0;
    for (const FreeBlock* head : lists_) {
        for (const FreeBlock* b = head; b; b = b->next) ++n;
    }
    return n;
}

void* FreeListPool::ThreadAllocate(std::size_t size) {
    return kPoolThreadBlocks ? ThreadPool().Allocate(size) : ::operator new(size);
}

void FreeListPool::ThreadFree(void* block, std::size_t size) noexcept {
    if (kPoolThreadBlocks) {
        ThreadPool().Free(block, size);
    } else {
        ::operator delete(block);
    }
}

}  // namespace engine
