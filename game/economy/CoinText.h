// The screen text of a coin amount that seldom changes (a salary shown after every cycle): it is
// formatted again only when the amount differs from the last one asked for.
#pragma once

#include <optional>
#include <string>

#include "game/economy/StringUtils.h"

class CoinText {
public:
    // StringUtils::GetNumStr(amount).
    const std::string& Of(double amount) {
        if (amount_ != amount) {
            text_ = StringUtils::GetNumStr(amount);
            amount_ = amount;
        }
        return text_;
    }

private:
    std::optional<double> amount_;
    std::string text_;
};
