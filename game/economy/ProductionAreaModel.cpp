/*
 * Reads and changes one plot's saved entry in place and announces changes through EvtDispatcher.
 * The balance test is left to the world set by SetWorld, so that must come before any unlock of a
 * locked plot.
 */
#include "game/economy/ProductionAreaModel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Framework/Events/EvtDispatcher.h"
#include "game/economy/WorldModel.h"

// A plot without a tree list counts 0 trees, so every index is refused.
int ProductionAreaModel::CheckedIndex(int index) const {
    if (index < 0 || index >= AllTreeNum()) {
        throw std::out_of_range(Name() + ": tree " + std::to_string(index) +
                                " does not exist (the plot has " + std::to_string(AllTreeNum()) +
                                " trees)");
    }
    return index;
}

int ProductionAreaModel::GetTreeState(int index) const {
    return (*Info.TreeInfos)[static_cast<std::size_t>(CheckedIndex(index))];
}

void ProductionAreaModel::SetTreeState(int index) {
    int& state = (*Info.TreeInfos)[static_cast<std::size_t>(CheckedIndex(index))];
    // Stored before the event goes out, so a listener that reads the plot finds the new state.
    state = (state + 1) % 3;
    EvtDispatcher::Trigger(Events::OnTreeStateChange, {state});
}

int ProductionAreaModel::GetTreeNum(int state) const {
    if (!Info.TreeInfos) return 0;
    return static_cast<int>(std::count(Info.TreeInfos->begin(), Info.TreeInfos->end(), state));
}

WorldModel& ProductionAreaModel::World() const {
    if (!world_) throw std::logic_error("plot " + std::to_string(ID) + " belongs to no world");
    return *world_;
}

Purchase ProductionAreaModel::PurchaseUnlock(PurchaseStep step) {
    const bool capped = Info.IsUnlock;
    Purchase answer;
    answer.capped = capped;
    // Once the plot is unlocked the balance is not asked for, so no world is needed then.
    answer.allowed = !capped && CanUnlock();
    if (!answer.CarriesOut(step, capped)) return answer;
    Info.IsUnlock = true;
    EvtDispatcher::Trigger(Events::OnProductionAreaUnlock, {ID});
    answer.done = true;
    return answer;
}

bool ProductionAreaModel::CanUnlock() const {
    // A price of 99.9 is tested as 99.
    return World().IsEnough(std::trunc(UnlockPrice));
}
