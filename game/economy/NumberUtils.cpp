// Arbitrary-precision integer helpers.
#include "game/economy/NumberUtils.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

BigInteger TruncatedInteger(float value) {
    if (!std::isfinite(value)) {
        throw std::domain_error("cannot make an integer of the non-finite float " +
                                std::to_string(value));
    }
    return BigInteger(std::trunc(static_cast<double>(value)));
}

}  // namespace

BigInteger NumberUtils::Mutifloat(const BigInteger& n, float x) {
    const float scaled = x * 10000.0f;
    if (scaled == std::numeric_limits<float>::infinity()) {
        throw std::overflow_error("float too large!");
    }
    return (n * TruncatedInteger(scaled)) / 10000;
}

float NumberUtils::DivideToFloat(const BigInteger& d1, const BigInteger& d2) {
    if (d2 == 0) throw std::domain_error("DivideToFloat: division by zero");
    const BigInteger quotient = (d1 * 10000) / d2;
    if (quotient >= BigInteger(std::numeric_limits<float>::max())) {
        throw std::overflow_error("result float too large!");
    }
    return static_cast<float>(quotient) / 10000.0f;
}

BigInteger NumberUtils::PowBigInt(float n, int x) {
    if (!std::isfinite(n)) {
        throw std::domain_error("PowBigInt: the base " + std::to_string(n) + " is not finite");
    }
    const float power = std::pow(n, static_cast<float>(x));
    if (std::isfinite(power)) return TruncatedInteger(power);
    if (x < 1) {
        throw std::domain_error("PowBigInt: " + std::to_string(n) + " to the power " +
                                std::to_string(x) + " is not finite");
    }
    if (!std::isfinite(std::pow(n, 5.0f))) {
        // Splitting off fifth powers cannot help here and would recurse for ever. n^5 overflows
        // only for |n| above 2^24, where every float is a whole number, so the exact integer
        // power is the value the split would have built.
        return boost::multiprecision::pow(TruncatedInteger(n), static_cast<unsigned>(x));
    }
    int splitOff = 0;
    int rest = x;
    float restPower = 0.0f;
    for (;;) {
        const int lowered = rest - 5;
        splitOff += 5;
        restPower = std::pow(n, static_cast<float>(lowered));
        if (rest < 6 || std::isfinite(restPower)) break;
        rest = lowered;
    }
    return TruncatedInteger(restPower) * PowBigInt(n, splitOff);
}
