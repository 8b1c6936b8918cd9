/*
 * Resets a world's record to its first-run state, replacing each nested record with a new one
 * before applying its defaults, so that no earlier progress survives.
 */
#include "game/economy/WorldInfo.h"

void WorldInfo::InitDefault() {
    InitAreas();
    SpiralWorker = WorkerInfo{};
    SpiralWorker.InitDefault();
    // Has to follow InitDefault, which sets the count to 0.
    SpiralWorker.SetNum(kFirstSpiralWorkers);
    RepairWorker = WorkerInfo{};
    RepairWorker.InitDefault();
    RepairWorker.SetNum(kFirstRepairWorkers);
    orderInfo = OrderInfo{};
    orderInfo.InitDefault();
    RubberNum = 0;
    RotaryBeltRubberNum = 0;
    MapCoin = 0;
    Coin = 100;
    taskInfo = TaskInfo{};
    taskInfo.InitDefault();
}

void WorldInfo::InitAreas() {
    soleProductionInfos = {};
    printAreaInfos = {};
    dyeingMachineInfos = {};
    productionAreaInfos = {};
    shelfInfos = {};
    warehouses = {};
}
