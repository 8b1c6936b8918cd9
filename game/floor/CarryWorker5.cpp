// Takes dyed shoes down the colour-box line.
#include "game/floor/CarryWorker5.h"

#include "game/floor/BaseWorld.h"
#include "game/floor/FloorContent.h"
#include "game/floor/Shelf.h"

// Holds dyed shoes back until some warehouse has room, since each pair ends up as a box. With no
// world CanRemove is false, so IRemove checks again next frame and the worker keeps the good.
bool CarryWorker5::CanRemove() const {
    const BaseWorld* world = BaseWorld::Inst();
    return world && !world->IsAllWarehouseFull();
}

void CarryWorker5::RegisterContentType() {
    engine::ComponentRegistry::Register<CarryWorker5>(
        "CarryWorker5", [](CarryWorker5& w, const nlohmann::json& f, engine::ContentContext& ctx) {
            w.shelf = FloorContent::ReadRef<Shelf>(f, "shelf", w.shelf, ctx, "Shelf");
            w.spline = FloorContent::ReadRef<engine::SplinePathComponent>(f, "spline", w.spline,
                                                                          ctx, "SplinePath");
        });
}
