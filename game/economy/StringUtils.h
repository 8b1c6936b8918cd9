// Amount formatters for the screen (1234 -> "1.23K") and a few text checks.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/economy/NumberUtils.h"

class StringUtils {
public:
    // Index k stands for 1000^k: "", "K", "m", "b", "t", "aa" ... "az", "ba" ... "bz".
    static constexpr std::array<std::string_view, 57> units = {
        "",   "K",  "m",  "b",  "t",  "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah", "ai", "aj",
        "ak", "al", "am", "an", "ao", "ap", "aq", "ar", "as", "at", "au", "av", "aw", "ax", "ay",
        "az", "ba", "bb", "bc", "bd", "be", "bf", "bg", "bh", "bi", "bj", "bk", "bl", "bm", "bn",
        "bo", "bp", "bq", "br", "bs", "bt", "bu", "bv", "bw", "bx", "by", "bz"};
    // Index k stands for 1000^(k+1): "K", "M", "B", "T", "q", ... "c".
    static constexpr std::array<std::string_view, 22> ShortScaleSymbol = {
        "K", "M", "B",  "T",  "q",  "Q",  "s",  "S", "o", "n", "d",
        "U", "D", "Td", "qd", "Qd", "Sd", "St", "O", "N", "v", "c"};

    // Coins: below 1000 the nearest integer ("999"), else two rounded decimals and a unit of
    // `units` ("1.24K"). Values past the last unit stay in thousands of it.
    static std::string GetNumStr(double num);
    // Converted to double, then as the double overload.
    static std::string GetNumStr(std::uint64_t num);
    // Through the arbitrary-precision overload.
    static std::string GetNumStr(std::int64_t num);
    // Rounded half to even to a 32-bit integer, then as the signed overload; throws
    // std::overflow_error outside the 32-bit range.
    static std::string GetNumStr(float num);
    // Truncating: below a million grouped in full ("999,999"), else two truncated decimals and a
    // symbol of `ShortScaleSymbol` ("1.99M"). Values past the last symbol stay in thousands of it.
    static std::string GetNumStr(const BigInteger& num);

    // Other integer types go to the overload of their signedness.
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, std::int64_t> &&
             !std::same_as<T, std::uint64_t>) static std::string GetNumStr(T num) {
        if constexpr (std::signed_integral<T>) {
            return GetNumStr(static_cast<std::int64_t>(num));
        } else {
            return GetNumStr(static_cast<std::uint64_t>(num));
        }
    }

    // The digits of `text` read as a 32-bit integer, everything else dropped ("a1b2" -> 12).
    // Throws std::invalid_argument when no digit is left, std::out_of_range past 32 bits.
    static int GetIntNumber(const std::string& text);
    // Only digits; the empty text counts.
    static bool IsNumber(const std::string& text);
    // Exactly 11 or exactly 8 digits.
    static bool IsPhoneNumber(const std::string& text);
    static bool IsEmail(const std::string& text);
};
