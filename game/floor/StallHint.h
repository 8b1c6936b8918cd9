// Why a machine area stands still and what would set it going again: a machine that has
// finished a cycle and waits because its output shelf is full is stalled. The floor marks,
// the machine panel and the HUD all read this one answer.
#pragma once

#include <string>

class BaseArea;
class BaseAreaModel;
class BaseWorld;

struct StallHint {
    enum class Kind {
        None,            // working, or waiting only for a carrier already on its way
        ShelfFull,       // the output shelf is full and its carriers are slow to empty it
        UnlockArea,      // nothing takes the output yet: `unlock` would (it may be unlocked now)
        WarehousesFull,  // boxes have nowhere to go: an order would empty the warehouses
    };
    Kind kind = Kind::None;
    const BaseAreaModel* unlock = nullptr;

    // Waiting for room on an output shelf that is full.
    static bool IsStalled(const BaseArea& area);
    static StallHint Of(const BaseWorld& world, const BaseArea& area);
    // The player-facing line that says what frees it ("Unlock Print Area A!"), localised;
    // empty for None.
    std::string Text() const;

    bool operator==(const StallHint&) const = default;
};
