// The player's profile record: gems and the id of the current world.
#pragma once

#include <cstdint>

#include "Framework/Save/SaveCodec.h"

class PlayerInfo : public BaseSaveInfo {
public:
    int32_t gem = 0;
    int32_t currentWorldID = 0;

    // A new player has 20 gems and starts in world 2.
    void InitDefault() override {
        gem = 20;
        currentWorldID = 2;
    }
    SAVE_FIELDS(gem, currentWorldID)
};
