// The first-run entries shared by both worlds' layouts.
#pragma once

#include <cstddef>

#include "game/economy/ProductionAreaInfo.h"
#include "game/economy/ShelfInfo.h"

namespace WorldLayout {

inline constexpr int kTreesPerPlot = 30;

// Built with the plain constructor: rank 0 and levels 0, except the first entry of a list of
// sole machines, which starts unlocked (rank 1).
template <class AreaInfo>
AreaInfo Area(std::size_t index, bool firstUnlocked) {
    AreaInfo entry;
    if (firstUnlocked && index == 0) entry.SetRank(1);
    return entry;
}

// A plot of 30 intact trees; only the first plot starts unlocked.
inline ProductionAreaInfo Plot(std::size_t index) {
    ProductionAreaInfo plot;
    plot.SetValue(kTreesPerPlot, index == 0);
    return plot;
}

inline ShelfInfo Store(std::size_t) {
    ShelfInfo store;
    store.InitDefault();
    return store;
}

}  // namespace WorldLayout
