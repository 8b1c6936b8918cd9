// The economic root of one world: its area, plot, store, worker and order models, the coin
// balance (changed only here), unlock groups and warehouse totals.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Framework/Save/FieldRepairs.h"
#include "game/economy/BaseAreaModel.h"
#include "game/economy/DyeingMachineModel.h"
#include "game/economy/PrintAreaModel.h"
#include "game/economy/ProductionAreaModel.h"
#include "game/economy/ResourcesType.h"
#include "game/economy/ShelfModel.h"
#include "game/economy/SoleProductionModel.h"
#include "game/economy/WorkerModel.h"
#include "game/economy/WorldInfo.h"
#include "game/orders/OrderModel.h"

class WorldModel {
public:
    // The saved record, changed in place; shared with the state root.
    std::shared_ptr<WorldInfo> infoPtr;
    WorldInfo& Info;
    // Layout entries the stored record lacked and the model added (RecordRepair reports them).
    Kestrel::FieldRepairs layoutRepairs;
    // Sole-production models, then print areas, then dyeing machines.
    std::vector<std::shared_ptr<BaseAreaModel>> Areas;
    std::vector<std::shared_ptr<SoleProductionModel>> soleProductionModels;
    std::vector<std::shared_ptr<PrintAreaModel>> printAreaModels;
    std::vector<std::shared_ptr<DyeingMachineModel>> dyeingMachineModels;
    std::vector<std::shared_ptr<ProductionAreaModel>> productionAreasModels;
    std::vector<std::shared_ptr<ShelfModel>> shelfModels;
    std::vector<std::shared_ptr<ShelfModel>> warehouses;
    std::unique_ptr<WorkerModel> SpiralWorker;
    std::unique_ptr<WorkerModel> RepairWorker;
    std::unique_ptr<OrderModel> orderModel;
    int WorldID = 0;
    // Unlock groups: within a group each area needs the one before it unlocked.
    std::vector<std::vector<int>> GroupToArea;
    std::map<int, int> AreaToGroup;

    virtual ~WorldModel() = default;
    WorldModel(const WorldModel&) = delete;
    WorldModel& operator=(const WorldModel&) = delete;

    double Coin() const { return Info.Coin; }
    std::string CoinStr() const;
    int MapCoin() const { return Info.MapCoin; }
    std::string MapCoinStr() const;
    // Adds `value` (negative spends), clamps at 0, raises OnMoneyChange with the new balance.
    void SetCoin(double value);
    // SetCoin without the event.
    void OnlySetCoin(double value);
    void SendCoinChangeEvent();
    bool IsEnough(double coin) const { return coin <= Info.Coin; }

    // The first area with this id, or null.
    BaseAreaModel* GetAreaModel(int id) const;
    // The rank of that area; throws std::out_of_range when the world has no such area.
    int GetAreaLevel(int id) const;
    // The area models of the group holding `id`, in group order (areas this world lacks left
    // out); empty when it is in no group.
    std::vector<BaseAreaModel*> GetGroupArea(int id) const;
    // Whether the area may be unlocked: first of its group, or the one before it is unlocked.
    // An area in no group has nothing before it.
    bool GetGroupAreaState(int id) const;
    // The average salary per cycle of the unlocked areas (`num` is not used); 0 when none is
    // unlocked.
    double GetOrderCoin(int num) const;

    // Advances tree `treeIndex` of plot `areaID`; an unknown plot is ignored.
    void CurrentTreeState(int areaID, int treeIndex);
    // Stores the rubber count; OnRubberNumChange with +1 when it rose, else -1.
    void SetRubber(int num);
    int GetRubberNum() const { return Info.RubberNum; }
    void SetRotaryBeltRubber(int num) { Info.RotaryBeltRubberNum = num; }
    int GetRotaryBeltRubberNum() const { return Info.RotaryBeltRubberNum; }

    int WarehouseResourcesNum(ResourcesType type) const;
    int AllWarehouseResourcesNum() const;
    // The warehouse total against the fixed capacity of 60, e.g. "12/60".
    std::string AllWarehouseScale() const;
    float AllWarehouseProgress() const;
    double GetWarehouseEstimatedMoney() const { return 0; }
    double GetCoinSpeed() const { return 0; }

    TaskInfo& GetTaskInfo() { return Info.taskInfo; }
    // Stores the record under its world's record type; the base stores nothing.
    virtual void Save() {}

    static constexpr int kWarehouseCapacity = 60;

protected:
    WorldModel(std::shared_ptr<WorldInfo> info, int worldID);
    // The construction steps after the fields are stored. Each world's constructor calls it,
    // since the virtual steps only reach the world's own versions once it is being built.
    void Build();
    virtual void InitGroup() {}
    // Creates the empty model lists; each world then completes its record and builds models.
    virtual void InitFactorys();
    // Builds the reverse map of GroupToArea.
    void FillAreaToGroup();

    // Appends the layout's entry for each missing index until `list` has `count` entries. On a
    // first run every entry is missing, so this lays out the whole world; a stored record that
    // lost entries gets them back as on a first run instead of failing at boot.
    template <class E, class Make>
    void CompleteLayout(std::vector<E>& list, std::size_t count, const char* listName, Make make) {
        if (list.size() < count && !firstRun_) {
            layoutRepairs.Add(listName,
                              "has " + std::to_string(list.size()) + " entries, the layout has " +
                                  std::to_string(count),
                              "the missing ones start as on a first run");
        }
        while (list.size() < count) list.push_back(make(list.size()));
    }
    // A first run has every layout list empty; a record that lost only some lists (an empty
    // soleProductionInfos beside saved print areas) is damage, and its repair is listed.
    void BeginLayout() {
        firstRun_ = Info.soleProductionInfos.empty() && Info.printAreaInfos.empty() &&
                    Info.dyeingMachineInfos.empty() && Info.productionAreaInfos.empty() &&
                    Info.shelfInfos.empty() && Info.warehouses.empty();
    }

private:
    bool firstRun_ = false;
};
