// The economy's records for the state root: the shop record, both worlds and the task chain.
#pragma once

#include "game/state/IGameRecords.h"

class EconomyState : public IGameRecords {
public:
    Shop LoadShop() override;
    // Loads WorldInfo1 then WorldInfo2 and builds WorldModel1 (id 1) and WorldModel2 (id 2).
    Worlds LoadWorlds() override;
    std::shared_ptr<TaskModel> MakeTaskModel(WorldModel& world) override;
};
