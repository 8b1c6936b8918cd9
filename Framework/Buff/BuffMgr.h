// The list of running timed effects, counted down every frame in game time.
#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "Framework/Buff/BaseBuff.h"

class BuffMgr {
public:
    static BuffMgr& Inst();
    // Drops the instance and its buffs without ending them (tests, a new run).
    static void Reset();

    // Appends Update to the per-frame driver's list (once).
    void Init();
    // Starts b, or, when a buff of b's exact kind runs and b does not allow coexistence, adds
    // b's duration to that buff (unless it is unlimited) and drops b.
    void AddBuff(std::shared_ptr<BaseBuff> b);
    template <class T>
    bool HasBuff() const {
        return Find(typeid(T)) != nullptr;
    }
    template <class T>
    T* GetBuff() const {
        return static_cast<T*>(Find(typeid(T)));
    }
    // Every frame: each buff's Update, then its countdown; a buff ends when its time drops
    // below 0.
    void Update();
    // Ends every buff in list order and empties the list.
    void StopAllBuff();

    std::vector<std::shared_ptr<BaseBuff>> allbuffs;

private:
    BaseBuff* Find(std::type_index type) const;
};
