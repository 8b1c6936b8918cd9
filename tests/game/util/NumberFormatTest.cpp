// Tests of the numeric patterns and of reading the number culture from the device.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "game/util/NumberCulture.h"
#include "game/util/NumberFormat.h"

namespace {

// Formats numbers by pattern and derives the separators from locale names, first given directly
// and then read from the process environment. The pattern cases pass the culture in, so they do
// not depend on the machine they run on. The environment cases change variables of the whole
// process, so their fixture clears these first and restores them after each test.
TEST(NumberFormatTest, PatternCases) {
    const NumberCulture en = NumberCulture::EnUS();
    struct Case {
        double value;
        const char* pattern;
        const char* expected;
    };
    // Halves round away from zero, and a result that rounds to zero loses its minus sign. 1.005
    // gives 1.01 although the nearest double lies just below it, so rounding works on the decimal
    // digits. A colon only splits digits: 125 becomes "01:25", not two minutes and five seconds.
    const Case cases[] = {
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {-0.4, "0", "0"},
        {1.005, ".00", "1.01"},
        {0.5, ".00", ".50"},
        {1234.5, ".00", "1234.50"},
        {1234567, "#,#", "1,234,567"},
        {123, "###,###", "123"},
        {0, "#,#", "0"},
        {1234.5678, "#,#.##", "1,234.57"},
        {1234.5, "#,#.##", "1,234.5"},
        {1234.0, "#,#.#", "1,234"},
        {7, "000", "007"},
        {1234, "000", "1234"},
        {5, "00:00", "00:05"},
        {125, "00:00", "01:25"},
        {12345, "00:00", "123:45"},
        {1e20, "0", "100000000000000000000"},
        {0.000123, "#.####", ".0001"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat::Format(c.value, c.pattern, en), c.expected)
            << c.value << " with " << c.pattern;
    }
    // 999.995 rounds up at the third decimal, and the carry runs through every digit into a new
    // one: 1000.00.
    EXPECT_EQ(NumberFormat::FormatDigits(true, "999", "995", ".00", en), "-1000.00");
}

TEST(NumberFormatTest, RejectsPatternsItCannotPlace) {
    // Grouping together with a literal between digits is refused, as is the unknown letter below.
    EXPECT_THROW(NumberFormat::Format(1, "#,#:00", NumberCulture::EnUS()), std::invalid_argument);
    EXPECT_THROW(NumberFormat::Format(1, "0.0x", NumberCulture::EnUS()), std::invalid_argument);
}

TEST(NumberCultureTest, LocaleNamesMapToSeparators) {
    struct Case {
        const char* locale;
        const char* group;
        const char* decimal;
    };
    // The encoding after "." and the modifier after "@" do not matter, and "-" serves as well as
    // "_". An unknown or empty name falls back to comma and point.
    const Case cases[] = {
        {"C", ",", "."},
        {"POSIX", ",", "."},
        {"C.UTF-8", ",", "."},
        {"en_GB.UTF-8", ",", "."},
        {"de_DE.UTF-8", ".", ","},
        {"de_CH", "\u2019", "."},
        {"fr_FR@euro", "\u202F", ","},
        {"ru_RU.KOI8-R", "\u00A0", ","},
        {"es-MX", ",", "."},
        {"xx_YY", ",", "."},
        {"", ",", "."},
    };
    for (const Case& c : cases) {
        const NumberCulture culture = NumberCulture::FromLocaleName(c.locale);
        EXPECT_EQ(culture.groupSeparator, c.group) << c.locale;
        EXPECT_EQ(culture.decimalSeparator, c.decimal) << c.locale;
    }
    // The name is kept with a hyphen and without its encoding.
    EXPECT_EQ(NumberCulture::FromLocaleName("pt_BR.UTF-8").name, "pt-BR");
}

// Sets the locale variables for one test and puts the old values back afterwards.
class LocaleEnvironment : public ::testing::Test {
protected:
    // Listed from strongest to weakest; `saved` uses the same positions.
    static constexpr const char* kNames[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
    std::optional<std::string> saved[3];

    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            // The value is copied before the variable is removed, since the pointer from getenv
            // may not outlive that. An unset variable leaves its entry empty, which differs from
            // one set to "".
            if (const char* value = std::getenv(kNames[i])) saved[i] = value;
            unsetenv(kNames[i]);
        }
    }
    void TearDown() override {
        for (int i = 0; i < 3; ++i) {
            if (saved[i]) {
                setenv(kNames[i], saved[i]->c_str(), 1);
            } else {
                // A variable that was unset before has to be removed again, not set to an empty
                // string.
                unsetenv(kNames[i]);
            }
        }
    }
};

TEST_F(LocaleEnvironment, FirstSetVariableWins) {
    EXPECT_EQ(NumberCulture::FromEnvironment().name, "en-US");
    // From here each variable set outranks the ones before it, so the expected separators change
    // while the weaker settings stay in place.
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(NumberCulture::FromEnvironment().decimalSeparator, ",");
    setenv("LC_NUMERIC", "en_US.UTF-8", 1);
    EXPECT_EQ(NumberCulture::FromEnvironment().decimalSeparator, ".");
    setenv("LC_ALL", "", 1);  // empty counts as unset
    EXPECT_EQ(NumberCulture::FromEnvironment().decimalSeparator, ".");
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    EXPECT_EQ(NumberCulture::FromEnvironment().groupSeparator, "\u202F");
}

}  // namespace
