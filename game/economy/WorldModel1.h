// World 1 (scene "S1"): one sole machine, two print areas, three plots, three shelves.
#pragma once

#include <memory>

#include "game/economy/WorldInfo.h"
#include "game/economy/WorldModel.h"

class WorldModel1 : public WorldModel {
public:
    WorldModel1(std::shared_ptr<WorldInfo1> info, int worldID);

    // Stores the record as WorldInfo1.
    void Save() override;

protected:
    void InitGroup() override;
    void InitFactorys() override;
};
