// One machine area at run time: its saved levels and static row turned into cycle time, pay,
// prices and evolution, and the purchases that change them.
#pragma once

#include <string>

#include "Framework/Protos/AreaData.pb.h"
#include "game/economy/BaseAreaInfo.h"
#include "game/economy/CoinText.h"
#include "game/economy/Purchase.h"

class WorldModel;

class BaseAreaModel {
public:
    // The saved entry, changed in place; it must outlive the model.
    BaseAreaInfo& Info;
    AreaData Data;
    int ID = 0;
    int WorldID = 0;
    int CurrentSalaryIndex = 0;

    BaseAreaModel(BaseAreaInfo& info, int id);
    virtual ~BaseAreaModel() = default;
    BaseAreaModel(const BaseAreaModel&) = delete;
    BaseAreaModel& operator=(const BaseAreaModel&) = delete;

    // Stores the world, looks up the static row of ID and computes the salary index. Throws
    // std::runtime_error when the static data has no area row with this id.
    void SetWorldID(int worldID);
    virtual void Init();

    // The growth formula: x = (lv - 1) * k in single precision; type 2 gives start * e^x (e^x in
    // single precision), type 1 start + x, any other type 0.
    static double GetValue(int mathType, int lv, double start, float k);

    // Seconds per work cycle.
    float Time() const;
    // Coins per work cycle.
    double Salary() const;
    // The salary as shown over the floor; formatted again only when the salary changes.
    const std::string& SalaryStr() const;
    // Coins per minute: Salary * (60 / Time), the quotient in single precision.
    double MinSalary() const;
    virtual std::string MinSalaryStr() const;
    // Price of the next time level and of the next salary level, read at the current level.
    double UpTimeCoat() const;
    double UpSalaryCoat() const;
    // The balance needed to unlock, as text.
    std::string UnlockCoat() const;
    // The salary multiplier of the current salary step.
    float SalaryMultiple() const;

    int CurrentTimeLV() const { return Info.TimeLV; }
    // The time level of the next evolution. Needs Rank >= 1; throws std::out_of_range otherwise.
    int NextTimeLV() const;
    int CurrentSalaryLV() const { return Info.SalaryLV; }
    // The salary level of the next salary step.
    int NextSalaryLV() const;
    int Rank() const { return Info.Rank; }
    virtual int MaxRank() const { return 3; }
    int AreaType() const { return Data.type(); }
    const std::string& Name() const { return Data.name(); }
    // "Making soles", "Making upper" or "Shoe dyeing" by area type; empty for other types.
    virtual std::string InfoStr() const;

    // First index i with SalaryLV < BaseEvoLevel[i], else the last index; stored and returned.
    int GetSalaryIndex();
    // Progress of the salary level within the current salary step, 0..1.
    virtual float GetSalaryProgress() const;

    // The world whose coins this area spends; set by the world that builds it. Throws
    // std::logic_error while none is set.
    void SetWorld(WorldModel& world) { world_ = &world; }
    WorldModel& World() const;

    // The three purchases of an area, each answering and doing from one function:
    // a time level (cost UpTimeCoat, capped at the last view level; reaching the next evolution
    // raises the rank first: OnRankAdd, then OnAreaTimeUp), a salary level (cost UpSalaryCoat,
    // capped at the last evolution level; OnAreaSalaryUp) and the unlock (needs UnlockCost
    // held, takes nothing, capped once unlocked; OnRankAdd).
    Purchase PurchaseTimeLV(PurchaseStep step);
    Purchase PurchaseSalaryLV(PurchaseStep step);
    Purchase PurchaseUnlock(PurchaseStep step);

    // Whether the world holds the unlock balance.
    virtual bool ChackCanUnlock() const;
    virtual bool IsUnlock() const { return Info.Rank != 0; }
    bool IsRankMax() const { return Info.Rank >= MaxRank(); }
    bool IsTimeMax() const;
    bool IsSalaryMax() const;
    // PurchaseTimeLV(Ask) and PurchaseSalaryLV(Ask).
    virtual bool CanUpTime();
    virtual bool CanUpSalary();

    // PurchaseTimeLV(Spend): buys without testing the balance; nothing at the maximum.
    void AddTimeLV() { PurchaseTimeLV(PurchaseStep::Spend); }
    // PurchaseSalaryLV(Spend): buys without testing the balance; nothing at the maximum.
    void AddSalaryLV() { PurchaseSalaryLV(PurchaseStep::Spend); }
    // Raises the rank by one (from 0 this is the unlock) and raises OnRankAdd; nothing at 3.
    virtual void Advance();
    // The last entries of ViewEvoLevel and BaseEvoLevel: the time and salary level caps. Throw
    // std::out_of_range when the row has no evolution levels.
    int LastTimeLevel() const;
    int LastSalaryLevel() const;

private:
    WorldModel* world_ = nullptr;
    mutable CoinText salaryText_;
};
