// The saved goods count of one shelf, warehouse or order car.
#pragma once

#include "game/economy/ResourcesType.h"
#include "game/economy/ShelfInfo.h"

class ShelfModel {
public:
    int ID = 0;
    // The saved entry, changed in place; it must outlive the model.
    ShelfInfo& Info;

    ShelfModel(ShelfInfo& info, int id) : ID(id), Info(info) {}

    // The stored count of `type`, 0 when it was never stored.
    int GetResourcesNum(ResourcesType type) const;
    // Stores `value` as the count of `type` (an assignment, not an addition).
    void SetResourcesNum(ResourcesType type, int value);
    // The sum over the six kinds; keys that name no kind do not count.
    int GetAllResourcesNum() const;
    // Drops every count.
    void Clean() { Info.ResourcesNum = {}; }
};
