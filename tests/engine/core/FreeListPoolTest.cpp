// The free lists hand a freed block out again only for its own size class.
#include <gtest/gtest.h>

#include "engine/core/FreeListPool.h"

namespace {

using engine::FreeListPool;

TEST(FreeListPoolTest, AFreedBlockServesItsSizeClassOnly) {
    FreeListPool pool;
    void* small = pool.Allocate(100);  // 65 to 128 bytes
    pool.Free(small, 100);
    EXPECT_EQ(pool.freeBlocks(), 1u);
    void* other = pool.Allocate(40);  // another class: a new block
    EXPECT_NE(other, small);
    void* again = pool.Allocate(128);
    EXPECT_EQ(again, small);
    EXPECT_EQ(pool.freeBlocks(), 0u);
    void* next = pool.Allocate(100);  // the list is empty again
    EXPECT_NE(next, small);
    // Blocks on the lists go back to the heap with the pool (the leak checker sees them).
    for (void* p : {other, again, next}) pool.Free(p, 100);
    EXPECT_EQ(pool.freeBlocks(), 3u);
}

TEST(FreeListPoolTest, BlocksPastTheLargestClassGoStraightBackToTheHeap) {
    FreeListPool pool;
    void* big = pool.Allocate(FreeListPool::kLargest + 1);
    pool.Free(big, FreeListPool::kLargest + 1);
    EXPECT_EQ(pool.freeBlocks(), 0u);
    void* largest = pool.Allocate(FreeListPool::kLargest);
    pool.Free(largest, FreeListPool::kLargest);
    EXPECT_EQ(pool.freeBlocks(), 1u);
    void* zero = pool.Allocate(0);
    pool.Free(zero, 0);
    EXPECT_EQ(pool.Allocate(0), zero);
    pool.Free(zero, 0);
}

}  // namespace
