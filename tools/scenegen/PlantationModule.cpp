// The plantation: two plots of 30 trees, a waiting spot for every possible tree worker, and the
// rubber store between the plots.
#include <string>

#include "tools/scenegen/ChainLayout.h"
#include "tools/scenegen/SceneModules.h"

namespace scenegen {

namespace {
// The side of the plot ground meshes (PlotGrass, PlotLocked).
constexpr double kPlotTile = 6.0;
}  // namespace

void AddPlantation(SceneBuilder& scene) {
    using namespace chain;
    // Overlapping the floor's own slab a little, so the two meshes join.
    scene.Root("NavFloor")["children"].push_back(
        GroundSlab("PlantationGround", -kOuterHalfWidth, kOuterHalfWidth, layout::kFloorNearZ - 0.5,
                   kPlantationFarZ));
    for (int plot = 0; plot < kPlotCount; ++plot) {
        const double x0 = PlotX(plot);
        const double centreX = x0 + kTreeDx * (kPlotColumns - 1) / 2;
        const double centreZ = kPlotZ + kTreeDz * (kPlotRows - 1) / 2;
        Json area = Instance("ProductionArea", "ProductionArea" + std::to_string(plot + 1), centreX,
                             0, centreZ);
        Json trees = Json::array();
        for (int row = 0; row < kPlotRows; ++row) {
            for (int col = 0; col < kPlotColumns; ++col) {
                const int n = row * kPlotColumns + col + 1;
                trees.push_back(Instance("Tree", "Tree" + std::to_string(n),
                                         x0 + kTreeDx * col - centreX, 0,
                                         kPlotZ + kTreeDz * row - centreZ));
            }
        }
        // The plot's ground (a 6 x 6 tile, locked or grassed) under the whole tree grid.
        const Json ground =
            Vec(kTreeDx * kPlotColumns / kPlotTile + 0.1, 1, kTreeDz * kPlotRows / kPlotTile + 0.1);
        area["overrides"] = Json::array({{{"path", "Unlock/Trees"}, {"children", trees}},
                                         {{"path", "Unlock/Visual"}, {"scale", ground}},
                                         {{"path", "Lock/Visual"}, {"scale", ground}}});
        // A tap anywhere on the plot, locked or not, opens the manager panel: a trigger box over
        // the whole plot on the tap layer, so the workers walking in it are not stopped.
        area["components"] =
            Json::array({Component("BoxCollider",
                                   {{"isTrigger", true},
                                    {"size", Vec(kTreeDx * kPlotColumns, 2, kTreeDz * kPlotRows)},
                                    {"center", Vec(0, 1, 0)}}),
                         Component("ProductionAreaClick", Json::object())});
        scene.AddTo("ProductionAreas", area);
    }
    for (int i = 0; i < kWorkerSlots; ++i) {
        const double x = kWaitX0 + kWaitDx * i;
        scene.AddTo(
            "TreeWorker/SpiralWorkers",
            Instance("SpiralWorker", "SpiralWorker" + std::to_string(i + 1), x, 0, kSpiralWaitZ));
        scene.AddTo(
            "TreeWorker/RepairWorkers",
            Instance("RepairWorker", "RepairWorker" + std::to_string(i + 1), x, 0, kRepairWaitZ));
    }
    scene.World()["children"].push_back(Instance("RubberArea", "RubberArea", kStoreX, 0, kStoreZ));
}

}  // namespace scenegen
