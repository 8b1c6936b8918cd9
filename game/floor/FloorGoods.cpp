// Taking goods from the pool and giving them back, booked in the floor's ledger.
#include "game/floor/FloorGoods.h"

#include "engine/spline/PathFollower.h"
#include "engine/tween/Tween.h"
#include "game/floor/BaseObj.h"
#include "game/floor/BaseWorld.h"
#include "game/floor/FloorLedger.h"
#include "game/pool/OBJPool.h"

namespace FloorGoods {
namespace {

// Shared by Make and Load, which differ solely in the ledger column they book to.
engine::Transform* Spawn(ResourcesType type) {
    return OBJPool::inst()->GetResources(type);
}
}  // namespace

engine::Transform* Make(ResourcesType type) {
    engine::Transform* good = Spawn(type);
    // A null good is not booked, so a kind without a template leaves the ledger unchanged.
    if (FloorLedger* ledger = Ledger(); good && ledger) ledger->Made(type);
    return good;
}

engine::Transform* Load(ResourcesType type) {
    engine::Transform* good = Spawn(type);
    if (FloorLedger* ledger = Ledger(); good && ledger) ledger->Loaded(type);
    return good;
}

void Consume(engine::Transform* good) {
    if (!good) return;
    // A tween or path still running would go on moving the object after the pool has it back.
    engine::Tweens::Kill(good);
    if (auto* follower = good->sceneObject().GetComponent<engine::PathFollower>()) {
        follower->ClearPath();
    }
    // The kind is read from the good's tag before the pool takes the object back.
    if (FloorLedger* ledger = Ledger()) ledger->Consumed(KindOf(*good));
    OBJPool::inst()->RemoveResources(good);
}

ResourcesType KindOf(const engine::Transform& good) {
    const BaseObj* tag = good.sceneObject().GetComponent<BaseObj>();
    return tag ? tag->resourcesType : ResourcesType::Rubber;
}

// The pointer leads into the live world object, so fetch it for each booking instead of keeping
// it.
FloorLedger* Ledger() {
    BaseWorld* world = BaseWorld::Inst();
    return world ? &world->ledger : nullptr;
}

}  // namespace FloorGoods
