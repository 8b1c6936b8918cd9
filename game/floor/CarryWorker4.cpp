// Takes the dyed shoes its dyeing machine hands over to its dyed-shoes shelf.
#include "game/floor/CarryWorker4.h"

#include "game/floor/DyeingMachine.h"
#include "game/floor/FloorContent.h"
#include "game/floor/Shelf.h"

void CarryWorker4::RegisterContentType() {
    engine::ComponentRegistry::Register<CarryWorker4>(
        "CarryWorker4", [](CarryWorker4& w, const nlohmann::json& f, engine::ContentContext& ctx) {
            w.shelf = FloorContent::ReadRef<Shelf>(f, "shelf", w.shelf, ctx, "Shelf");
            if (auto* a = FloorContent::ReadRef<DyeingMachine>(f, "area", nullptr, ctx,
                                                               "DyeingMachine")) {
                w.area = a;
            }
        });
}
