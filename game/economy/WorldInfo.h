// Saved state of one world: areas, plots, stores, workers, rubber, coins, orders and tasks.
#pragma once

#include <vector>

#include "Framework/Save/SaveCodec.h"
#include "game/economy/DyeingMachineInfo.h"
#include "game/economy/PrintAreaInfo.h"
#include "game/economy/ProductionAreaInfo.h"
#include "game/economy/ShelfInfo.h"
#include "game/economy/SoleProductionInfo.h"
#include "game/economy/WorkerInfo.h"
#include "game/orders/OrderInfo.h"
#include "game/tasks/TaskInfo.h"

class WorldInfo : public BaseSaveInfo {
public:
    std::vector<SoleProductionInfo> soleProductionInfos;
    std::vector<PrintAreaInfo> printAreaInfos;
    std::vector<DyeingMachineInfo> dyeingMachineInfos;
    std::vector<ProductionAreaInfo> productionAreaInfos;
    std::vector<ShelfInfo> shelfInfos;
    std::vector<ShelfInfo> warehouses;
    WorkerInfo SpiralWorker;
    WorkerInfo RepairWorker;
    int RubberNum = 0;
    double Coin = 0;
    int MapCoin = 0;
    OrderInfo orderInfo;
    int RotaryBeltRubberNum = 0;
    TaskInfo taskInfo;

    SAVE_FIELDS(soleProductionInfos, printAreaInfos, dyeingMachineInfos, productionAreaInfos,
                shelfInfos, warehouses, SpiralWorker, RepairWorker, RubberNum, Coin, MapCoin,
                orderInfo, RotaryBeltRubberNum, taskInfo)

    // Head counts of a first run; the worker tables need a row for each (the count is a row index).
    static constexpr int kFirstSpiralWorkers = 3;
    static constexpr int kFirstRepairWorkers = 2;

    // Empty layout lists (the world model fills them on a first run), kFirstSpiralWorkers tapping
    // and kFirstRepairWorkers repair workers at level 1, 100 coins.
    void InitDefault() override;
    // Six new empty lists.
    virtual void InitAreas();
};

// World 1's record, saved under its own type name.
class WorldInfo1 : public WorldInfo {};

// World 2's record, saved under its own type name.
class WorldInfo2 : public WorldInfo {};
