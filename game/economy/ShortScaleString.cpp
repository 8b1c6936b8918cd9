// General short-scale formatter.
#include "game/economy/ShortScaleString.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "game/util/NumberFormat.h"

namespace {

std::span<const std::string_view> Table(bool useSymbol) {
    if (useSymbol) return ShortScaleString::ShortScaleSymbolReference;
    return ShortScaleString::ShortScaleReference;
}

int ClampPrecision(int precision) {
    return std::clamp(precision, 0, 15);
}

// Precision 2 gives "#,#.##"; precision 0 leaves the bare point at the end.
std::string Pattern(int precision) {
    return "#,#." + std::string(precision, '#');
}

// The arithmetic stays in Real and widens to double only for formatting, so the float and double
// entry points can differ in the last digit for the same number.
template <typename Real>
std::string ParseReal(Real value, int precision, Real startShortScale, bool useSymbol) {
    precision = ClampPrecision(precision);
    const std::string pattern = Pattern(precision);
    const Real scale = static_cast<Real>(std::pow(10.0f, static_cast<float>(precision)));
    Real magnitude = std::fabs(value);
    // Negative zero also ends here, so it is shown without a sign.
    if (magnitude == 0) return "0";
    const Real sign = value < 0 ? Real(-1) : Real(1);
    // The sign goes back in before the floor, which makes negative amounts move away from zero: at
    // precision 1, 1250 gives floor(12.5) / 10 = 1.2, but -1250 gives floor(-12.5) / 10 = -1.3.
    auto cut = [&](Real a) { return std::floor(sign * a * scale) / scale; };

    // Written as "NOT at least 1000" so that NaN takes this path too: it never divides down to a
    // unit, and the suffix lookup below would have none to index.
    if (!(magnitude >= 1000) || magnitude < startShortScale) {
        return NumberFormat::Format(static_cast<double>(cut(magnitude)), pattern);
    }
    const auto table = Table(useSymbol);
    int k = -1;
    // 1234567 becomes 1234.567 with k = 0, then 1.234567 with k = 1, the million entry. The first
    // pass is certain because smaller values have returned, so k is never -1 at the lookup. At the
    // last entry the division stops and the number in front simply grows.
    while (magnitude >= 1000 && k < static_cast<int>(table.size()) - 1) {
        magnitude /= 1000;
        ++k;
    }
    return NumberFormat::Format(static_cast<double>(cut(magnitude)), pattern) + " " +
           std::string(table[static_cast<size_t>(k)]);
}

std::string ParseInteger(std::int64_t value, int precision, int startShortScale, bool useSymbol) {
    // The magnitude as unsigned so that the most negative value has one too.
    std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    if (magnitude == 0) return "0";
    const bool negative = value < 0;
    // The test for a positive start comes first because a negative one, cast to unsigned, would
    // become huge and put every value below it.
    const bool belowStart =
        startShortScale > 0 && magnitude < static_cast<std::uint64_t>(startShortScale);
    if (magnitude < 1000 || belowStart) {
        return NumberFormat::FormatDigits(negative, std::to_string(magnitude), "", "#,#");
    }
    const auto table = Table(useSymbol);
    int k = -1;
    while (k < static_cast<int>(table.size()) - 1) {
        ++k;
        const std::uint64_t thousands = magnitude / 1000;
        // Judged before the division result is stored: at most 999999 means the quotient is below
        // 1000 and this unit is the last. 2500 stops at once with 2 and k = 0; 1000000 needs a
        // second pass and ends with 1 and k = 1. Remainders are dropped from the magnitude, so
        // -2500 gives -2, where ParseReal at precision 0 gives -3.
        const bool last = magnitude <= 999999;
        magnitude = thousands;
        if (last) break;
    }
    return NumberFormat::FormatDigits(negative, std::to_string(magnitude), "",
                                      Pattern(ClampPrecision(precision))) +
           " " + std::string(table[static_cast<size_t>(k)]);
}

}  // namespace

std::string ShortScaleString::parseDouble(double value, int precision, double startShortScale,
                                          bool useSymbol) {
    return ParseReal<double>(value, precision, startShortScale, useSymbol);
}

std::string ShortScaleString::parseFloat(float value, int precision, float startShortScale,
                                         bool useSymbol) {
    return ParseReal<float>(value, precision, startShortScale, useSymbol);
}

std::string ShortScaleString::parseInt(std::int32_t value, int precision, int startShortScale,
                                       bool useSymbol) {
    // Widening to 64 bits loses nothing, so both integer entry points share one path.
    return ParseInteger(value, precision, startShortScale, useSymbol);
}

std::string ShortScaleString::parseLong(std::int64_t value, int precision, int startShortScale,
                                        bool useSymbol) {
    return ParseInteger(value, precision, startShortScale, useSymbol);
}
