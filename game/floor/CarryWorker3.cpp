// Takes shoes into the dyeing machine or down the white-box line.
#include "game/floor/CarryWorker3.h"

#include "game/floor/BaseWorld.h"
#include "game/floor/DyeingMachine.h"
#include "game/floor/FloorContent.h"
#include "game/floor/Shelf.h"

// Picks the destination by the dyeing machine's lock, which is asked again at each step. While the
// machine is locked or absent, CanRemove waits for warehouse room, OnRemoveCleared promises a box
// and LeaveTra sends the shoes to the white-box line. With no world, that branch stays false.
bool CarryWorker3::CanRemove() const {
    if (area && area->IsUnlock()) return !area->IsWork;
    const BaseWorld* world = BaseWorld::Inst();
    return world && !world->IsAllWarehouseFull();
}

void CarryWorker3::OnRemoveCleared() {
    if (!area || !area->IsUnlock()) PromiseBox();
}

void CarryWorker3::LeaveTra(engine::Transform* good) {
    if (area && area->IsUnlock()) {
        // The machine may unlock during the put-down delay, after a box was promised; the shoes
        // now need no box.
        CancelPromise();
        area->Add(good);
        return;
    }
    SendToBoxing(good, ResourcesType::WhiteBox);
}

void CarryWorker3::RegisterContentType() {
    engine::ComponentRegistry::Register<CarryWorker3>(
        "CarryWorker3", [](CarryWorker3& w, const nlohmann::json& f, engine::ContentContext& ctx) {
            w.shelf = FloorContent::ReadRef<Shelf>(f, "shelf", w.shelf, ctx, "Shelf");
            w.area = FloorContent::ReadRef<DyeingMachine>(f, "area", w.area, ctx, "DyeingMachine");
            w.spline = FloorContent::ReadRef<engine::SplinePathComponent>(f, "spline", w.spline,
                                                                          ctx, "SplinePath");
        });
}
