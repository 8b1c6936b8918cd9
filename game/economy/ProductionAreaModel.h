// One plantation plot at run time: its trees' states, its unlock and its price.
#pragma once

#include <string>

#include "game/economy/ProductionAreaInfo.h"
#include "game/economy/Purchase.h"

class WorldModel;

class ProductionAreaModel {
public:
    int ID = 0;
    double UnlockPrice = 0;
    // The saved entry, changed in place; it must outlive the model.
    ProductionAreaInfo& Info;

    ProductionAreaModel(ProductionAreaInfo& info, int id, double unlockPrice)
        : ID(id), UnlockPrice(unlockPrice), Info(info) {}
    virtual ~ProductionAreaModel() = default;

    bool IsUnlock() const { return Info.IsUnlock; }
    // "Mine" and the plot number.
    std::string Name() const { return "Mine" + std::to_string(ID); }

    // Tree indexes must lie within the plot's tree list; throws std::out_of_range otherwise.
    int GetTreeState(int index) const;
    // Moves the tree to its next state (0 -> 1 -> 2 -> 0) and raises OnTreeStateChange with it.
    void SetTreeState(int index);
    int GetTreeNum(int state) const;
    int IntactNum() const { return GetTreeNum(0); }
    int GrowNum() const { return GetTreeNum(2); }
    int AllTreeNum() const { return Info.TreeInfos ? static_cast<int>(Info.TreeInfos->size()) : 0; }

    // The world whose balance the unlock needs; set by the world that builds it. Throws
    // std::logic_error while none is set.
    void SetWorld(WorldModel& world) { world_ = &world; }
    WorldModel& World() const;

    // The unlock, answering and doing from one function: allowed while locked when the world
    // holds UnlockPrice with its fraction dropped; takes no coins; raises
    // OnProductionAreaUnlock with the plot number.
    Purchase PurchaseUnlock(PurchaseStep step);
    // The Spend step: unlocks once, whatever the balance.
    void Unlock() { PurchaseUnlock(PurchaseStep::Spend); }
    // The balance test alone (true even once unlocked, as the panels read it).
    virtual bool CanUnlock() const;

private:
    WorldModel* world_ = nullptr;
    int CheckedIndex(int index) const;
};
