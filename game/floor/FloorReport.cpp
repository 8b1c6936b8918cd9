// What the floor looks like from outside, as JSON.
#include "game/floor/FloorReport.h"

#include <string>

#include "game/floor/BaseArea.h"
#include "game/floor/BaseWorld.h"
#include "game/floor/Shelf.h"
#include "game/floor/Warehouse.h"
#include "game/pool/OBJPool.h"

namespace FloorReport {
namespace {

// The name is both the JSON key and the template name Alive asks the pool for, so the two uses
// must stay in step.
std::string KindName(int k) {
    return std::string(ResourcesTypeName(static_cast<ResourcesType>(k)));
}

// Starting from object() makes an all-zero count come out as {} instead of null. With dropZero,
// counts of {0, 3, 0, 0, 0, 0} give one key, for kind 1. The ledger's arrays fit this parameter
// only while kResourcesTypeCount is 6.
nlohmann::json ByKind(const std::array<long, 6>& counts, bool dropZero) {
    nlohmann::json out = nlohmann::json::object();
    for (int k = 0; k < kResourcesTypeCount; ++k) {
        if (!dropZero || counts[k] != 0) out[KindName(k)] = counts[k];
    }
    return out;
}

std::array<long, 6> Held(const Capacity& holder) {
    std::array<long, 6> counts{};
    for (int k = 0; k < kResourcesTypeCount; ++k) {
        counts[k] = holder.GetResourcesNum(static_cast<ResourcesType>(k));
    }
    return counts;
}

}  // namespace

std::array<long, 6> Alive() {
    std::array<long, 6> counts{};
    // Before a pool exists nothing can be alive, so the counts stay zero.
    if (!OBJPool::pool) return counts;
    for (int k = 0; k < kResourcesTypeCount; ++k) {
        counts[k] = OBJPool::pool->CountSpawned(KindName(k));
    }
    return counts;
}

// Found by subtraction: with 10 of a kind alive, 4 on shelves, 3 in warehouses and 1 in the chain,
// 2 are in transit. A negative result means holders count goods the pool does not list as spawned.
std::array<long, 6> InTransit(const BaseWorld& world) {
    std::array<long, 6> counts = Alive();
    auto subtract = [&counts](const Capacity& holder) {
        const auto held = Held(holder);
        for (int k = 0; k < kResourcesTypeCount; ++k) counts[k] -= held[k];
    };
    for (const Shelf* s : world.shelfs) subtract(*s);
    for (const Warehouse* w : world.warehouses) subtract(*w);
    // The chain reports its own holders. A holder added outside these three sources would have its
    // goods shown as in transit.
    const auto chainHeld = world.chain.Held();
    for (int k = 0; k < kResourcesTypeCount; ++k) counts[k] -= chainHeld[k];
    return counts;
}

nlohmann::json ToJson(const BaseWorld& world) {
    nlohmann::json out;
    nlohmann::json areas = nlohmann::json::object();
    for (const BaseArea* area : world.Areas) {
        // IDs become string keys, so two areas sharing an ID would leave just the later one in the
        // report.
        areas[std::to_string(area->ID())] = {
            {"cycles", area->cycles}, {"coins", area->coinsPaid}, {"waiting", area->IsWaiting()}};
    }
    out["areas"] = areas;
    nlohmann::json shelves = nlohmann::json::object();
    for (const Shelf* s : world.shelfs) shelves[std::to_string(s->ID())] = ByKind(Held(*s), true);
    out["shelves"] = shelves;
    nlohmann::json stores = nlohmann::json::object();
    for (const Warehouse* w : world.warehouses) {
        stores[std::to_string(w->ID())] = ByKind(Held(*w), true);
    }
    out["warehouses"] = stores;
    const auto& boxes = world.boxesDelivered();
    out["boxes"] = {{"WhiteBox", boxes[static_cast<int>(ResourcesType::WhiteBox)]},
                    {"ColorBox", boxes[static_cast<int>(ResourcesType::ColorBox)]}};
    out["in_transit"] = ByKind(InTransit(world), true);
    const FloorLedger& ledger = world.ledger;
    out["ledger"] = {{"loaded", ByKind(ledger.loaded(), true)},
                     {"made", ByKind(ledger.made(), true)},
                     {"consumed", ByKind(ledger.consumed(), true)},
                     {"moved", ByKind(ledger.moved(), true)}};
    // update overwrites keys of the same name, so the chain's keys must differ from those set
    // above.
    out.update(world.chain.ToJson());
    if (!world.restored.is_null()) out["restored"] = world.restored;
    return out;
}

}  // namespace FloorReport
