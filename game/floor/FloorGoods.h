// Taking goods from the pool and giving them back, booked in the floor's ledger.
#pragma once

#include "engine/core/Transform.h"
#include "game/economy/ResourcesType.h"

class FloorLedger;

namespace FloorGoods {

// A new good of `type` from the goods pool, at the scene root, booked as made. Null (and an
// error line) when the pool has no such template.
engine::Transform* Make(ResourcesType type);
// As Make, booked as loaded from a saved count.
engine::Transform* Load(ResourcesType type);
// Returns the good to the pool (its tweens and path stopped), booked as consumed.
void Consume(engine::Transform* good);
// The kind of a good (its BaseObj tag); Rubber for an object without one.
ResourcesType KindOf(const engine::Transform& good);

// The ledger of the live world root; null (nothing booked) when there is none.
FloorLedger* Ledger();

}  // namespace FloorGoods
