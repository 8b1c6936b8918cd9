#include "game/floor/StallHint.h"

#include "game/economy/BaseAreaModel.h"
#include "game/economy/WorldModel.h"
#include "game/floor/BaseArea.h"
#include "game/floor/BaseWorld.h"
#include "game/floor/Shelf.h"
#include "game/ui/UITip.h"

namespace {

constexpr int kSoleMachineType = 1;
constexpr int kPrintAreaType = 2;

// With no print area unlocked, the one that may be unlocked first in the world's area order;
// null when a print area is unlocked already or none may be unlocked yet.
const BaseAreaModel* FirstLockedPrintArea(WorldModel& world) {
    const BaseAreaModel* first = nullptr;
    for (const auto& area : world.Areas) {
        if (area->AreaType() != kPrintAreaType) continue;
        if (area->IsUnlock()) return nullptr;
        if (!first && world.GetGroupAreaState(area->ID)) first = area.get();
    }
    return first;
}

}  // namespace

bool StallHint::IsStalled(const BaseArea& area) {
    return area.IsWaiting() && area.shelf && area.shelf->GetEmptyNum() <= 0;
}

StallHint StallHint::Of(const BaseWorld& world, const BaseArea& area) {
    if (!IsStalled(area) || !area.baseAreaModel) return {};
    // Soles are taken by the print areas only: with none unlocked the shelf never empties.
    if (area.baseAreaModel->AreaType() == kSoleMachineType && world.worldModel) {
        if (const BaseAreaModel* next = FirstLockedPrintArea(*world.worldModel)) {
            return {Kind::UnlockArea, next};
        }
    }
    if (!world.warehouses.empty() && world.IsAllWarehouseFull()) return {Kind::WarehousesFull};
    return {Kind::ShelfFull};
}

std::string StallHint::Text() const {
    switch (kind) {
        case Kind::UnlockArea:
            return Localized("StallUnlock", Localized("AreaName" + std::to_string(unlock->ID)));
        case Kind::WarehousesFull:
            return Localized("StallWarehousesFull");
        case Kind::ShelfFull:
            return Localized("StallShelfFull");
        case Kind::None:
            break;
    }
    return {};
}
