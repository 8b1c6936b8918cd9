// Arbitrary-precision integer helpers: scaling by a float, division to a float, float powers.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>

using BigInteger = boost::multiprecision::cpp_int;

class NumberUtils {
public:
    // n × x with x used to four decimals: (n × trunc(x·10000)) div 10000, truncating.
    // Throws std::overflow_error("float too large!") when x·10000 overflows a float.
    static BigInteger Mutifloat(const BigInteger& n, float x);

    // d1 / d2 to four decimals, as a float. Throws std::overflow_error("result float too
    // large!") when the quotient passes the largest float, std::domain_error when d2 is 0.
    static float DivideToFloat(const BigInteger& d1, const BigInteger& d2);

    // n^x computed in single precision and truncated; when the power overflows a float it is
    // split into finite pieces whose integers are multiplied. Throws std::domain_error when the
    // power cannot be made finite (a non-finite n, or 0 to a negative power).
    static BigInteger PowBigInt(float n, int x);
};
