// The order car's road behind the warehouses and the forklift that loads it.
#include "tools/scenegen/ChainLayout.h"
#include "tools/scenegen/SceneModules.h"

namespace scenegen {

void AddOrderVehicles(SceneBuilder& scene) {
    using namespace chain;
    scene.Root("NavFloor")["children"].push_back(GroundSlab(
        "YardGround", -kOuterHalfWidth, kOuterHalfWidth, kYardFarZ, layout::kFloorFarZ + 0.5));
    auto path = [](const char* name, Json points) {
        Json p = Object(name);
        p["components"] =
            Json::array({Component("SplinePath", {{"points", points}, {"shape", "Linear"}})});
        return p;
    };
    // The car parks at the first point of its leave path, facing along the road.
    scene.AddTo("PathManager",
                path("OrderCarEnterPath",
                     Json::array({Vec(kCarRoadHalf, 0, kCarRoadZ), Vec(0, 0, kCarRoadZ)})));
    scene.AddTo("PathManager",
                path("OrderCarLeavePath",
                     Json::array({Vec(0, 0, kCarRoadZ), Vec(-kCarRoadHalf, 0, kCarRoadZ)})));
    Json car = Instance("OrderCar", "OrderCar", kCarRoadHalf, 0, kCarRoadZ);
    car["components"] = Json::array({Component("OrderCar", {{"forklift", "World2/Forklift"}})});
    scene.World()["children"].push_back(car);
    scene.World()["children"].push_back(
        Instance("Forklift", "Forklift", kForkliftX, 0, kForkliftZ));
}

}  // namespace scenegen
