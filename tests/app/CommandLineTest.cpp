// The command line: flags and values accepted, and every kind of bad input refused by name.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

// Values are taken both as the next argument and after "=", as --speed shows. --summary-every is
// accepted only because --headless is there too.
TEST(CommandLineTest, ReadsEveryFlag) {
    const auto o = ParseCommandLine({"--headless", "--seconds", "3600", "--speed=2.5", "--seed",
                                     "42", "--data-dir", "/tmp/x", "--dev", "--screenshot", "a.png",
                                     "--size", "720x1280", "--summary-every", "3600"});
    EXPECT_TRUE(o.headless);
    EXPECT_DOUBLE_EQ(*o.seconds, 3600);
    EXPECT_DOUBLE_EQ(o.speed, 2.5);
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_EQ(*o.dataDir, "/tmp/x");
    EXPECT_TRUE(o.dev);
    EXPECT_EQ(*o.screenshot, "a.png");
    EXPECT_EQ(o.width, 720);
    EXPECT_EQ(o.height, 1280);
    EXPECT_DOUBLE_EQ(*o.summaryEvery, 3600);
    EXPECT_FALSE(ParseCommandLine({}).headless);
}

struct BadCase {
    std::vector<std::string> args;
    // A piece of text the error must contain: the offending input, the limit it broke or the rule
    // it missed.
    std::string mentions;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print a failing case, so it
// must stay in the namespace of BadCase.
void PrintTo(const BadCase& c, std::ostream* os) {
    for (const auto& a : c.args) *os << "[" << a << "]";
}

class CommandLineRefuses : public ::testing::TestWithParam<BadCase> {};

TEST_P(CommandLineRefuses, WithATextNamingTheProblem) {
    try {
        // Only UsageError is caught; another exception type escapes and fails the test as well.
        ParseCommandLine(GetParam().args);
        FAIL() << "accepted";
    } catch (const UsageError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().mentions), std::string::npos) << e.what();
    }
}

// The speed cases pin both limits: 101 must name 100, and 1e-300 must name 0.01. Some rules depend
// on a second flag, so --summary-every is tried without --headless and then, with it, at zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRefuses,
    ::testing::Values(BadCase{{"--fast"}, "--fast"}, BadCase{{"--seconds"}, "needs a value"},
                      BadCase{{"--seconds", "ten"}, "ten"}, BadCase{{"--seconds", "-5"}, "-5"},
                      BadCase{{"--seconds", "0"}, "positive"}, BadCase{{"--speed", "inf"}, "inf"},
                      BadCase{{"--speed", "1e300"}, "1e300"}, BadCase{{"--speed", "101"}, "100"},
                      BadCase{{"--speed", "1e-300"}, "0.01"}, BadCase{{"--seed", "-1"}, "-1"},
                      BadCase{{"--seed", "1.5"}, "1.5"},
                      BadCase{{"--headless=yes"}, "takes no value"},
                      BadCase{{"--data-dir", ""}, "folder"}, BadCase{{"headless"}, "headless"},
                      BadCase{{"--size", "720"}, "WIDTHxHEIGHT"},
                      BadCase{{"--size", "100x800"}, "100x800"},
                      BadCase{{"--size", "450x800x2"}, "450x800x2"},
                      BadCase{{"--summary-every", "60"}, "needs --headless"},
                      BadCase{{"--headless", "--summary-every", "0"}, "positive"},
                      // Past 2262 the clock's ticks wrapped (a leave date in 1816).
                      BadCase{{"--start-date", "9999-12-31 23:59:59"}, "2000 to 2200"},
                      BadCase{{"--start-date", "2201-01-01 00:00:00"}, "2201-01-01"},
                      BadCase{{"--start-date", "1999-12-31 23:59:59"}, "2000 to 2200"}));

TEST(CommandLineTest, StartDatesInTheStatedRangeAreTaken) {
    // The first and last second of the range are both accepted; the table above refuses the
    // seconds just outside, at the end of 1999 and the start of 2201.
    for (const char* date : {"2000-01-01 00:00:00", "2200-12-31 23:59:59"}) {
        EXPECT_EQ(ParseCommandLine({"--start-date", date}).startDate, std::string(date));
    }
}

}  // namespace
