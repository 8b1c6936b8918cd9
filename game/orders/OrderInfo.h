// Saved order desk state: the accepted order, the cooldown flag and the order car's load.
#pragma once

#include "Framework/Save/SaveCodec.h"
#include "game/economy/ShelfInfo.h"
#include "game/orders/OptionalRecord.h"
#include "game/orders/OrderItem.h"

class OrderInfo : public BaseSaveInfo {
public:
    // The accepted order (Accept or Completion); empty while no order runs.
    OptionalRecord<OrderItem> orderItem;
    bool IsSleep = false;
    bool IsDouble = false;
    ShelfInfo shelf;

    SAVE_FIELDS(orderItem, IsSleep, IsDouble, shelf)

    void InitDefault() override {
        IsSleep = false;
        IsDouble = false;
        shelf = ShelfInfo{};
        shelf.InitDefault();
        orderItem.reset();
    }
};
