// The answer of an order desk command (accept, reject, cancel, claim): whether it may be carried
// out now, whether this call carried it out, and, when it may not, why.
#pragma once

#include <string_view>

#include "game/economy/Purchase.h"

enum class OrderRefusal {
    None,
    Sleeping,         // the desk is resting between orders
    Busy,             // another order is already running
    NoOffer,          // there is no such offer (none drawn yet, or the list was cleared)
    AlreadyRejected,  // the offer was turned down before
    NoOrder,          // no order is running
    NotLoaded,        // the running order's car is not full yet
    Loaded,           // the running order is loaded and waits for its claim
};

struct OrderAnswer : Purchase {
    OrderRefusal refusal = OrderRefusal::None;
};

// The localisation key of the tip that explains a refusal ("" for None).
inline std::string_view OrderRefusalKey(OrderRefusal refusal) {
    switch (refusal) {
        case OrderRefusal::None:
            return "";
        case OrderRefusal::Sleeping:
            return "OrderTipSleeping";
        case OrderRefusal::Busy:
            return "OrderTipBusy";
        case OrderRefusal::NoOffer:
            return "OrderTipNoOffer";
        case OrderRefusal::AlreadyRejected:
            return "OrderTipRejected";
        case OrderRefusal::NoOrder:
            return "OrderTipNoOrder";
        case OrderRefusal::NotLoaded:
            return "OrderTipNotLoaded";
        case OrderRefusal::Loaded:
            return "OrderTipLoaded";
    }
    return "";
}
