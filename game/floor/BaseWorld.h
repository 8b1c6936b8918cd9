// The root of a world scene: binds the floor's actors one-to-one to the world model's lists and
// answers the questions that need the whole floor (which shelf has an id, which warehouse a new
// box goes to or a forklift takes from, whether every warehouse is full).
//
// Children it binds (paths from the root): "Shelfs", "Warehouses", "SoleProductions",
// "PrintAreas", "DyeingMachines"; child i of a group goes with model i of the same kind.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/economy/ResourcesType.h"
#include "game/floor/FloorLedger.h"
#include "game/floor/PlantationAndTransport.h"

class BaseArea;
class DyeingMachine;
class PrintArea;
class Shelf;
class SoleProduction;
class Warehouse;
class WorldModel;

class BaseWorld : public engine::Component {
public:
    // The live world root, null when none exists.
    static BaseWorld* Inst() { return inst_.get(); }

    WorldModel* worldModel = nullptr;
    std::vector<SoleProduction*> soleProductions;
    std::vector<PrintArea*> printAreas;
    std::vector<DyeingMachine*> dyeingMachines;
    // Sole productions, then print areas, then dyeing machines.
    std::vector<BaseArea*> Areas;
    std::vector<Shelf*> shelfs;
    std::vector<Warehouse*> warehouses;
    // True until Init has run to its end.
    bool Isinit = true;
    // The goods book of this floor.
    FloorLedger ledger;
    // The plantation and its workers, the rubber store, truck and belt, and the order vehicles.
    PlantationAndTransport chain;
    // What the floor held right after Init (rubber store, belt, trees, warehouses, order): the
    // state a restart rebuilt from the save, for the kill-and-restart check.
    nlohmann::json restored;

    // Binds the floor to `model`. A scene group with more children than the model has entries,
    // or fewer than three warehouses, throws std::runtime_error naming the group.
    virtual void Init(WorldModel& model);

    // Reserves and returns the next free tree in `state` (0 intact, 1 tapped), null when none.
    TreeObj* GetTree(int state) { return chain.GetTree(state); }
    // The number of plantation plots whose model says unlocked.
    int ProductionAreasCount() const { return chain.ProductionAreasCount(); }
    // Shelf `id` (element id - 1 of shelfs), null for an id the floor lacks.
    Shelf* GetShelf(int id) const;
    // True when no warehouse has a slot left for another box (boxes already on their way count
    // as stored); true for a floor without warehouses.
    bool IsAllWarehouseFull() const;
    // The warehouse with the most slots free for new boxes, the first on ties; when all three
    // have the same number, a random one of them.
    Warehouse* GetEmptyWarehouse() const;
    // The warehouse holding the most of `type` (ties as GetEmptyWarehouse), null when that one
    // holds none.
    Warehouse* GetMaxWarehouse(ResourcesType type) const;
    // Sends a new box of `type` along the chosen warehouse's "Spline"; it is stored there when
    // the ride ends. Takes up one promised slot (PromiseBox) when there is one.
    void CreatBox(ResourcesType type);
    // Books one warehouse slot for a box about to be made; CreatBox uses it up.
    void PromiseBox() { ++boxesPromised_; }
    void CancelBoxPromise() {
        if (boxesPromised_ > 0) --boxesPromised_;
    }
    int boxesPromised() const { return boxesPromised_; }
    // Boxes stored in the warehouses by CreatBox since the floor was built, by kind.
    const FloorLedger::Counts& boxesDelivered() const { return boxesDelivered_; }
    // Points the camera at machine area `areaId` (nothing when the floor lacks it).
    void LookAt(int areaId);

protected:
    void Awake() override;
    void OnDestroy() override;
    void InitShelfs();
    void InitArea();

private:
    // The index GetEmptyWarehouse and GetMaxWarehouse pick from three counts.
    static int PickWarehouse(const std::array<int, 3>& counts);
    // The box's ride along the warehouse's spline; it is stored when the ride ends.
    engine::Routine IDeliverBox(Warehouse& target, engine::Transform& box, ResourcesType type);
    static inline engine::Ref<BaseWorld> inst_;
    int boxesPromised_ = 0;
    FloorLedger::Counts boxesDelivered_{};
};
