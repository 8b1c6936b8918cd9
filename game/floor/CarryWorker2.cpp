// Takes the shoes its print area hands over to its shoes shelf.
#include "game/floor/CarryWorker2.h"

#include "game/floor/FloorContent.h"
#include "game/floor/PrintArea.h"
#include "game/floor/Shelf.h"

void CarryWorker2::RegisterContentType() {
    engine::ComponentRegistry::Register<CarryWorker2>(
        "CarryWorker2", [](CarryWorker2& w, const nlohmann::json& f, engine::ContentContext& ctx) {
            w.shelf = FloorContent::ReadRef<Shelf>(f, "shelf", w.shelf, ctx, "Shelf");
            if (auto* a = FloorContent::ReadRef<PrintArea>(f, "area", nullptr, ctx, "PrintArea")) {
                w.area = a;
            }
        });
}
