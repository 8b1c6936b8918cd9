// What the floor looks like from outside, as JSON: per machine area its finished cycles, coins
// paid and whether it waits on a full shelf; per shelf and warehouse the goods held by kind;
// boxes delivered by kind; goods in transit by kind; and the goods ledger.
#pragma once

#include <array>
#include <nlohmann/json.hpp>

class BaseWorld;

namespace FloorReport {

// {"areas": {"<id>": {"cycles", "coins", "waiting"}}, "shelves": {"<id>": {"<kind>": n}},
//  "warehouses": {"<id>": {"<kind>": n}}, "boxes": {"WhiteBox": n, "ColorBox": n},
//  "in_transit": {"<kind>": n}, "ledger": {"loaded"|"made"|"consumed"|"moved": {"<kind>": n}}}.
// Kinds with a count of 0 are left out of the per-holder and transit maps. The plantation,
// rubber store, truck, belt and order keys come from PlantationAndTransport::ToJson.
nlohmann::json ToJson(const BaseWorld& world);

// Goods of each kind alive on the floor that no holder (shelf, warehouse, rubber store, truck
// bed, belt, order car, forks) holds: in a worker's hand or the grabber, on a path, going into
// a machine.
std::array<long, 6> InTransit(const BaseWorld& world);

// Goods of each kind taken from the goods pool and not returned.
std::array<long, 6> Alive();

}  // namespace FloorReport
