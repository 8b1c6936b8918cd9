// One tree-worker group at run time: level and head count read against the worker tables.
#pragma once

#include <string>
#include <vector>

#include "Framework/Protos/WorkerLvData.pb.h"
#include "Framework/Protos/WorkerNumData.pb.h"
#include "game/economy/CoinText.h"
#include "game/economy/Purchase.h"
#include "game/economy/WorkerInfo.h"

class WorldModel;

class WorkerModel {
public:
    // 1 tapping workers, 2 repair workers.
    int Id = 0;
    // The saved entry, changed in place; it must outlive the model.
    WorkerInfo& workerInfo;
    std::vector<WorkerLvData> workerLvData;
    std::vector<WorkerNumData> workerNumData;

    // Selects the rows whose WorkerType is id - 1.
    WorkerModel(WorkerInfo& info, int id);
    virtual ~WorkerModel() = default;

    int ID() const { return Id; }
    std::string Name() const { return "Worker"; }
    // The localisation key of the group's player-facing name ("TapperName", "RepairerName").
    std::string NameKey() const { return Id == 1 ? "TapperName" : "RepairerName"; }
    int CurrentSalaryLV() const { return workerInfo.LV; }
    int Num() const { return workerInfo.Num; }
    int MaxNum() const { return static_cast<int>(workerNumData.size()) - 1; }

    // The row values below are read at row LV (level) or row Num (head count). Throws
    // std::out_of_range naming the group and table when the data has no such row.
    double Salary() const;
    // The salary as shown over the floor; formatted again only when the salary changes.
    const std::string& SalaryStr() const;
    float Time() const;
    // Coins per minute for one worker: Salary * (60 / Time), the quotient in single precision.
    double MinSalary() const;
    std::string MinSalaryStr() const;
    double UpSalaryCoat() const;
    double UpNumCoat() const;

    bool IsSalaryMax() const;
    bool IsNumMax() const;

    // The world whose coins the group spends; set by the world that builds it. Throws
    // std::logic_error while none is set.
    void SetWorld(WorldModel& world) { world_ = &world; }
    WorldModel& World() const;

    // The two purchases of a group, each answering and doing from one function. Allowed when
    // the maximum is not reached and the balance holds the price with its fraction dropped;
    // carrying out spends the whole price. A level raises OnWorkerLVUp with Id; a worker raises
    // OnWorkerAdd with Id and the new worker's zero-based index.
    Purchase PurchaseSalaryLV(PurchaseStep step);
    Purchase PurchaseNumberLV(PurchaseStep step);

    // The Ask answers of the purchases.
    virtual bool CanUpSalary();
    virtual bool CanUpNum();
    // The Spend steps: no balance test; nothing at the maximum.
    void AddSalaryLV() { PurchaseSalaryLV(PurchaseStep::Spend); }
    void AddNumberLV() { PurchaseNumberLV(PurchaseStep::Spend); }

private:
    WorldModel* world_ = nullptr;
    mutable CoinText salaryText_;
    const WorkerLvData& LvRow() const;
    const WorkerNumData& NumRow() const;
};
