// The inline vector keeps each element's lifetime exact and refuses what does not fit.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/InlineVector.h"

namespace {

// Counts the live copies, so a leaked or doubly destroyed element shows.
struct Tracked {
    // Each constructor adds one and the destructor takes one off, so the count is right only if
    // every construction is matched by one destruction.
    static inline int live = 0;
    std::string name;
    explicit Tracked(std::string n) : name(std::move(n)) { ++live; }
    Tracked(const Tracked& other) : name(other.name) { ++live; }
    // A moved-from object still has to be destroyed, so moving adds to the count without lowering
    // it for the source.
    Tracked(Tracked&& other) noexcept : name(std::move(other.name)) { ++live; }
    // Assignment neither begins nor ends a lifetime, so the count stays as it is.
    Tracked& operator=(const Tracked&) = default;
    ~Tracked() { --live; }
};

using Three = engine::InlineVector<Tracked, 3>;

TEST(InlineVectorTest, ElementsLiveExactlyAsLongAsTheirVector) {
    Tracked::live = 0;
    {
        Three a;
        a.emplace_back("x");
        a.emplace_back("y");
        Three copy = a;
        Three moved = std::move(copy);
        EXPECT_EQ(Tracked::live, 6);  // a, copy's moved-from pair, moved
        a.pop_back();
        EXPECT_EQ(Tracked::live, 5);
        // Assigning a shorter vector must destroy the surplus element: moved goes from 2 to 1,
        // leaving 1 + 2 + 1 = 4 alive. Clearing a then gives the 3 expected below.
        moved = a;
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(moved[0].name, "x");
        a.clear();
        EXPECT_TRUE(a.empty());
        EXPECT_EQ(Tracked::live, 3);
    }
    EXPECT_EQ(Tracked::live, 0);
}

TEST(InlineVectorTest, RefusesWhatDoesNotFitAndKeepsWhatItHas) {
    Tracked::live = 0;
    {
        Three v;
        for (const char* n : {"a", "b", "c"}) v.emplace_back(n);
        // The refused element must not stay counted, and the three already held must survive the
        // throw.
        EXPECT_THROW(v.emplace_back("d"), std::length_error);
        ASSERT_EQ(v.size(), 3u);
        EXPECT_EQ(v.back().name, "c");
        // Index 3 is one past the last element.
        EXPECT_THROW(v.at(3), std::out_of_range);
        EXPECT_EQ(Tracked::live, 3);
    }
    EXPECT_EQ(Tracked::live, 0);
    using Ints = engine::InlineVector<int, 2>;
    EXPECT_THROW((Ints{1, 2, 3}), std::length_error);
    Ints empty;
    EXPECT_THROW(empty.pop_back(), std::out_of_range);
    EXPECT_EQ((Ints{4, 5}), (Ints{4, 5}));
    // Equal leading elements are not enough; the lengths must match too.
    EXPECT_FALSE((Ints{4, 5}) == (Ints{4}));
}

}  // namespace
