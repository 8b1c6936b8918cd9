// Binding the plantation, the rubber transport and the order vehicles to the world model.
#include "game/floor/PlantationAndTransport.h"

#include <string>

#include "Framework/Events/EvtDispatcher.h"
#include "game/economy/WorldModel.h"
#include "game/floor/Forklift.h"
#include "game/floor/PathManager.h"

namespace {
// Folds two failures into one null: no object at `path`, or an object there without a T. Callers
// then test a single pointer.
template <class T>
T* Child(engine::SceneObject& root, const char* path) {
    engine::SceneObject* o = root.Find(path);
    return o ? o->GetComponent<T>() : nullptr;
}

// PathManager::Inst is set in that component's Awake, so before then, or in a scene without one,
// the result is null just as for a missing path.
engine::SplinePathComponent* ScenePath(PathType type) {
    return PathManager::Inst ? PathManager::Inst->GetPath(type) : nullptr;
}
}  // namespace

void PlantationAndTransport::InitRubberArea(engine::SceneObject& root, WorldModel& model) {
    world_ = &model;
    rubberArea = Child<RubberArea>(root, "RubberArea");
    if (rubberArea) rubberArea->Init(model, model.GetRubberNum());
}

// The list is emptied first, so a repeated call rebuilds it instead of adding the same plots
// twice. Without a "ProductionAreas" child it stays empty.
void PlantationAndTransport::InitProductionAreas(engine::SceneObject& root, WorldModel& model) {
    world_ = &model;
    productionAreas.clear();
    engine::SceneObject* group = root.Find("ProductionAreas");
    if (!group) return;
    for (const auto& child : group->children()) {
        ProductionArea* plot = child->GetComponent<ProductionArea>();
        if (!plot) continue;
        // The index counts plots found so far, not children. If the second child has no
        // ProductionArea, the third child becomes plot 1 and gets model 1.
        const std::size_t i = productionAreas.size();
        // A plot with no model (the world has fewer plots than the scene) stays locked.
        if (i < model.productionAreasModels.size())
            plot->Init(*model.productionAreasModels[i], model);
        // A plot without a model is listed too. Its Model stays null, so its IsUnlock answers
        // false.
        productionAreas.push_back(plot);
    }
}

// Needs InitRubberArea and InitProductionAreas to have run: the roster is built from
// productionAreas, and both the crew and the truck are given rubberArea.
void PlantationAndTransport::InitTreeAera(engine::SceneObject& root, WorldModel& model) {
    world_ = &model;
    // Fills the roster before the crew is set up, because hired workers start at once and look for
    // trees in it.
    RefreshTrees();
    if (engine::SceneObject* workers = root.Find("TreeWorker")) {
        // The crew gets the roster's address, not a copy, so this object must stay where it is;
        // its copy operations are deleted.
        crew.InitWorker(*workers, model, {&trees, rubberArea, &model});
    }
    truck = Child<Truck>(root, "Truck");
    rotaryBelt = Child<RotaryBelt>(root, "RotaryBelt");
    // The truck needs both ends of its trip. If the store or the belt is missing it is left
    // without Init, while the belt below is still set up on its own.
    if (truck && rubberArea && rotaryBelt) truck->Init(*rubberArea, *rotaryBelt, 0);
    if (rotaryBelt) {
        rotaryBelt->Init(model, ScenePath(PathType::ResinPath), model.GetRotaryBeltRubberNum());
    }
}

// The flag keeps a repeated call from adding the handlers again until RemoveEvents has cleared it.
void PlantationAndTransport::InitEvent() {
    if (listening_) return;
    EvtDispatcher::AddListener(Events::OnWorkerAdd,
                               engine::Bind(this, &PlantationAndTransport::AddWorker));
    EvtDispatcher::AddListener(Events::OnProductionAreaUnlock,
                               engine::Bind(this, &PlantationAndTransport::RefreshTrees));
    listening_ = true;
}

// The handlers are bound to this object, so they have to be gone before it dies; the destructor
// calls this too. Without a prior InitEvent it does nothing.
void PlantationAndTransport::RemoveEvents() {
    if (!listening_) return;
    EvtDispatcher::RemoveListener(Events::OnWorkerAdd,
                                  engine::Bind(this, &PlantationAndTransport::AddWorker));
    EvtDispatcher::RemoveListener(Events::OnProductionAreaUnlock,
                                  engine::Bind(this, &PlantationAndTransport::RefreshTrees));
    listening_ = false;
}

// The forklift is looked up before the early return, so Held and ToJson can count it even when
// there is no order car or no order model.
void PlantationAndTransport::InitOrderCar(engine::SceneObject& root, WorldModel& model,
                                          std::function<Capacity*(ResourcesType)> warehouses) {
    orderCar = Child<OrderCar>(root, "OrderCar");
    forklift = Child<Forklift>(root, "Forklift");
    if (!orderCar || !model.orderModel) return;
    // A forklift already set on the car is kept; the one found here only fills an empty slot.
    if (!orderCar->forklift) orderCar->forklift = forklift;
    orderCar->Init(*model.orderModel, ScenePath(PathType::OrderCarEnterPath),
                   ScenePath(PathType::OrderCarLeavePath), std::move(warehouses));
}

// The event's arguments are ignored: any plot unlock rebuilds the roster from the whole
// productionAreas list.
void PlantationAndTransport::RefreshTrees(const EvtArgs&) {
    trees.RefreshTrees(productionAreas);
}

// Counts only what stands in each holder's Resources list. Belt rubbers still waiting for their
// refill turn are therefore left out here, while the belt figure in ToJson includes them.
std::array<long, kResourcesTypeCount> PlantationAndTransport::Held() const {
    std::array<long, kResourcesTypeCount> counts{};
    auto add = [&counts](const Capacity* holder) {
        if (!holder) return;
        // The kind's enum value is the array index, so each ResourcesType must lie below
        // kResourcesTypeCount.
        for (const BaseObj* good : holder->Resources)
            ++counts[static_cast<int>(good->resourcesType)];
    };
    add(rubberArea);
    add(truck);
    add(rotaryBelt);
    add(orderCar);
    add(forklift);
    return counts;
}

nlohmann::json PlantationAndTransport::ToJson() const {
    int states[3] = {0, 0, 0};
    // The remainder folds higher states back onto the three slots: 3 counts as intact and 4 as
    // tapped.
    for (const TreeObj* tree : trees.TreeObjs) ++states[tree->CurrentState % 3];
    int spiralJobs = 0;
    int repairJobs = 0;
    double spiralCoins = 0;
    double repairCoins = 0;
    for (const SpiralWorker* w : crew.spiralWorkers) {
        spiralJobs += w->jobsDone();
        spiralCoins += w->coinsPaid();
    }
    for (const RepairWorker* w : crew.repairWorkers) {
        repairJobs += w->jobsDone();
        repairCoins += w->coinsPaid();
    }
    nlohmann::json out;
    out["plantation"] = {
        {"trees", {{"intact", states[0]}, {"tapped", states[1]}, {"regrowing", states[2]}}},
        {"plots_unlocked", ProductionAreasCount()},
        {"workers", {{"spiral", crew.spiralWorkers.size()}, {"repair", crew.repairWorkers.size()}}},
        {"jobs", {{"spiral", spiralJobs}, {"repair", repairJobs}}},
        {"coins", {{"spiral", spiralCoins}, {"repair", repairCoins}}}};
    if (rubberArea) {
        out["rubber_store"] = {{"rubbers", rubberArea->GetAllResourcesNum()},
                               {"full", rubberArea->IsFull}};
    }
    if (truck) {
        // Rubbers in the grabber are not part of the truck's own list, so they are added: 5 on the
        // bed and 1 grabbed give 6.
        out["truck"] = {{"rubbers", truck->GetAllResourcesNum() + truck->grabbed()},
                        {"driving", truck->follower && truck->follower->speed > 0},
                        {"delivered", truck->delivered()}};
    }
    if (rotaryBelt) {
        out["belt"] = {{"rubbers", rotaryBelt->savedCount()}, {"taken", rotaryBelt->taken()}};
    }
    if (orderCar) {
        const OrderModel* orders = orderCar->orderModel;
        // The order item is read only while an order is running; otherwise state and ordered are
        // reported as 0.
        const bool running = orders && orders->IsWorking();
        out["order"] = {
            {"state", running ? static_cast<int>(orders->Info.orderItem->OrderState) : 0},
            {"ordered", running ? orders->Info.orderItem->OrderNum : 0},
            {"loaded", orderCar->GetAllResourcesNum()},
            {"parked", orderCar->IsParked()},
            {"forklift", forklift ? forklift->GetAllResourcesNum() : 0}};
    }
    return out;
}
