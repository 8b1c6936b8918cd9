// The shop record at run time: the no-ads flag, saved as soon as it changes.
#pragma once

#include <memory>

#include "game/economy/ShopInfo.h"

class ShopModel {
public:
    // The record, shared with the state root.
    std::shared_ptr<ShopInfo> info;

    static std::shared_ptr<ShopModel> GetShop(std::shared_ptr<ShopInfo> info);
    bool HasNoad() const { return info->hasNoAds; }
    // Sets the flag and saves the shop record at once.
    void SetNoad(bool value);
};
