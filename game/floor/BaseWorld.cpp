// The root of a world scene.
#include "game/floor/BaseWorld.h"

#include <stdexcept>
#include <string>

#include "engine/core/World.h"
#include "game/camera/PanelCameraMove.h"
#include "game/economy/WorldModel.h"
#include "game/floor/Capacity.h"
#include "game/floor/DyeingMachine.h"
#include "game/floor/FloorGoods.h"
#include "game/floor/FloorReport.h"
#include "game/floor/PathRide.h"
#include "game/floor/PrintArea.h"
#include "game/floor/Shelf.h"
#include "game/floor/SoleProduction.h"
#include "game/floor/StallMarks.h"
#include "game/floor/Warehouse.h"
#include "game/util/RandomUtils.h"
#include "game/util/ToolManager.h"

namespace {

// The T of each child of group `path`, in order. A group the scene lacks binds nothing; a child
// without a T, or more children than `models` has entries, is an authoring fault named here.
template <class T, class M>
std::vector<T*> Bind(engine::SceneObject& root, const char* path, const std::vector<M>& models) {
    std::vector<T*> bound;
    engine::SceneObject* group = root.Find(path);
    if (!group) return bound;
    // Fewer children than models is fine: four shelves for five models bind the first four. More
    // would make the callers' loops, which use one index for both lists, read past the models.
    if (group->childCount() > models.size()) {
        throw std::runtime_error("world scene group \"" + std::string(path) + "\" has " +
                                 std::to_string(group->childCount()) + " children but the world " +
                                 "model has " + std::to_string(models.size()));
    }
    for (const auto& child : group->children()) {
        T* actor = child->GetComponent<T>();
        if (!actor) {
            // Skipping the child instead would shift those after it onto the wrong models.
            throw std::runtime_error("world scene group \"" + std::string(path) + "\": child \"" +
                                     child->name() + "\" has no floor actor of the group's kind");
        }
        bound.push_back(actor);
    }
    return bound;
}

}  // namespace

// Set before Init runs, because the areas find their shelves through Inst() while they are being
// initialised.
void BaseWorld::Awake() {
    inst_ = this;
}

void BaseWorld::OnDestroy() {
    chain.RemoveEvents();
    // Clears the pointer only if it still names this root, so a newer root that has already taken
    // over stays reachable.
    if (inst_.get() == this) inst_ = nullptr;
}

// Binds the floor in a fixed order: the model first, since the Init steps read it, then the
// shelves and warehouses, then the machine areas, which look their shelf up by id. The order
// vehicles get a function rather than a warehouse, so each call picks by the stock held at that
// time.
void BaseWorld::Init(WorldModel& model) {
    worldModel = &model;
    chain.InitRubberArea(sceneObject(), model);
    InitShelfs();
    InitArea();
    chain.InitProductionAreas(sceneObject(), model);
    chain.InitTreeAera(sceneObject(), model);
    chain.InitEvent();
    chain.InitOrderCar(sceneObject(), model,
                       [this](ResourcesType type) -> Capacity* { return GetMaxWarehouse(type); });
    // The test keeps a second Init from adding another StallMarks.
    if (!GetComponent<StallMarks>()) sceneObject().AddComponent<StallMarks>()->Bind(*this);
    Isinit = false;
    // Taken last, once the parts are built. Keys missing from the report are left out of the
    // snapshot.
    const nlohmann::json built = FloorReport::ToJson(*this);
    for (const char* key : {"rubber_store", "belt", "plantation", "warehouses", "order"}) {
        if (built.contains(key)) restored[key] = built[key];
    }
}

void BaseWorld::InitShelfs() {
    shelfs = Bind<Shelf>(sceneObject(), "Shelfs", worldModel->shelfModels);
    for (std::size_t i = 0; i < shelfs.size(); ++i) shelfs[i]->Init(*worldModel->shelfModels[i]);
    warehouses = Bind<Warehouse>(sceneObject(), "Warehouses", worldModel->warehouses);
    // GetEmptyWarehouse and GetMaxWarehouse compare exactly three warehouses. A world whose model
    // has none passes this check.
    if (!worldModel->warehouses.empty() && warehouses.size() < 3) {
        throw std::runtime_error("world scene group \"Warehouses\" needs three warehouses, has " +
                                 std::to_string(warehouses.size()));
    }
    for (std::size_t i = 0; i < warehouses.size(); ++i) {
        warehouses[i]->Init(*worldModel->warehouses[i]);
    }
}

void BaseWorld::InitArea() {
    soleProductions =
        Bind<SoleProduction>(sceneObject(), "SoleProductions", worldModel->soleProductionModels);
    printAreas = Bind<PrintArea>(sceneObject(), "PrintAreas", worldModel->printAreaModels);
    dyeingMachines =
        Bind<DyeingMachine>(sceneObject(), "DyeingMachines", worldModel->dyeingMachineModels);
    for (std::size_t i = 0; i < soleProductions.size(); ++i) {
        soleProductions[i]->Init(*worldModel->soleProductionModels[i]);
    }
    for (std::size_t i = 0; i < printAreas.size(); ++i) {
        printAreas[i]->Init(*worldModel->printAreaModels[i]);
    }
    for (std::size_t i = 0; i < dyeingMachines.size(); ++i) {
        dyeingMachines[i]->Init(*worldModel->dyeingMachineModels[i]);
    }
    // Cleared first so a repeated Init does not list machines twice. The entries are the same
    // pointers as in the three lists above, not further actors.
    Areas.clear();
    Areas.insert(Areas.end(), soleProductions.begin(), soleProductions.end());
    Areas.insert(Areas.end(), printAreas.begin(), printAreas.end());
    Areas.insert(Areas.end(), dyeingMachines.begin(), dyeingMachines.end());
}

// Ids count from 1: with five shelves, id 1 gives element 0, id 5 gives element 4, and ids 0 and 6
// give null. The test for ids below 1 comes first, as a negative id would become a huge index in
// the cast.
Shelf* BaseWorld::GetShelf(int id) const {
    if (id < 1 || static_cast<std::size_t>(id) > shelfs.size()) return nullptr;
    return shelfs[static_cast<std::size_t>(id - 1)];
}

// A negative count is taken as 0, so one overbooked warehouse does not use up another's room. Free
// slots of 2, -1 and 0 make 2; with two boxes promised nothing is left and the floor counts as
// full.
bool BaseWorld::IsAllWarehouseFull() const {
    int free = 0;
    for (const Warehouse* w : warehouses) free += std::max(0, w->FreeForNewBoxes());
    return free - boxesPromised_ <= 0;
}

// A negative index stands for three equal counts. So {4, 2, 4} gives the first warehouse, while
// {4, 4, 4} gives a random one.
int BaseWorld::PickWarehouse(const std::array<int, 3>& counts) {
    const int index = ToolManager::GetMaxValue(counts);
    return index >= 0 ? index : RandomUtils::Range(0, static_cast<int>(counts.size()));
}

// With fewer than three warehouses the first is used, or null if there is none. A warehouse is
// returned even when all are full, so callers check for room beforehand with IsAllWarehouseFull.
Warehouse* BaseWorld::GetEmptyWarehouse() const {
    if (warehouses.size() < 3) return warehouses.empty() ? nullptr : warehouses.front();
    std::array<int, 3> free{};
    for (std::size_t i = 0; i < 3; ++i) free[i] = warehouses[i]->FreeForNewBoxes();
    return warehouses[static_cast<std::size_t>(PickWarehouse(free))];
}

Warehouse* BaseWorld::GetMaxWarehouse(ResourcesType type) const {
    if (warehouses.size() < 3) return nullptr;
    std::array<int, 3> held{};
    for (std::size_t i = 0; i < 3; ++i) held[i] = warehouses[i]->GetResourcesNum(type);
    Warehouse* picked = warehouses[static_cast<std::size_t>(PickWarehouse(held))];
    // When no warehouse holds the kind, the counts tie at 0 and a random one is picked; this test
    // turns that pick into null.
    return picked->GetResourcesNum(type) > 0 ? picked : nullptr;
}

// Trades the promise for a reservation on one particular warehouse. The promise is given up first,
// so the same box is not booked twice, and it is also released when no warehouse or box can be
// had.
void BaseWorld::CreatBox(ResourcesType type) {
    CancelBoxPromise();
    Warehouse* target = GetEmptyWarehouse();
    if (!target) return;
    engine::Transform* box = FloorGoods::Make(type);
    if (!box) return;
    // Reserved before the ride begins, so boxes made while this one is travelling see its slot as
    // taken.
    ++target->reserved;
    StartRoutine(IDeliverBox(*target, *box, type));
}

// The warehouse and the box are held by reference across the wait, so both must outlive the ride.
engine::Routine BaseWorld::IDeliverBox(Warehouse& target, engine::Transform& box,
                                       ResourcesType type) {
    co_await engine::WaitForSeconds{PathRide::Start(box, target.Spline)};
    PathRide::End(box);
    // Nothing waits between these two calls, so the slot passes from reserved to stored without
    // showing as free in a later frame.
    --target.reserved;
    target.Add(&box);
    ++boxesDelivered_[static_cast<int>(type)];
}

void BaseWorld::LookAt(int areaId) {
    for (BaseArea* area : Areas) {
        if (area->ID() != areaId) continue;
        if (PanelCameraMove* camera = PanelCameraMove::Find()) {
            camera->Focus(area->transform().position());
        }
        // Ends the search at the first match, even when there is no camera to move.
        return;
    }
}
