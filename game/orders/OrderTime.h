// The order desk's cooldown: a timed effect that ends the current world's order sleep.
#pragma once

#include <string>

#include "Framework/Buff/BaseBuff.h"

class OrderTime : public BaseBuff {
public:
    explicit OrderTime(float seconds) : BaseBuff(seconds) {}

    // Keeps the remaining time's text ("00:20") for the main panel's order timer and the order
    // panel's cooling view, which read it every frame while they are open.
    void Update() override;
    // Ends the sleep of the current world's order model.
    void End() override;

    // The remaining time as shown, as of the last Update (the full duration before the first).
    std::string GetTimeStr() const;

private:
    std::string timeStr_;
};
