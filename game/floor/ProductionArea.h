// One plantation plot on the floor: its row of trees under "Unlock/Trees", shown locked
// ("Lock") or unlocked ("Unlock").
#pragma once

#include <vector>

#include "Framework/Events/EvtArg.h"
#include "engine/core/Component.h"
#include "game/floor/TreeObj.h"

class ProductionAreaModel;
class WorldModel;

class ProductionArea : public engine::Component {
public:
    static constexpr float kGrowDelay = 0.45f;
    static constexpr float kGrowSeconds = 0.5f;

    ProductionAreaModel* Model = nullptr;
    std::vector<TreeObj*> Trees;

    // Binds the plot to its model: builds the trees from the stored states, shows the lock
    // state and listens for this plot's unlock.
    void Init(ProductionAreaModel& model, WorldModel& world);
    bool IsUnlock() const;
    const std::vector<TreeObj*>& GetTrees() const { return Trees; }
    int GetTreesCount() const { return static_cast<int>(Trees.size()); }

protected:
    void OnDestroy() override;

private:
    void Unlock(const EvtArgs& args);
    void ShowLock(bool unlocked);

    bool listening_ = false;
};
