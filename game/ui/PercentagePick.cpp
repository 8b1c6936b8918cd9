/*
 * Both picks draw through RandomUtils: Uniform from the list as it is, so a text listed twice
 * counts twice, and Weighted from a list in which equal texts are merged.
 */
#include "game/ui/PercentagePick.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "game/util/RandomUtils.h"

std::string PercentagePick::Uniform(const std::vector<Percentage>& options) {
    if (options.empty()) return "";
    return RandomUtils::GetRand(options).txt;
}

std::string PercentagePick::Weighted(const std::vector<Percentage>& options) {
    if (options.empty()) throw std::invalid_argument("no options to pick a text from");
    std::vector<std::pair<std::string, float>> summed;
    for (const auto& option : options) {
        auto found = std::find_if(summed.begin(), summed.end(),
                                  [&](const auto& entry) { return entry.first == option.txt; });
        if (found == summed.end()) {
            summed.emplace_back(option.txt, option.percent);
        } else {
            // So A 30, B 50 and A 20 are drawn as A 50 and B 50.
            found->second += option.percent;
        }
    }
    return RandomUtils::GetRand(summed);
}
