// Saved state of one plantation plot: the state of each tree and whether it is unlocked.
#pragma once

#include <optional>
#include <vector>

#include "Framework/Save/SaveCodec.h"

class ProductionAreaInfo : public BaseSaveInfo {
public:
    // Absent for a plot entry that was created without trees (world 2's third), saved as null.
    std::optional<std::vector<int>> TreeInfos;
    bool IsUnlock = false;

    SAVE_FIELDS(TreeInfos, IsUnlock)

    void InitDefault() override {}
    // `treeNum` trees in state 0 (none for 0 or less) and the unlock flag.
    void SetValue(int treeNum, bool isUnlock) {
        TreeInfos.emplace(treeNum > 0 ? static_cast<std::size_t>(treeNum) : 0, 0);
        IsUnlock = isUnlock;
    }
};
