// The player's profile record: gems and the id of the current world.
#pragma once

#include <cstdint>
#include <string>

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

    // The worlds a player can be in.
    static constexpr int32_t kFirstWorldID = 1;
    static constexpr int32_t kLastWorldID = 2;

    // Gems below 0 become 0; a world the game does not have (absent, 0, 3) becomes world 2.
    void RepairLoaded(Kestrel::FieldRepairs& repairs) override {
        repairs.Clamp(gem, 0, INT32_MAX, "gem");
        if (currentWorldID < kFirstWorldID || currentWorldID > kLastWorldID) {
            repairs.Add("currentWorldID", std::to_string(currentWorldID) + " is no world",
                        "set to 2");
            currentWorldID = 2;
        }
    }
};
