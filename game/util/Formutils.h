// Level formulas over large integers: linear and exponential growth.
#pragma once

#include "game/economy/NumberUtils.h"

class Formutils {
public:
    // x × a + b.
    static float GetFloatLinear(int x, float a, float b);
    // trunc(a) × x (x to four decimals) + trunc(b), exactly.
    static BigInteger GetBigInterLinear(int x, float a, float b);
    // e^(x × b) × a in single precision, truncated; throws std::overflow_error when it
    // overflows a float.
    static BigInteger GetExp(int x, float a, float b);
};
