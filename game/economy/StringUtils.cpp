// Amount formatters and text checks.
#include "game/economy/StringUtils.h"

#include <charconv>
#include <cmath>
#include <regex>
#include <stdexcept>

#include "game/util/NumberFormat.h"

std::string StringUtils::GetNumStr(double num) {
    // Every negative amount passes this test too, so it is written without a unit however large it
    // is.
    if (!std::isfinite(num) || num < 1000) return NumberFormat::Format(num, "0");
    size_t k = 0;
    do {
        num /= 1000;
        // Counted before the lookup, so units[0] is never used here: 1500 becomes 1.5 with k = 1.
        // The size test keeps k on the last unit for larger amounts.
        ++k;
    } while (num >= 1000 && k + 1 < units.size());
    return NumberFormat::Format(num, ".00") + std::string(units[k]);
}

std::string StringUtils::GetNumStr(std::uint64_t num) {
    return GetNumStr(static_cast<double>(num));
}

std::string StringUtils::GetNumStr(std::int64_t num) {
    // Through BigInteger a signed amount is written in full below 1000000, while the unsigned
    // overload shortens from 1000.
    return GetNumStr(BigInteger(num));
}

std::string StringUtils::GetNumStr(float num) {
    // nearbyint follows the default rounding mode, which rounds halves to even.
    const double rounded = std::nearbyint(static_cast<double>(num));
    // Written as a negated range so that NaN, which fails both comparisons, is refused before the
    // cast.
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) {
        throw std::overflow_error("GetNumStr: " + std::to_string(num) +
                                  " is outside the 32-bit integer range");
    }
    return GetNumStr(static_cast<std::int64_t>(rounded));
}

std::string StringUtils::GetNumStr(const BigInteger& num) {
    if (num == 0) return "0";
    // Negative numbers of any size take this branch, so the division loop below sees only positive
    // values.
    if (num < 1000000) {
        const BigInteger magnitude = num < 0 ? BigInteger(-num) : num;
        return NumberFormat::FormatDigits(num < 0, magnitude.str(), "", "###,###");
    }
    BigInteger v = num;
    BigInteger remainder = 0;
    int k = -1;
    // 1234567 gives 1234 with remainder 567, then 1 with remainder 234 and k = 1. Only the last
    // remainder supplies the decimals, here "23", cut and not rounded.
    while (v >= 1000 && k + 1 < static_cast<int>(ShortScaleSymbol.size())) {
        remainder = v % 1000;
        v /= 1000;
        ++k;
    }
    std::string decimals = remainder.str();
    // Leading zeros restore the place value: 1005000 leaves remainder 5, which must read "005" and
    // show as 1.00, not 1.5.
    decimals.insert(0, 3 - decimals.size(), '0');
    // A plain point joins the digits here, whatever the culture: this text is built by hand,
    // not through a numeric pattern.
    return v.str() + "." + decimals.substr(0, 2) +
           std::string(ShortScaleSymbol[static_cast<size_t>(k)]);
}

int StringUtils::GetIntNumber(const std::string& text) {
    // Digits are joined across whatever separates them, so "a1b23" gives 123, and a minus sign is
    // lost: "-5" gives 5.
    static const std::regex nonDigits("[^0-9]+");
    const std::string digits = std::regex_replace(text, nonDigits, "");
    if (digits.empty()) {
        throw std::invalid_argument("GetIntNumber: \"" + text + "\" holds no digit");
    }
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // With only digits left, overflow is the one way the conversion can fail.
    if (error == std::errc::result_out_of_range) {
        throw std::out_of_range("GetIntNumber: " + digits + " does not fit in 32 bits");
    }
    return value;
}

bool StringUtils::IsNumber(const std::string& text) {
    // The star lets an empty text count as a number, though GetIntNumber throws for it.
    static const std::regex pattern("^[0-9]*$");
    return std::regex_match(text, pattern);
}

bool StringUtils::IsPhoneNumber(const std::string& text) {
    // Exactly 11 or exactly 8 digits; spaces, dashes or a leading plus fail.
    static const std::regex pattern(R"((^\d{11}$)|(^\d{8}$))");
    return std::regex_match(text, pattern);
}

bool StringUtils::IsEmail(const std::string& text) {
    // Blanks around the address are accepted, and the part after the last dot must have 2 to 5
    // word characters.
    static const std::regex pattern(R"(^\s*([A-Za-z0-9_-]+(\.\w+)*@(\w+\.)+\w{2,5})\s*$)");
    return std::regex_match(text, pattern);
}
