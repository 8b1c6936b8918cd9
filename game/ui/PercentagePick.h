// Picks among the (text, percent) options of the random-text widgets.
#pragma once

#include <string>
#include <vector>

#include "game/economy/Percentage.h"

class PercentagePick {
public:
    // Uniform over the list, weights ignored; "" for an empty list.
    static std::string Uniform(const std::vector<Percentage>& options);
    // By weight: the percents of equal texts are summed (first appearance order) and drawn
    // with RandomUtils::GetRand. Throws std::invalid_argument for an empty list.
    static std::string Weighted(const std::vector<Percentage>& options);
};
