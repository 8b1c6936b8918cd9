// Tests of the duration and date texts.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/util/TimeUtils.h"

namespace {

// Checks the texts made from durations and dates, and that date texts survive parsing and
// formatting unchanged. Durations run as a table through one loop, while malformed or impossible
// dates must be refused with an exception.
TEST(TimeUtilsTest, DurationTexts) {
    struct Case {
        double seconds;
        bool remainMS;
        const char* expected;
    };
    // Hours and days appear only once they are reached: 90061 is 86400 + 3600 + 60 + 1 and gives
    // four fields, while 20 gives two. With the flag set, the hours field stays even at zero.
    const Case cases[] = {
        {0, false, "00:00"},
        {20, false, "00:20"},
        {75, false, "01:15"},
        {3600, false, "01:00:00"},
        {3725, false, "01:02:05"},
        {90061, false, "01:01:01:01"},
        {86400, false, "01:00:00:00"},
        {59.4, false, "00:59"},
        // Rounded before the split, so no "00:60" on the way down from a minute.
        {59.6, false, "01:00"},
        {3599.7, false, "01:00:00"},
        {-3, false, "00:00"},
        {5, true, "00:00:05"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeUtils::GetTimeStrExact(c.seconds, c.remainMS), c.expected) << c.seconds;
    }
}

TEST(TimeUtilsTest, DateTextsRoundTrip) {
    const auto t = TimeUtils::GetDateTime("2024-03-05 14:07:09");
    EXPECT_EQ(TimeUtils::GetDateTimeStr(t), "2024-03-05 14:07:09");
    // 29 February exists in 2024 but not in 2023, which is among the refused texts below.
    EXPECT_EQ(TimeUtils::GetDateTimeStr(TimeUtils::GetDateTime("2024-02-29 00:00:00")),
              "2024-02-29 00:00:00");

    const std::string now = TimeUtils::GetDateTimeStr();
    // The texts are compared, not the times, because the text holds whole seconds only.
    EXPECT_EQ(TimeUtils::GetDateTimeStr(TimeUtils::GetDateTime(now)), now);

    for (const char* bad : {"2023-02-29 10:00:00", "2024-03-05T14:07:09", "2024-03-05 24:00:00",
                            "2024-3-5 1:2:3", "", "yesterday"}) {
        EXPECT_THROW(TimeUtils::GetDateTime(bad), std::invalid_argument) << bad;
    }
}

TEST(TimeUtilsTest, TimeSubIsAbsoluteInTicks) {
    const auto a = TimeUtils::GetDateTime("2024-12-31 23:59:59");
    const auto b = TimeUtils::GetDateTime("2025-01-01 00:00:01");
    // Two seconds make 20,000,000 ticks, so a tick is 100 nanoseconds. Swapping the arguments does
    // not change the sign.
    EXPECT_EQ(TimeUtils::GetTimeSub(a, b).count(), 20'000'000);
    EXPECT_EQ(TimeUtils::GetTimeSub(b, a).count(), 20'000'000);
}

}  // namespace
