// The currencies a reward burst can carry.
#pragma once

enum class CurrencyType {
    CASH = 0,
};
