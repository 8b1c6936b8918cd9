// Custom numeric patterns: pattern parsing, decimal rounding and placement of digits.
#include "game/util/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

// What Parse learns from a pattern. "#,##0.0#" gives four integer placeholders, at least one
// integer digit, grouping, and one to two decimals.
struct Pattern {
    std::vector<char> integerPart;  // placeholders and literals, group commas removed
    int integerPlaceholders = 0;
    int minIntegerDigits = 0;
    bool grouped = false;
    bool hasLiterals = false;
    int minFractionDigits = 0;
    int maxFractionDigits = 0;
};

bool IsPlaceholder(char c) {
    return c == '0' || c == '#';
}

// Splits at the first point only, so a second point counts as a literal in the decimals and
// throws.
Pattern Parse(std::string_view text) {
    Pattern pattern;
    const size_t point = text.find('.');
    const std::string_view integer = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);

    bool seenZero = false;
    for (size_t i = 0; i < integer.size(); ++i) {
        const char c = integer[i];
        if (c == ',') {
            // A comma only groups when digits stand on both sides of it.
            bool digitBefore = false;
            bool digitAfter = false;
            for (size_t j = 0; j < i; ++j) digitBefore |= IsPlaceholder(integer[j]);
            for (size_t j = i + 1; j < integer.size(); ++j) digitAfter |= IsPlaceholder(integer[j]);
            if (digitBefore && digitAfter) pattern.grouped = true;
            continue;
        }
        if (IsPlaceholder(c)) {
            ++pattern.integerPlaceholders;
            if (c == '0') seenZero = true;
            // From the first '0' on every placeholder counts, even '#': "#0#" asks for at least
            // two digits.
            if (seenZero) ++pattern.minIntegerDigits;
        } else {
            pattern.hasLiterals = true;
        }
        pattern.integerPart.push_back(c);
    }
    if (pattern.grouped && pattern.hasLiterals) {
        // Grouped works on a plain digit string and PlaceIntegerDigits writes no separators, so
        // the two cannot be combined.
        throw std::invalid_argument("number pattern \"" + std::string(text) +
                                    "\" mixes group separators with literal characters");
    }
    for (size_t i = 0; i < fraction.size(); ++i) {
        const char c = fraction[i];
        if (!IsPlaceholder(c)) {
            throw std::invalid_argument("number pattern \"" + std::string(text) +
                                        "\" has a literal character in its decimals");
        }
        ++pattern.maxFractionDigits;
        // The last '0' sets the minimum, so ".#0#" writes two or three decimals.
        if (c == '0') pattern.minFractionDigits = static_cast<int>(i) + 1;
    }
    return pattern;
}

// Adds one unit in the last place of a digit string; returns true when it carried out of it.
bool Increment(std::string& digits) {
    // The decrement sits in the test because an unsigned index is never negative; an empty string
    // runs no step and reports a carry.
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

// A separator goes before a digit when the count of digits from it to the end is a multiple of
// three: "1234567" breaks before 2 and 5.
std::string Grouped(const std::string& digits, const std::string& separator) {
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

// Puts the digits into the integer placeholders from the right; the leftmost placeholder takes
// every digit left over, and literals stay where the pattern has them.
std::string PlaceIntegerDigits(const Pattern& pattern, const std::string& digits) {
    std::string out;
    int remaining = static_cast<int>(digits.size());
    int placeholdersLeft = pattern.integerPlaceholders;
    for (char c : pattern.integerPart) {
        if (!IsPlaceholder(c)) {
            out += c;
            continue;
        }
        if (placeholdersLeft == pattern.integerPlaceholders) {
            // With "00:00" and "12345" the first of four places takes 5 - 3 = 2 digits and the
            // rest one each, giving "123:45".
            const int take = remaining - (placeholdersLeft - 1);
            if (take > 0) {
                out += digits.substr(0, static_cast<size_t>(take));
                remaining -= take;
            }
        } else if (remaining >= placeholdersLeft) {
            // Indexed from the right through remaining; a place with too few digits left writes
            // nothing, so "##:00" with "05" gives ":05".
            out += digits[digits.size() - static_cast<size_t>(remaining)];
            --remaining;
        }
        --placeholdersLeft;
    }
    return out;
}

}  // namespace

std::string NumberFormat::FormatDigits(bool negative, std::string integerDigits,
                                       std::string fractionDigits, std::string_view patternText,
                                       const NumberCulture& culture) {
    const Pattern pattern = Parse(patternText);
    const size_t keep = static_cast<size_t>(pattern.maxFractionDigits);

    if (fractionDigits.size() > keep) {
        const bool roundUp = fractionDigits[keep] >= '5';
        fractionDigits.resize(keep);
        // 9.96 at one decimal: the fraction "9" wraps to "0" and carries, the integer "9" does the
        // same, and the inserted 1 makes 10.0. With no decimals kept, the empty fraction passes
        // the carry straight on.
        if (roundUp && Increment(fractionDigits)) {
            if (Increment(integerDigits)) integerDigits.insert(integerDigits.begin(), '1');
        }
    }
    // Drops optional zeros: 1.50 with "0.##" becomes 1.5.
    while (fractionDigits.size() > static_cast<size_t>(pattern.minFractionDigits) &&
           fractionDigits.back() == '0') {
        fractionDigits.pop_back();
    }
    fractionDigits.resize(std::max(fractionDigits.size(), size_t(pattern.minFractionDigits)), '0');

    const size_t firstNonZero = integerDigits.find_first_not_of('0');
    integerDigits = firstNonZero == std::string::npos ? "" : integerDigits.substr(firstNonZero);
    // Tested after rounding and before padding: -0.001 with "0.00" loses its minus, and a padded
    // "0" would no longer look empty.
    const bool isZero =
        integerDigits.empty() && fractionDigits.find_first_not_of('0') == std::string::npos;
    if (integerDigits.size() < static_cast<size_t>(pattern.minIntegerDigits)) {
        integerDigits.insert(0, pattern.minIntegerDigits - integerDigits.size(), '0');
    }

    std::string out = (negative && !isZero) ? "-" : "";
    if (pattern.hasLiterals) {
        out += PlaceIntegerDigits(pattern, integerDigits);
    } else {
        out += pattern.grouped ? Grouped(integerDigits, culture.groupSeparator) : integerDigits;
    }
    if (!fractionDigits.empty()) out += culture.decimalSeparator + fractionDigits;
    // Literals are dropped as well: 0 with "##:##" gives "0", not ":".
    if (integerDigits.empty() && fractionDigits.empty()) return "0";
    return out;
}

std::string NumberFormat::Format(double value, std::string_view pattern,
                                 const NumberCulture& culture) {
    // NaN and the infinities have no digits and exponent for the parsing below to read.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

    // "d.dddddddddddddde±x": the value's 15 significant digits and its decimal exponent.
    char buffer[40];
    // Rounding to 15 digits hides binary noise: 1.005 is stored slightly below that value, yet
    // "0.00" still gives 1.01.
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    const std::string text = buffer;
    std::string digits = text.substr(0, 1) + text.substr(2, 14);
    const int exponent = std::stoi(text.substr(text.find('e') + 1));

    std::string integerDigits;
    std::string fractionDigits;
    // 1234.5 has exponent 3, so four digits go left of the point; 1e20 needs 21 and is filled up
    // with zeros.
    if (exponent >= 0) {
        const size_t integerCount = static_cast<size_t>(exponent) + 1;
        if (integerCount >= digits.size()) {
            integerDigits = digits + std::string(integerCount - digits.size(), '0');
        } else {
            integerDigits = digits.substr(0, integerCount);
            fractionDigits = digits.substr(integerCount);
        }
    } else {
        // 0.05 has exponent -2, so one zero comes before its digits.
        fractionDigits = std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    return FormatDigits(std::signbit(value), integerDigits, fractionDigits, pattern, culture);
}
