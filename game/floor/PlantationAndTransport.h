// The part of a world floor from the trees to the order car: the plantation plots and their
// workers, the rubber store, the truck, the rotary belt, and the order car with its forklift.
// The world root owns one and calls its steps in the order its Init gives.
//
// Children of the world root it binds: "ProductionAreas" (child i with plot model i; extra
// plots stay locked), "TreeWorker/SpiralWorkers", "TreeWorker/RepairWorkers", "RubberArea",
// "Truck", "RotaryBelt", "OrderCar" and "Forklift"; the paths come from the scene's PathManager.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "Framework/Events/EvtArg.h"
#include "game/floor/OrderCar.h"
#include "game/floor/ProductionArea.h"
#include "game/floor/RotaryBelt.h"
#include "game/floor/RubberArea.h"
#include "game/floor/TreeRoster.h"
#include "game/floor/TreeWorkerCrew.h"
#include "game/floor/Truck.h"

class Forklift;
class WorldModel;

class PlantationAndTransport {
public:
    std::vector<ProductionArea*> productionAreas;
    TreeRoster trees;
    TreeWorkerCrew crew;
    RubberArea* rubberArea = nullptr;
    Truck* truck = nullptr;
    RotaryBelt* rotaryBelt = nullptr;
    OrderCar* orderCar = nullptr;
    Forklift* forklift = nullptr;

    PlantationAndTransport() = default;
    PlantationAndTransport(const PlantationAndTransport&) = delete;
    PlantationAndTransport& operator=(const PlantationAndTransport&) = delete;
    ~PlantationAndTransport() { RemoveEvents(); }

    // First step of the world's Init: the store refilled from the saved rubber count.
    void InitRubberArea(engine::SceneObject& root, WorldModel& model);
    // With the machine areas: every plot bound to its plantation model.
    void InitProductionAreas(engine::SceneObject& root, WorldModel& model);
    // The trees in play, the hired workers (starting on the spot), the truck and the belt with
    // its saved rubbers.
    void InitTreeAera(engine::SceneObject& root, WorldModel& model);
    // Listens for hires and plot unlocks.
    void InitEvent();
    // Last step: the order car (and its forklift), which fetches boxes with `warehouses`.
    void InitOrderCar(engine::SceneObject& root, WorldModel& model,
                      std::function<Capacity*(ResourcesType)> warehouses);
    void RemoveEvents();

    // The next free tree in `state`, reserved; null when none is free.
    TreeObj* GetTree(int state) { return trees.GetTree(state); }
    int ProductionAreasCount() const { return TreeRoster::ProductionAreasCount(productionAreas); }
    void RefreshTrees(const EvtArgs& args = {});
    void AddWorker(const EvtArgs& args) { crew.OnWorkerAdd(args); }

    // Goods held by the store, the truck bed, the belt, the car and the forks, by kind.
    std::array<long, kResourcesTypeCount> Held() const;

    // {"plantation": {"trees": {"intact", "tapped", "regrowing"}, "plots_unlocked",
    //  "workers": {"spiral", "repair"}, "jobs": {"spiral", "repair"},
    //  "coins": {"spiral", "repair"}},
    //  "rubber_store": {"rubbers", "full"}, "truck": {"rubbers", "driving", "delivered"},
    //  "belt": {"rubbers", "taken"}, "order": {"state", "ordered", "loaded", "parked", "forklift"}}
    nlohmann::json ToJson() const;

private:
    WorldModel* world_ = nullptr;
    bool listening_ = false;
};
