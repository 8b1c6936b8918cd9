// One worker row of the manager panel: the group's pay level with its price, and its head count
// with the price of the next worker. Both buttons buy through the group's purchase functions;
// a button the group does not allow looks grey, and a press on it says why in the tip panel.
#pragma once

#include "Framework/Events/EvtArg.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

class PurchaseButtonCom;
class WorkerModel;

class WorkerDataItemCom : public engine::Component {
public:
    engine::Text* NameTxt = nullptr;                  // "Name"
    engine::RectTransform* WorkerRootTra = nullptr;   // "WorkerRoot"
    engine::RectTransform* SalaryItemTra = nullptr;   // "WorkerRoot/SalaryItem"
    engine::RectTransform* NumItemTra = nullptr;      // "WorkerRoot/NumItem"
    engine::RectTransform* SalaryIconsTra = nullptr;  // "WorkerRoot/SalaryItem/SalaryIcons"
    engine::Button* SalaryBtn = nullptr;              // "WorkerRoot/SalaryItem/SalaryBtn"
    engine::Text* SalaryNameTxt = nullptr;            // "WorkerRoot/SalaryItem/SalaryName"
    engine::RectTransform* NumIconsTra = nullptr;     // "WorkerRoot/NumItem/NumIcons"
    engine::Button* NumBtn = nullptr;                 // "WorkerRoot/NumItem/NumBtn"
    engine::Text* NumNameTxt = nullptr;               // "WorkerRoot/NumItem/NumName"
    engine::Text* SalaryMoneyTxt = nullptr;  // "WorkerRoot/SalaryItem/SalaryBtn/SalaryMoney"
    engine::Text* SalaryLVTxt = nullptr;     // "WorkerRoot/SalaryItem/Image/SalaryLV"
    engine::Text* NumMoneyTxt = nullptr;     // "WorkerRoot/NumItem/NumBtn/NumMoney"
    engine::Text* MinSalaryTxt = nullptr;    // "WorkerRoot/SalaryItem/Holder/Image/MinSalary"
    engine::Text* TimeTxt = nullptr;         // "WorkerRoot/SalaryItem/Holder/Image/Time"
    engine::Text* NumberTxt = nullptr;       // "WorkerRoot/NumItem/Holder/Image/Number"
    // The group shown; not owned, it outlives the panel.
    WorkerModel* workerModel = nullptr;

    // Shows `model`: InitData, then InitEvent.
    void Init(WorkerModel* model);
    // Name, the group's icon (icon child Id - 1 of each icon list), both items and the buttons.
    void InitData();
    // Wires both buttons and OnMoneyChange; undone when the row goes.
    void InitEvent();
    // Income per minute, level, level price ("Max" at the last level) and work time.
    void RefreshSalaryItem();
    // Head count "Num/MaxNum" and the next worker's price ("Max" at the cap).
    void RefreshNumberItem();
    // Each button looks usable exactly when its purchase is allowed now.
    void OnMoneyChange(const EvtArgs& args);
    // Buy a level / a worker, or show why not.
    void SalaryBtnCB();
    void NumBtnCB();

    static void RegisterContentType();

protected:
    // Resolves the widgets; throws naming the row and a missing path.
    void Awake() override;
    void OnDestroy() override;

private:
    PurchaseButtonCom* salaryLook_ = nullptr;
    PurchaseButtonCom* numLook_ = nullptr;
    bool listening_ = false;
};
