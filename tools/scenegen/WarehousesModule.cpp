// The three warehouses at the far end of the floor; each box rides in from the packing point.
#include <string>

#include "tools/scenegen/FloorLayout.h"
#include "tools/scenegen/SceneModules.h"

namespace scenegen {

void AddWarehouses(SceneBuilder& scene) {
    using namespace layout;
    for (int i = 0; i < 3; ++i) {
        const double x = kWarehouseX[i];
        Json store = Instance("Warehouse", "Warehouse" + std::to_string(i + 1), x, 0, kWarehouseZ);
        // From the packing point (in the store's own space) to the front of the store.
        Json ride = Component(
            "SplinePath", {{"points", Json::array({Vec(-x, kBeltY, kPackingZ - kWarehouseZ),
                                                   Vec(0, kBeltY, kPackingZ - kWarehouseZ - 1.0),
                                                   Vec(0, kBeltY, 1.6)})},
                           {"shape", "Linear"}});
        store["overrides"] =
            Json::array({{{"path", "Spline"}, {"components", Json::array({ride})}}});
        scene.AddTo("Warehouses", store);
    }
}

}  // namespace scenegen
