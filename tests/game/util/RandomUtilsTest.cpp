// Tests of the shared random source and the random picks.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/util/RandomUtils.h"

namespace {

// Checks a seedable random source shared by all callers and the picks built on top of it. Each
// test seeds the source before it draws, so a failure comes back with the same numbers on the next
// run. Results that still depend on the draw are checked by bounds, by a tolerance or over many
// repeats, and the rest are set up so that only one answer is possible. Both enumerations end in
// Count, which marks the number of values and must never be drawn itself.
enum class Colour { Red, Green, Blue, Count };
enum class Lonely { Only, Count };

// Interleaves integer, float and sign draws, so two equal lists show that all three repeat after
// reseeding. An int and a float both convert to double without loss, which makes exact comparison
// valid.
std::vector<double> MixedDraws() {
    std::vector<double> out;
    for (int i = 0; i < 20; ++i) {
        out.push_back(RandomUtils::Range(0, 1000));
        out.push_back(RandomUtils::Range(-5.0f, 5.0f));
        out.push_back(RandomUtils::GetRandomSign());
    }
    return out;
}

TEST(RandomUtilsTest, SeedingRepeatsTheSequence) {
    RandomUtils::Seed(42);
    EXPECT_EQ(RandomUtils::CurrentSeed(), 42u);
    const auto first = MixedDraws();
    RandomUtils::Seed(42);
    EXPECT_EQ(MixedDraws(), first);
    RandomUtils::Seed(43);
    EXPECT_NE(MixedDraws(), first);
}

TEST(RandomUtilsTest, RangesKeepTheirBounds) {
    RandomUtils::Seed(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(RandomUtils::Range(-2, 3));
    // The upper bound is excluded for integers: 3 never appears. With 2000 draws over five values,
    // missing one by chance is practically impossible.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(RandomUtils::Range(7, 7), 7);
    // An empty or reversed range yields its lower bound instead of failing.
    EXPECT_EQ(RandomUtils::Range(7, 3), 7);
    // The widest range must not overflow.
    const int wide = RandomUtils::Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
    for (int i = 0; i < 2000; ++i) {
        const float f = RandomUtils::Range(2.0f, 3.0f);
        ASSERT_GE(f, 2.0f);
        // The float range may reach its upper bound, unlike the integer one.
        ASSERT_LE(f, 3.0f);
    }
}

TEST(RandomUtilsTest, WeightedPickFollowsThePercentages) {
    RandomUtils::Seed(7);
    const std::vector<std::pair<std::string, float>> weights = {{"rare", 10}, {"common", 90}};
    std::map<std::string, int> counts;
    for (int i = 0; i < 10000; ++i) ++counts[RandomUtils::GetRand(weights)];
    // The expected count is 10000 * 10 / 100 = 1000 with a standard deviation of 30, so the
    // tolerance of 150 is five deviations wide.
    EXPECT_NEAR(counts["rare"], 1000, 150);
    EXPECT_NEAR(counts["common"], 9000, 150);

    const std::vector<std::pair<std::string, float>> none = {{"a", 0}, {"b", 0}};
    EXPECT_THROW(RandomUtils::GetRand(none), std::runtime_error);
}

TEST(RandomUtilsTest, UniformPicksAndTheirFailures) {
    RandomUtils::Seed(3);
    const std::vector<int> empty;
    EXPECT_THROW(RandomUtils::GetRand(empty), std::invalid_argument);

    const std::vector<int> list = {1, 2, 2, 3};
    // The 2 stands in the list twice, so the exclusion has to work by value and not by position.
    for (int i = 0; i < 200; ++i) ASSERT_NE(RandomUtils::GetRandExcept(list, 2), 2);
    try {
        RandomUtils::GetRandExcept(std::vector<int>{5}, 5);
        FAIL() << "a one-element list was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Cant get random from list which size = 0!");
    }
    // Nothing but the excluded value: drawing again could never end.
    EXPECT_THROW(RandomUtils::GetRandExcept(std::vector<int>{4, 4, 4}, 4), std::invalid_argument);
}

TEST(RandomUtilsTest, EnumerationPicks) {
    RandomUtils::Seed(5);
    std::set<Colour> seen;
    for (int i = 0; i < 200; ++i) seen.insert(RandomUtils::GetRandomEnum<Colour>());
    EXPECT_EQ(seen.size(), 3u);
    for (int i = 0; i < 200; ++i) {
        // With red and blue excluded only green is left, so the result is certain whatever is
        // drawn.
        ASSERT_EQ(RandomUtils::GetRandEnum<Colour>({Colour::Red, Colour::Blue}), Colour::Green);
        ASSERT_NE(RandomUtils::GetRandEnum<Colour>(Colour::Red), Colour::Red);
    }
    try {
        RandomUtils::GetRandEnum<Lonely>(Lonely::Only);
        FAIL() << "a one-value enumeration was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Can't random from null enum!");
    }
    EXPECT_THROW(RandomUtils::GetRandEnum<Colour>({Colour::Red, Colour::Green, Colour::Blue}),
                 std::invalid_argument);

    auto picked = RandomUtils::GetRandEnums<Colour>(5, {Colour::Green});
    std::sort(picked.begin(), picked.end());
    // Five values are asked for but only two remain without green, so the result is capped at two,
    // with no repeats. It is sorted first because the order is random.
    EXPECT_EQ(picked, (std::vector<Colour>{Colour::Red, Colour::Blue}));
    // A count of zero still returns one value.
    EXPECT_EQ(RandomUtils::GetRandEnums<Colour>(0, {}).size(), 1u);
}

TEST(RandomUtilsTest, RandomForeachVisitsEachOnceUntilTrue) {
    RandomUtils::Seed(11);
    const std::vector<int> list = {1, 2, 3, 4, 5};
    std::vector<int> visited;
    RandomUtils::RandomForeach<int>(list, [&](const int& v) {
        visited.push_back(v);
        return false;
    });
    std::vector<int> sorted = visited;
    std::sort(sorted.begin(), sorted.end());
    // Equality after sorting shows that no element was skipped or visited twice.
    EXPECT_EQ(sorted, list);

    int calls = 0;
    RandomUtils::RandomForeach<int>(list, [&](const int& v) { return ++calls == 2; });
    EXPECT_EQ(calls, 2);
}

TEST(RandomUtilsTest, PointsStayOnTheLineAndInTheCircle) {
    RandomUtils::Seed(13);
    const glm::vec3 centre(1, 2, 3);
    for (int i = 0; i < 500; ++i) {
        const glm::vec3 p = RandomUtils::GetRandomVector3InCircle(centre, 2.0f);
        ASSERT_FLOAT_EQ(p.y, 2.0f);
        ASSERT_LE(glm::distance(p, centre), 2.0f + 1e-5f);
        const glm::vec3 q = RandomUtils::GetRandomVector3InLine({0, 0, 0}, {2, 4, 6});
        // The line runs from the origin to (2, 4, 6), so x = 0.5 must come with y = 1 and z = 1.5.
        ASSERT_NEAR(q.y, 2 * q.x, 1e-5f);
        ASSERT_NEAR(q.z, 3 * q.x, 1e-5f);
        ASSERT_TRUE(q.x >= 0 && q.x <= 2);
    }
}

}  // namespace
