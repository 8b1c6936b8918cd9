// The trees of the unlocked plots, handed out one at a time to the workers of each state,
// round the list from where the previous search for that state ended.
#pragma once

#include <map>
#include <vector>

#include "game/floor/ProductionArea.h"
#include "game/floor/TreeObj.h"

class TreeRoster {
public:
    std::vector<TreeObj*> TreeObjs;
    // Per tree state (0 and 1), the index where the last search ended.
    std::map<int, int> TagValue{{0, 0}, {1, 0}};

    // Rebuilds TreeObjs from the first N plots, N being the number of unlocked plots; plots
    // unlock in list order.
    void RefreshTrees(const std::vector<ProductionArea*>& plots);
    // Reserves (IsWork) and returns the next free tree in `state`, or null.
    TreeObj* GetTree(int state);
    // The number of plots whose model says unlocked.
    static int ProductionAreasCount(const std::vector<ProductionArea*>& plots);
};
