// Where the world-2 plantation, rubber transport and order vehicles stand, around the machine
// lines of FloorLayout.h: the plots beyond the near end of the floor, the rubber store between
// them, the truck's loop from the store round to the belt's end, the belt past both sole
// machines' triggers, and the order car's road behind the warehouses.
#pragma once

#include "tools/scenegen/FloorLayout.h"
#include "tools/scenegen/SceneBuilder.h"

namespace scenegen::chain {

// Plots: kPlotColumns x kPlotRows trees, column i at x = PlotX(plot) + i * kTreeDx.
inline constexpr int kPlotCount = 2;
inline constexpr int kPlotColumns = 5;
inline constexpr int kPlotRows = 6;
inline constexpr double kTreeDx = 3.0;
inline constexpr double kTreeDz = 2.0;
inline double PlotX(int plot) {
    return plot == 0 ? -16.0 : 4.0;
}
inline constexpr double kPlotZ = 14.0;  // z of the first row; rows go towards +z

// The most workers a group can have (the head-count table's last count).
inline constexpr int kWorkerSlots = 10;
// Waiting spots: a row of each kind in front of the plots.
inline constexpr double kSpiralWaitZ = 10.0;
inline constexpr double kRepairWaitZ = 8.5;
inline constexpr double kWaitX0 = -17.0;
inline constexpr double kWaitDx = 1.2;

inline constexpr double kStoreX = 0.0;
inline constexpr double kStoreZ = 9.0;

// The truck's closed loop (y = 0) and its three stops on it.
inline constexpr double kRoadZ = 11.5;      // along the store
inline constexpr double kReturnZ = 13.0;    // the way back
inline constexpr double kBeltRoadX = 13.0;  // down to the belt
inline constexpr double kOuterX = 15.5;
inline constexpr double kLoopWestX = -4.0;
inline constexpr double kStartX = -2.5;
inline constexpr double kAddX = 3.0;  // the bed beside the store, the cab clear of it
inline constexpr double kRemoveZ = 4.5;
inline constexpr double kTurnZ = 3.0;

// The belt: along the sole machines' triggers (z = kSoleZ + 1.8), back along kBeltBackZ.
inline constexpr double kBeltFrontZ = layout::kSoleZ + 1.8;
inline constexpr double kBeltBackZ = layout::kSoleZ + 3.4;
inline constexpr double kBeltEastX = 11.5;
inline constexpr double kBeltWestX = -8.0;
inline constexpr double kBeltEnterX = 12.0;
inline constexpr double kBeltEnterZ = 2.6;

// Order vehicles: the car's road behind the warehouses, the forklift's parking spot.
inline constexpr double kCarRoadZ = layout::kWarehouseZ - 10.0;
inline constexpr double kCarRoadHalf = 22.0;
inline constexpr double kForkliftX = 9.0;
inline constexpr double kForkliftZ = layout::kWarehouseZ - 5.0;

// The walkable ground these add to the floor's: the plantation side and the loading yard.
inline constexpr double kOuterHalfWidth = 22.0;
inline constexpr double kPlantationFarZ = 28.0;
inline constexpr double kYardFarZ = kCarRoadZ - 3.0;

// A walkable slab from x0 to x1 and z0 to z1 whose top is the floor, for the navigation floor.
inline Json GroundSlab(const char* name, double x0, double x1, double z0, double z1) {
    Json slab = Object(name);
    slab["layer"] = "Ground";
    slab["position"] = Vec((x0 + x1) / 2, -0.1, (z0 + z1) / 2);
    slab["components"] =
        Json::array({Component("BoxCollider", {{"size", Vec(x1 - x0, 0.2, z1 - z0)}})});
    return slab;
}

}  // namespace scenegen::chain
