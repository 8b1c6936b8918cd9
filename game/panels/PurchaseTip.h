// What a refused purchase tells the player, in the tip panel: the cap it reached, or the coins
// it lacks.
#pragma once

#include <string>

#include "game/economy/Purchase.h"

namespace PurchaseTip {

// The localised reason for `answer`: the text of `capKey` when its cap is reached, else the text
// of `coinsKey` with "{0}" replaced by `price` in short scale.
std::string Reason(const Purchase& answer, double price, const std::string& capKey,
                   const std::string& coinsKey = "TipNotEnoughCoins");

// Opens the tip panel (or refreshes the open one) with `text`, over the panels open now.
void Show(const std::string& text);

}  // namespace PurchaseTip
