// Takes soles from the sole shelf to its print area.
#include "game/floor/CarryWorker1.h"

#include "game/floor/BaseArea.h"
#include "game/floor/FloorContent.h"
#include "game/floor/Shelf.h"

// Ties both ends of the trip to the print area: CanTake needs it unlocked before soles are taken,
// and CanRemove holds the put-down while it works. With no area both answer false, and PutDown
// does nothing.
bool CarryWorker1::CanRemove() const {
    return area && !area->IsWork;
}

bool CarryWorker1::CanTake() const {
    return area && area->IsUnlock() && ShelfFedCarrier::CanTake();
}

void CarryWorker1::PutDown(engine::Transform* good) {
    if (area) area->Add(good);
}

void CarryWorker1::RegisterContentType() {
    engine::ComponentRegistry::Register<CarryWorker1>(
        "CarryWorker1", [](CarryWorker1& w, const nlohmann::json& f, engine::ContentContext& ctx) {
            w.shelf = FloorContent::ReadRef<Shelf>(f, "shelf", w.shelf, ctx, "Shelf");
            w.area = FloorContent::ReadRef<BaseArea>(f, "area", w.area, ctx, "BaseArea");
        });
}
