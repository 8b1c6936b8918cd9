// Round-robin reservation of trees.
#include "game/floor/TreeRoster.h"

int TreeRoster::ProductionAreasCount(const std::vector<ProductionArea*>& plots) {
    int n = 0;
    for (const ProductionArea* plot : plots) n += plot && plot->IsUnlock() ? 1 : 0;
    return n;
}

void TreeRoster::RefreshTrees(const std::vector<ProductionArea*>& plots) {
    TreeObjs.clear();
    const int unlocked = ProductionAreasCount(plots);
    for (int i = 0; i < unlocked && i < static_cast<int>(plots.size()); ++i) {
        if (!plots[i]) continue;
        for (TreeObj* tree : plots[i]->GetTrees()) TreeObjs.push_back(tree);
    }
}

// Starts at the tree last handed out for this state and wraps round: with 5 trees and a tag of 3
// it tries 3, 4, 0, 1, 2. The tag moves only on success, and the modulo keeps it in range after
// the list shrinks. An empty list skips the loop, so nothing is divided by zero.
TreeObj* TreeRoster::GetTree(int state) {
    const int n = static_cast<int>(TreeObjs.size());
    int& tag = TagValue[state];
    for (int i = 0; i < n; ++i) {
        const int k = (i + tag) % n;
        TreeObj* tree = TreeObjs[k];
        if (tree->CurrentState == state && !tree->IsWork) {
            tree->IsWork = true;
            tag = k;
            return tree;
        }
    }
    return nullptr;
}
