// Saved shop state: whether the player bought the removal of ads.
#pragma once

#include "Framework/Save/SaveCodec.h"

class ShopInfo : public BaseSaveInfo {
public:
    bool hasNoAds = false;

    SAVE_FIELDS(hasNoAds)

    void InitDefault() override { hasNoAds = false; }
};
