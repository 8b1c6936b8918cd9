// A shelf-fed carry worker at the head of a boxing line.
#include "game/floor/BoxLineCarrier.h"

#include "game/floor/BaseWorld.h"
#include "game/floor/FloorGoods.h"
#include "game/floor/PathRide.h"
#include "game/util/ToolManager.h"

// Turns a good into a box by way of a ride along the line, with one warehouse slot booked from the
// start. A slot booked earlier by PromiseBox is used; otherwise one is booked now.
void BoxLineCarrier::SendToBoxing(engine::Transform* good, ResourcesType box) {
    BaseWorld* world = BaseWorld::Inst();
    if (!good || !world) return;
    if (!boxPromised_) world->PromiseBox();
    // The booking now belongs to the riding good, so CancelPromise can no longer return it.
    boxPromised_ = false;
    const float ride = PathRide::Start(*good, spline);
    StartRoutine(ToolManager::IDoAction(ride, [good, box] {
        FloorGoods::Consume(good);
        // Looked up again, as the world may have gone during the ride.
        if (BaseWorld* w = BaseWorld::Inst()) w->CreatBox(box);
    }));
}

void BoxLineCarrier::PromiseBox() {
    BaseWorld* world = BaseWorld::Inst();
    if (!world || boxPromised_) return;
    world->PromiseBox();
    boxPromised_ = true;
}

void BoxLineCarrier::CancelPromise() {
    BaseWorld* world = BaseWorld::Inst();
    if (world && boxPromised_) world->CancelBoxPromise();
    boxPromised_ = false;
}
