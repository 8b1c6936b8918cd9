/*
 * Runs the parts common to the worlds: wiring models to their world, changing coins, answering
 * unlock questions and totalling the warehouses. A world's constructor calls Build, whose virtual
 * steps supply the models and groups. Coin changes pass through OnlySetCoin, which guards the
 * saved balance, and SetCoin then announces the result. Group queries go from an area id to its
 * group through AreaToGroup, then back to models through GetAreaModel, so the reverse map must
 * match GroupToArea.
 */
#include "game/economy/WorldModel.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "Framework/Events/EvtDispatcher.h"
#include "engine/core/Log.h"
#include "game/economy/StringUtils.h"

// Info refers to the object infoPtr holds, which works because infoPtr is declared first and so is
// initialised first.
WorldModel::WorldModel(std::shared_ptr<WorldInfo> info, int worldID)
    : infoPtr(std::move(info)), Info(*infoPtr), WorldID(worldID) {}

void WorldModel::Build() {
    // Comes first because the loops below can only wire models that already exist.
    InitFactorys();
    for (const auto& area : Areas) {
        area->SetWorld(*this);
        area->SetWorldID(WorldID);
    }
    for (const auto& plot : productionAreasModels) plot->SetWorld(*this);
    SpiralWorker = std::make_unique<WorkerModel>(Info.SpiralWorker, 1);
    RepairWorker = std::make_unique<WorkerModel>(Info.RepairWorker, 2);
    SpiralWorker->SetWorld(*this);
    RepairWorker->SetWorld(*this);
    orderModel = std::make_unique<OrderModel>(Info.orderInfo);
    InitGroup();
}

void WorldModel::InitFactorys() {
    Areas.clear();
    soleProductionModels.clear();
    printAreaModels.clear();
    dyeingMachineModels.clear();
    productionAreasModels.clear();
    shelfModels.clear();
    warehouses.clear();
}

void WorldModel::FillAreaToGroup() {
    AreaToGroup.clear();
    for (std::size_t group = 0; group < GroupToArea.size(); ++group) {
        // The groups {1, 2} and {3, 5} give 1 -> 0, 2 -> 0, 3 -> 1, 5 -> 1. An id listed twice
        // would keep its later group.
        for (int id : GroupToArea[group]) AreaToGroup[id] = static_cast<int>(group);
    }
}

std::string WorldModel::CoinStr() const {
    return StringUtils::GetNumStr(Info.Coin);
}

std::string WorldModel::MapCoinStr() const {
    return StringUtils::GetNumStr(static_cast<std::int64_t>(Info.MapCoin));
}

void WorldModel::SetCoin(double value) {
    OnlySetCoin(value);
    // Sent even when the change was refused, carrying the balance that was kept.
    SendCoinChangeEvent();
}

void WorldModel::OnlySetCoin(double value) {
    // A non-finite balance would be saved as nothing and come back as 0 coins: refuse the change
    // (a broken formula, an infinite salary) and keep the balance.
    if (!std::isfinite(value) || !std::isfinite(Info.Coin + value)) {
        engine::Log::Error("World " + std::to_string(WorldID) + ": refused a coin change of " +
                           std::to_string(value) + "; the balance stays " +
                           std::to_string(Info.Coin));
        return;
    }
    // With 100 coins, a change of -100.7 leaves 0.
    Info.Coin = std::max(Info.Coin + value, 0.0);
}

void WorldModel::SendCoinChangeEvent() {
    EvtDispatcher::Trigger(Events::OnMoneyChange, {Info.Coin});
}

BaseAreaModel* WorldModel::GetAreaModel(int id) const {
    for (const auto& area : Areas) {
        if (area->ID == id) return area.get();
    }
    return nullptr;
}

int WorldModel::GetAreaLevel(int id) const {
    BaseAreaModel* area = GetAreaModel(id);
    if (area == nullptr) {
        throw std::out_of_range("world " + std::to_string(WorldID) + " has no area " +
                                std::to_string(id));
    }
    return area->Rank();
}

std::vector<BaseAreaModel*> WorldModel::GetGroupArea(int id) const {
    std::vector<BaseAreaModel*> group;
    auto it = AreaToGroup.find(id);
    if (it == AreaToGroup.end()) return group;
    for (int member : GroupToArea[static_cast<std::size_t>(it->second)]) {
        // A group may list ids this world has no model for: in world 1 the group {3, 5} yields
        // area 3 alone.
        if (BaseAreaModel* area = GetAreaModel(member)) group.push_back(area);
    }
    return group;
}

bool WorldModel::GetGroupAreaState(int id) const {
    auto it = AreaToGroup.find(id);
    if (it == AreaToGroup.end()) return true;
    const std::vector<int>& group = GroupToArea[static_cast<std::size_t>(it->second)];
    auto position = std::find(group.begin(), group.end(), id);
    if (position == group.begin()) return true;
    // For area 5 in the group {3, 5} this looks up area 3. A predecessor without a model counts as
    // locked, so the area after it stays closed.
    const BaseAreaModel* before = GetAreaModel(*(position - 1));
    return before != nullptr && before->IsUnlock();
}

double WorldModel::GetOrderCoin(int) const {
    double sum = 0;
    int unlocked = 0;
    for (const auto& area : Areas) {
        if (!area->IsUnlock()) continue;
        sum += area->Salary();
        ++unlocked;
    }
    // Unlocked salaries of 10 and 30 give 20, whatever the locked areas would earn. The zero test
    // avoids dividing by 0.
    return unlocked == 0 ? 0 : sum / unlocked;
}

void WorldModel::CurrentTreeState(int areaID, int treeIndex) {
    for (const auto& plot : productionAreasModels) {
        if (plot->ID == areaID) {
            plot->SetTreeState(treeIndex);
            return;
        }
    }
}

void WorldModel::SetRubber(int num) {
    // Compared before the stored count is overwritten. Setting 5 over 5 also sends -1.
    const int change = num > Info.RubberNum ? 1 : -1;
    Info.RubberNum = num;
    EvtDispatcher::Trigger(Events::OnRubberNumChange, {change});
}

int WorldModel::WarehouseResourcesNum(ResourcesType type) const {
    return std::accumulate(warehouses.begin(), warehouses.end(), 0, [type](int sum, const auto& w) {
        return sum + w->GetResourcesNum(type);
    });
}

int WorldModel::AllWarehouseResourcesNum() const {
    return std::accumulate(warehouses.begin(), warehouses.end(), 0,
                           [](int sum, const auto& w) { return sum + w->GetAllResourcesNum(); });
}

std::string WorldModel::AllWarehouseScale() const {
    return std::to_string(AllWarehouseResourcesNum()) + "/" + std::to_string(kWarehouseCapacity);
}

float WorldModel::AllWarehouseProgress() const {
    // Dividing as double keeps the fraction: 12 of 60 gives 0.2, where integers would give 0. The
    // result is not capped, so 90 gives 1.5.
    return static_cast<float>(AllWarehouseResourcesNum() / static_cast<double>(kWarehouseCapacity));
}
