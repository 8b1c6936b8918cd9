// Where the world-2 floor stands: the two production lines along -z (odd area ids on the left
// line, even on the right), the warehouses at the far end, and the walkable floor around them.
// Every module places its actors from these numbers, so moving a line moves all of it.
#pragma once

namespace scenegen::layout {

// x of the left and right lines (line 0: odd ids, line 1: even ids).
inline double LineX(int line) {
    return line == 0 ? -4.0 : 4.0;
}
// Mirrors an x offset that points away from the middle on the left line.
inline double Outward(int line, double dx) {
    return line == 0 ? -dx : dx;
}

inline constexpr double kSoleZ = 0.0;
inline constexpr double kSoleShelfZ = -3.0;
inline constexpr double kPrintZ = -8.0;
inline constexpr double kShoesShelfZ = -12.5;
inline constexpr double kDyeZ = -18.0;
inline constexpr double kDyedShelfZ = -22.5;
inline constexpr double kWarehouseZ = -29.0;
inline constexpr double kWarehouseX[3] = {-6.0, 0.0, 6.0};
// Where boxes leave the boxing lines for the warehouses.
inline constexpr double kPackingZ = -25.5;
// Height goods ride at on belts and lines.
inline constexpr double kBeltY = 0.8;

// The walkable floor: x from -kFloorHalfWidth to +kFloorHalfWidth, z from kFloorFarZ to
// kFloorNearZ.
inline constexpr double kFloorHalfWidth = 11.0;
inline constexpr double kFloorNearZ = 6.0;
inline constexpr double kFloorFarZ = -33.0;

}  // namespace scenegen::layout
