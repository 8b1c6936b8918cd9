// Level formulas over large integers.
#include "game/util/Formutils.h"

#include <cmath>
#include <stdexcept>
#include <string>

float Formutils::GetFloatLinear(int x, float a, float b) {
    return static_cast<float>(x) * a + b;
}

// The fractions of a and b are dropped before the arithmetic: x = 3, a = 2.9, b = 1.9 gives 2 × 3
// + 1 = 7, not 10.
BigInteger Formutils::GetBigInterLinear(int x, float a, float b) {
    return NumberUtils::Mutifloat(BigInteger(std::trunc(a)), static_cast<float>(x)) +
           BigInteger(std::trunc(b));
}

BigInteger Formutils::GetExp(int x, float a, float b) {
    // The power is taken first, so e^89 already overflows, even with a = 0.1.
    const float value = std::exp(static_cast<float>(x) * b) * a;
    if (!std::isfinite(value)) {
        throw std::overflow_error("GetExp: e^(" + std::to_string(x) + " x " + std::to_string(b) +
                                  ") x " + std::to_string(a) + " overflows a float");
    }
    return BigInteger(std::trunc(value));
}
