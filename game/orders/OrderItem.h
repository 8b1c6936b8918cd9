// One customer order: the goods and quantity asked for, the rewards, the customer and the state.
#pragma once

#include <cstdint>
#include <string>

#include "Framework/Save/SaveCodec.h"
#include "game/economy/ResourcesType.h"
#include "game/orders/OrderState.h"

// Serves both as an offer and as the accepted order. It starts in Default; an offer can become
// Rejection, while the accepted copy goes to Accept and then Completion.
class OrderItem : public BaseSaveInfo {
public:
    ::ResourcesType ResourcesType = ::ResourcesType::Rubber;
    int ImageIndex = 0;
    int OrderNum = 0;
    std::uint64_t RewardCoinNum = 0;
    int RewardMapCoinNum = 0;
    std::string OrderText;
    ::OrderState OrderState = ::OrderState::Default;

    SAVE_FIELDS(ResourcesType, ImageIndex, OrderNum, RewardCoinNum, RewardMapCoinNum, OrderText,
                OrderState)

    OrderItem() = default;
    OrderItem(::ResourcesType type, int imageIndex, int orderNum, std::uint64_t rewardCoinNum,
              int rewardMapCoinNum, std::string orderText)
        : ResourcesType(type),
          ImageIndex(imageIndex),
          OrderNum(orderNum),
          RewardCoinNum(rewardCoinNum),
          RewardMapCoinNum(rewardMapCoinNum),
          OrderText(std::move(orderText)) {}

    // The member initialisers already give a new item its defaults, so nothing is left to set.
    // Calling this on a filled item does not clear it.
    void InitDefault() override {}
};
