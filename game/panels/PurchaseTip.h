// What a refused purchase tells the player: the refusal sound and the tip panel with the reason.
#pragma once

#include <string>

namespace PurchaseTip {

// Plays the refusal sound and opens the tip panel with `text`, rebuilt over the panels open now.
void Show(const std::string& text);

}  // namespace PurchaseTip
