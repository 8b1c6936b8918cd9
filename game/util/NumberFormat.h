// Custom numeric patterns ("0", ".00", "#,#", "#,#.##", "000", "00:00") written with a culture.
#pragma once

#include <string>
#include <string_view>

#include "game/util/NumberCulture.h"

// Pattern characters: '0' is a digit that is always written, '#' a digit written only when
// significant, '.' the decimal point, ',' between integer digits asks for a group separator every
// three digits; any other character of the integer part is written as it stands. Values are
// rounded to the last shown decimal, halves away from zero, on their decimal form at 15
// significant digits. A result with no digit at all (0 with an all-'#' pattern) is written "0".
class NumberFormat {
public:
    static std::string Format(double value, std::string_view pattern,
                              const NumberCulture& culture = NumberCulture::Current());

    // Formats an exact decimal number given as its sign and digit strings ("1234", "5" for
    // 1234.5); the fraction is rounded to the pattern like a double's.
    static std::string FormatDigits(bool negative, std::string integerDigits,
                                    std::string fractionDigits, std::string_view pattern,
                                    const NumberCulture& culture = NumberCulture::Current());
};
