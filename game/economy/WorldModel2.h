// World 2 (scene "S2"): two sole machines, two print areas, two dyeing machines, two plots,
// five shelves and three warehouses in play.
#pragma once

#include <memory>

#include "game/economy/WorldInfo.h"
#include "game/economy/WorldModel.h"

class WorldModel2 : public WorldModel {
public:
    WorldModel2(std::shared_ptr<WorldInfo2> info, int worldID);

    // Stores the record as WorldInfo2.
    void Save() override;

protected:
    void InitGroup() override;
    void InitFactorys() override;
};
