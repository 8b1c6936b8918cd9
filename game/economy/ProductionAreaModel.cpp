#include "game/economy/ProductionAreaModel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Framework/Events/EvtDispatcher.h"
#include "game/economy/WorldModel.h"
#include "game/state/DataStatic.h"

int ProductionAreaModel::CheckedIndex(int index) const {
    if (index < 0 || index >= AllTreeNum()) {
        throw std::out_of_range(Name() + ": tree " + std::to_string(index) +
                                " does not exist (the plot has " + std::to_string(AllTreeNum()) +
                                " trees)");
    }
    return index;
}

int ProductionAreaModel::GetTreeState(int index) const {
    return Info.TreeInfos[static_cast<std::size_t>(CheckedIndex(index))];
}

void ProductionAreaModel::SetTreeState(int index) {
    int& state = Info.TreeInfos[static_cast<std::size_t>(CheckedIndex(index))];
    state = (state + 1) % 3;
    EvtDispatcher::Trigger(Events::OnTreeStateChange, {state});
}

int ProductionAreaModel::GetTreeNum(int state) const {
    return static_cast<int>(std::count(Info.TreeInfos.begin(), Info.TreeInfos.end(), state));
}

void ProductionAreaModel::Unlock() {
    if (Info.IsUnlock) return;
    Info.IsUnlock = true;
    EvtDispatcher::Trigger(Events::OnProductionAreaUnlock, {ID});
}

bool ProductionAreaModel::CanUnlock() const {
    return DataStatic::CurrentWorld().IsEnough(std::trunc(UnlockPrice));
}
