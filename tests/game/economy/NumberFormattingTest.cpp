// Tests of the amount formatters, the short-scale formatter and the big-integer helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

#include "game/economy/NumberUtils.h"
#include "game/economy/ShortScaleString.h"
#include "game/economy/StringUtils.h"
#include "game/util/NumberCulture.h"

namespace {

// Pins the exact text and rounding of the amount formatters, then the text checks and the
// big-integer arithmetic. The formatters take their separators from a process-wide culture, so the
// fixture sets en-US before a test and restores it afterwards. The overloads differ in suffix
// case, in the size where shortening starts and in rounding, so the same amount can give different
// text depending on its C++ type. The arithmetic tests cover truncation and the limits of single
// precision.
class NumberFormatting : public ::testing::Test {
protected:
    void SetUp() override { NumberCulture::SetCurrent(NumberCulture::EnUS()); }
    void TearDown() override { NumberCulture::SetCurrent(NumberCulture::EnUS()); }
};

// One table row. The call is held as a function so that the loop can run it, and the label names
// the row when it fails.
struct Example {
    const char* operation;
    std::function<std::string()> run;
    std::string expected;
};

BigInteger Big(const char* decimal) {
    return BigInteger(decimal);
}

TEST_F(NumberFormatting, WorkedExamples) {
    using S = StringUtils;
    using SS = ShortScaleString;
    // The double path picks its suffix before it rounds, so 999.5 becomes "1000" and 999999
    // becomes "1000.00K" without moving up a unit. The int64 path groups digits below a million
    // and from there cuts the decimals, so 1999999 is "1.99M". parseDouble rounds down, which
    // takes -1.25 thousand to "-1.3 K", while parseInt drops the decimals towards zero, ignores
    // the precision and gives "-999 K" for -999999.
    const std::vector<Example> examples = {
        {"double 0", [] { return S::GetNumStr(0.0); }, "0"},
        {"double 999.4", [] { return S::GetNumStr(999.4); }, "999"},
        {"double 999.5", [] { return S::GetNumStr(999.5); }, "1000"},
        {"double -5000", [] { return S::GetNumStr(-5000.0); }, "-5000"},
        {"double 1000", [] { return S::GetNumStr(1000.0); }, "1.00K"},
        {"double 1234", [] { return S::GetNumStr(1234.0); }, "1.23K"},
        {"double 1235", [] { return S::GetNumStr(1235.0); }, "1.24K"},
        {"double 999999", [] { return S::GetNumStr(999999.0); }, "1000.00K"},
        {"double 1234567", [] { return S::GetNumStr(1234567.0); }, "1.23m"},
        {"double 3.5e12", [] { return S::GetNumStr(3.5e12); }, "3.50t"},
        {"double 1e15", [] { return S::GetNumStr(1e15); }, "1.00aa"},
        {"double 2.5e45", [] { return S::GetNumStr(2.5e45); }, "2.50ak"},
        {"int64 7", [] { return S::GetNumStr(std::int64_t{7}); }, "7"},
        {"int64 1234", [] { return S::GetNumStr(std::int64_t{1234}); }, "1,234"},
        {"int64 999999", [] { return S::GetNumStr(std::int64_t{999999}); }, "999,999"},
        {"int64 -1234", [] { return S::GetNumStr(std::int64_t{-1234}); }, "-1,234"},
        {"int64 1000000", [] { return S::GetNumStr(std::int64_t{1000000}); }, "1.00M"},
        {"int64 1234567", [] { return S::GetNumStr(std::int64_t{1234567}); }, "1.23M"},
        {"int64 1999999", [] { return S::GetNumStr(std::int64_t{1999999}); }, "1.99M"},
        {"int64 12345678901", [] { return S::GetNumStr(std::int64_t{12345678901}); }, "12.34B"},
        {"int64 1e18", [] { return S::GetNumStr(std::int64_t{1000000000000000000}); }, "1.00Q"},
        {"parseDouble symbols", [] { return SS::parseDouble(1234567, 1, 1000, true); }, "1.2 M"},
        {"parseDouble names", [] { return SS::parseDouble(1234567, 1, 1000, false); },
         "1.2 million"},
        {"parseDouble negative", [] { return SS::parseDouble(-1250, 1, 1000, true); }, "-1.3 K"},
        {"parseDouble precision 0", [] { return SS::parseDouble(2500000, 0, 1000, false); },
         "2 million"},
        {"parseDouble below start", [] { return SS::parseDouble(5000, 1, 10000, true); }, "5,000"},
        {"parseDouble past the table", [] { return SS::parseDouble(1e36, 1, 1000, true); },
         "1,000 D"},
        {"parseInt symbols", [] { return SS::parseInt(1234567, 1, 1000, true); }, "1 M"},
        {"parseInt names", [] { return SS::parseInt(2500, 2, 1000, false); }, "2 thousand"},
        {"parseInt negative", [] { return SS::parseInt(-999999, 0, 1000, true); }, "-999 K"},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every wrong row.
    for (const Example& example : examples) {
        EXPECT_EQ(example.run(), example.expected) << example.operation;
    }
}

TEST_F(NumberFormatting, DoubleAndIntegerFormattersRoundDifferently) {
    EXPECT_EQ(StringUtils::GetNumStr(999.0), "999");
    EXPECT_EQ(StringUtils::GetNumStr(1e6), "1.00m");
    // At two decimals 1.235 million is rounded up as a double and cut as an integer. The suffix
    // shows the path too: a small m for doubles, a capital M for int64.
    EXPECT_EQ(StringUtils::GetNumStr(1235000.0), "1.24m");
    EXPECT_EQ(StringUtils::GetNumStr(std::int64_t{1235000}), "1.23M");
    EXPECT_EQ(StringUtils::GetNumStr(5000.0), "5.00K");
    EXPECT_EQ(StringUtils::GetNumStr(std::int64_t{5000}), "5,000");
    // Negative doubles of any size stay in full.
    EXPECT_EQ(StringUtils::GetNumStr(-1234567.0), "-1234567");
}

TEST_F(NumberFormatting, OtherOverloadsFollowTheirPaths) {
    // The unsigned overload shares the small suffix of the double path, so changing an amount from
    // signed to unsigned changes its text.
    EXPECT_EQ(StringUtils::GetNumStr(std::uint64_t{1234567}), "1.23m");
    EXPECT_EQ(StringUtils::GetNumStr(std::uint64_t{999}), "999");
    EXPECT_EQ(StringUtils::GetNumStr(1234), "1,234");  // plain int: the signed path
    // The float overload rounds halves to even before the integer path.
    EXPECT_EQ(StringUtils::GetNumStr(2.5f), "2");
    // Together with 2.5 giving 2, this tells half-to-even from half-up, which would give 3 and 4.
    EXPECT_EQ(StringUtils::GetNumStr(3.5f), "4");
    EXPECT_EQ(StringUtils::GetNumStr(1234567.0f), "1.23M");
    // 3e9 would fit a 64-bit integer but is beyond the 32-bit maximum of 2147483647, so the float
    // overload has a narrower range than the int64 one. Not-a-number ends in the same exception.
    EXPECT_THROW(StringUtils::GetNumStr(3e9f), std::overflow_error);
    EXPECT_THROW(StringUtils::GetNumStr(std::numeric_limits<float>::quiet_NaN()),
                 std::overflow_error);
}

TEST_F(NumberFormatting, SuffixTablesReachTheirEnds) {
    // Each unit is worth a thousand of the one before. "aa" stands at index 5 for 1e15, so "az" is
    // at 5 + 25 = 30 and "bz" at 56, which is 10^(3 * 56) = 1e168.
    EXPECT_EQ(StringUtils::units[30], "az");
    EXPECT_EQ(StringUtils::units[56], "bz");
    EXPECT_EQ(StringUtils::GetNumStr(1.5e168), "1.50bz");
    // Past the last unit the suffix stays and the number grows: 1.5e171 is 1500 times 1e168.
    EXPECT_EQ(StringUtils::GetNumStr(1.5e171), "1500.00bz");
    // The big-integer overload runs out much earlier, with "c" at 10^66. 10^72 is therefore
    // written as a million of that unit.
    EXPECT_EQ(StringUtils::GetNumStr(Big("1") * boost::multiprecision::pow(BigInteger(10), 66)),
              "1.00c");
    EXPECT_EQ(StringUtils::GetNumStr(boost::multiprecision::pow(BigInteger(10), 72)),
              "1000000.00c");
    // Index n of this table names 10^(3n + 3), so index 100 is 10^303. A double still reaches
    // that, as its largest value is about 1.8e308.
    EXPECT_EQ(ShortScaleString::ShortScaleReference[100], "centillion");
    EXPECT_EQ(ShortScaleString::parseDouble(3e303, 0, 1000, false), "3 centillion");
    // The smallest int64 has no positive counterpart in its own type, so a plain negation would
    // overflow. Its value is about -9.22e18, and cutting towards zero gives -9 where rounding down
    // would give -10.
    EXPECT_EQ(ShortScaleString::parseLong(std::numeric_limits<std::int64_t>::min(), 1, 1000, true),
              "-9 Q");
}

TEST_F(NumberFormatting, ShortScaleSmallValues) {
    EXPECT_EQ(ShortScaleString::parseDouble(0, 1, 1000, true), "0");
    // Below the starting value no unit is added, but the value is still rounded down at the given
    // precision: 12.37 falls to 12.3 and -12.31 falls to -12.4.
    EXPECT_EQ(ShortScaleString::parseDouble(12.37, 1, 1000, true), "12.3");
    EXPECT_EQ(ShortScaleString::parseDouble(-12.31, 1, 1000, true), "-12.4");
    EXPECT_EQ(ShortScaleString::parseDouble(999.99, 1, 1000, true), "999.9");
    EXPECT_EQ(ShortScaleString::parseFloat(1234567.0f, 2, 1000, true), "1.23 M");
    EXPECT_EQ(ShortScaleString::parseInt(0, 1, 1000, true), "0");
    EXPECT_EQ(ShortScaleString::parseInt(4321, 1, 10000, false), "4,321");
    // Not a number has no unit to reach; it is written as it stands.
    EXPECT_EQ(ShortScaleString::parseDouble(std::nan(""), 1, 1000, true), "NaN");
    EXPECT_EQ(ShortScaleString::parseFloat(std::nanf(""), 1, 1000, false), "NaN");
}

TEST_F(NumberFormatting, SeparatorsComeFromTheCulture) {
    // This locale swaps the two separators of en-US: a comma before decimals and a point between
    // groups. TearDown puts en-US back even when a check here fails.
    NumberCulture::SetCurrent(NumberCulture::FromLocaleName("de_DE.UTF-8"));
    EXPECT_EQ(StringUtils::GetNumStr(1234.0), "1,23K");
    EXPECT_EQ(StringUtils::GetNumStr(std::int64_t{-1234}), "-1.234");
    // The short form of the integer overload joins its digits with a plain point.
    EXPECT_EQ(StringUtils::GetNumStr(std::int64_t{1234567}), "1.23M");
    EXPECT_EQ(ShortScaleString::parseDouble(1234567, 1, 1000, true), "1,2 M");
}

TEST(NumberTextChecks, MatchTheirPatterns) {
    // The digits are gathered from the whole text and everything else is dropped, including the
    // minus sign, so 12 and 3 join to 123. No digits at all, or a number too large for an int,
    // throws instead of returning a default.
    EXPECT_EQ(StringUtils::GetIntNumber("ab12c-3"), 123);
    EXPECT_THROW(StringUtils::GetIntNumber("none"), std::invalid_argument);
    EXPECT_THROW(StringUtils::GetIntNumber("99999999999"), std::out_of_range);

    // Empty text passes because it holds no character that is not a digit; callers that need a
    // value must test for emptiness themselves.
    EXPECT_TRUE(StringUtils::IsNumber(""));
    EXPECT_TRUE(StringUtils::IsNumber("0123"));
    EXPECT_FALSE(StringUtils::IsNumber("12a"));
    EXPECT_FALSE(StringUtils::IsNumber("-1"));

    // Eight and eleven digits are accepted, while nine digits are refused.
    EXPECT_TRUE(StringUtils::IsPhoneNumber("12345678"));
    EXPECT_TRUE(StringUtils::IsPhoneNumber("13812345678"));
    EXPECT_FALSE(StringUtils::IsPhoneNumber("123456789"));
    EXPECT_FALSE(StringUtils::IsPhoneNumber("1234567a"));

    // Spaces around the address are tolerated. The refused samples lack an at sign, end in a
    // ten-letter top-level domain, or have no dot in the domain.
    EXPECT_TRUE(StringUtils::IsEmail("  first.last@mail.example.com "));
    EXPECT_TRUE(StringUtils::IsEmail("a_b-c@x.io"));
    EXPECT_FALSE(StringUtils::IsEmail("no-at-sign.com"));
    EXPECT_FALSE(StringUtils::IsEmail("a@b.toolongtld"));
    EXPECT_FALSE(StringUtils::IsEmail("a@nodot"));
}

TEST(NumberUtilsTest, MutifloatUsesFourDecimals) {
    // The factor is scaled by 10000 and cut to an integer before multiplying, then the product is
    // divided by 10000: 1000 * 15000 / 10000 = 1500. Any part of the factor below 0.0001 is lost.
    EXPECT_EQ(NumberUtils::Mutifloat(BigInteger(1000), 1.5f), 1500);
    EXPECT_EQ(NumberUtils::Mutifloat(BigInteger(10000), 0.00019f), 1);  // 1.9 units cut to 1
    EXPECT_EQ(NumberUtils::Mutifloat(Big("100000000000000000000"), 2.0f),
              Big("200000000000000000000"));
    EXPECT_EQ(NumberUtils::Mutifloat(BigInteger(7), -1.0f), -7);
    try {
        // 3e38 is itself a valid float, but scaling it by 10000 passes the limit of about 3.4e38.
        // The message is compared as well, since DivideToFloat throws the same type with different
        // text.
        NumberUtils::Mutifloat(BigInteger(1), 3e38f);
        FAIL() << "an overflowing factor was accepted";
    } catch (const std::overflow_error& error) {
        EXPECT_STREQ(error.what(), "float too large!");
    }
}

TEST(NumberUtilsTest, DivideToFloat) {
    // The quotient is also kept to four decimals: 10000 / 3 = 3333, then 3333 / 10000 = 0.3333.
    EXPECT_FLOAT_EQ(NumberUtils::DivideToFloat(BigInteger(1), BigInteger(3)), 0.3333f);
    EXPECT_FLOAT_EQ(NumberUtils::DivideToFloat(BigInteger(-7), BigInteger(2)), -3.5f);
    EXPECT_THROW(NumberUtils::DivideToFloat(BigInteger(1), BigInteger(0)), std::domain_error);
    try {
        // Both operands are valid; it is the quotient of 10^40 that no float can hold.
        NumberUtils::DivideToFloat(boost::multiprecision::pow(BigInteger(10), 40), BigInteger(1));
        FAIL() << "an overflowing quotient was accepted";
    } catch (const std::overflow_error& error) {
        EXPECT_STREQ(error.what(), "result float too large!");
    }
}

TEST(NumberUtilsTest, PowBigIntSplitsPowersThatOverflowAFloat) {
    EXPECT_EQ(NumberUtils::PowBigInt(2.0f, 10), 1024);
    EXPECT_EQ(NumberUtils::PowBigInt(1.5f, 3), 3);  // 3.375 truncated
    // A float ends just below 2^128, so 2^200 cannot be computed in one step. Powers of two are
    // exact in single precision, which is why full equality can be asked for here.
    EXPECT_EQ(NumberUtils::PowBigInt(2.0f, 200), boost::multiprecision::pow(BigInteger(2), 200));
    // Powers of ten are not exact in single precision; the split keeps them close.
    EXPECT_NEAR(static_cast<double>(NumberUtils::PowBigInt(10.0f, 50)) / 1e50, 1.0, 1e-5);
    // A base whose fifth power overflows a float on its own.
    EXPECT_EQ(NumberUtils::PowBigInt(1e10f, 7),
              boost::multiprecision::pow(BigInteger(static_cast<long long>(1e10f)), 7));
    // Zero to a negative power is a division by zero, and neither it nor an infinite base has an
    // integer result.
    EXPECT_THROW(NumberUtils::PowBigInt(0.0f, -1), std::domain_error);
    EXPECT_THROW(NumberUtils::PowBigInt(std::numeric_limits<float>::infinity(), 2),
                 std::domain_error);
}

}  // namespace
