// The answer of a player command that costs coins, from the one function that both tests the
// command and carries it out, so a button's state and the purchase cannot disagree.
#pragma once

// What the command function is asked to do.
enum class PurchaseStep {
    Ask,    // only answer (the button's enabled state)
    Buy,    // answer, and carry the command out when it is allowed
    Spend,  // carry it out unless a cap is reached, whatever the balance: the Add... and
            // Unlock operations, which the panels call after their own test
};

struct Purchase {
    // The cap is not reached and the balance holds what the command needs.
    bool allowed = false;
    // Coins the command takes when carried out (0 for unlocks: the price is only held).
    double cost = 0;
    // Whether this call carried the command out.
    bool done = false;
    // The command is refused by its cap (a level at its maximum, an area already unlocked)
    // rather than by the balance: what a refusal tells the player.
    bool capped = false;

    // Whether `step` carries out a command with this answer, given whether a cap is reached.
    bool CarriesOut(PurchaseStep step, bool capped) const {
        if (step == PurchaseStep::Buy) return allowed;
        return step == PurchaseStep::Spend && !capped;
    }
};
