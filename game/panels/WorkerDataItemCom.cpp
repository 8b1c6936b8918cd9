/*
 * Shows one worker group and sells its pay levels and extra workers. Init stores the model, fills
 * the texts and icons, then starts listening. Money events only change how the two buttons look;
 * the texts change after a successful purchase made here. Looks and purchases go through the same
 * two model functions, with Ask for the first and Buy for the second.
 */
#include "game/panels/WorkerDataItemCom.h"

#include <charconv>

#include "Framework/Events/EvtDispatcher.h"
#include "Framework/UI/ViewLookup.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/StringUtils.h"
#include "game/economy/WorkerModel.h"
#include "game/ui/PurchaseButtonCom.h"
#include "game/ui/UISound.h"
#include "game/ui/UITip.h"

namespace {

// Shows only the child at `index` of `icons`.
void ShowOnlyIcon(engine::RectTransform& icons, int index) {
    // An index outside the children hides all the icons. A group with ID 2 passes index 1, so
    // child 0 goes off and child 1 comes on.
    engine::SceneObject& parent = icons.sceneObject();
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        parent.GetChild(i)->SetActive(static_cast<int>(i) == index);
    }
}

// A float in its shortest decimal form, as the work time is shown ("3", "2.9").
std::string ShortFloat(float value) {
    char buffer[32];
    // The shortest form of a float is far below 32 characters, so the error code is not read. No
    // terminator is written, which is why the string is built from the two pointers.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return {buffer, end};
}

}  // namespace

void WorkerDataItemCom::Awake() {
    using engine::RectTransform;
    using engine::Text;
    using Kestrel::FindWidget;
    engine::SceneObject& row = sceneObject();
    NameTxt = FindWidget<Text>(row, "Name");
    WorkerRootTra = FindWidget<RectTransform>(row, "WorkerRoot");
    SalaryItemTra = FindWidget<RectTransform>(row, "WorkerRoot/SalaryItem");
    NumItemTra = FindWidget<RectTransform>(row, "WorkerRoot/NumItem");
    SalaryIconsTra = FindWidget<RectTransform>(row, "WorkerRoot/SalaryItem/SalaryIcons");
    SalaryBtn = FindWidget<engine::Button>(row, "WorkerRoot/SalaryItem/SalaryBtn");
    SalaryNameTxt = FindWidget<Text>(row, "WorkerRoot/SalaryItem/SalaryName");
    NumIconsTra = FindWidget<RectTransform>(row, "WorkerRoot/NumItem/NumIcons");
    NumBtn = FindWidget<engine::Button>(row, "WorkerRoot/NumItem/NumBtn");
    NumNameTxt = FindWidget<Text>(row, "WorkerRoot/NumItem/NumName");
    SalaryMoneyTxt = FindWidget<Text>(row, "WorkerRoot/SalaryItem/SalaryBtn/SalaryMoney");
    SalaryLVTxt = FindWidget<Text>(row, "WorkerRoot/SalaryItem/Image/SalaryLV");
    NumMoneyTxt = FindWidget<Text>(row, "WorkerRoot/NumItem/NumBtn/NumMoney");
    MinSalaryTxt = FindWidget<Text>(row, "WorkerRoot/SalaryItem/Holder/Image/MinSalary");
    TimeTxt = FindWidget<Text>(row, "WorkerRoot/SalaryItem/Holder/Image/Time");
    NumberTxt = FindWidget<Text>(row, "WorkerRoot/NumItem/Holder/Image/Number");
    // The look component sits on the same object as the button found above, so both use one path.
    salaryLook_ = FindWidget<PurchaseButtonCom>(row, "WorkerRoot/SalaryItem/SalaryBtn");
    numLook_ = FindWidget<PurchaseButtonCom>(row, "WorkerRoot/NumItem/NumBtn");
}

void WorkerDataItemCom::Init(WorkerModel* model) {
    workerModel = model;
    // InitData returns early without a model, so the pointer has to be set before this call.
    InitData();
    InitEvent();
}

void WorkerDataItemCom::InitData() {
    if (!workerModel) return;
    NameTxt->SetText(Localized(workerModel->NameKey()));
    ShowOnlyIcon(*SalaryIconsTra, workerModel->ID() - 1);
    ShowOnlyIcon(*NumIconsTra, workerModel->ID() - 1);
    RefreshSalaryItem();
    RefreshNumberItem();
    // The handler is called directly so that the buttons look right before the first money event.
    OnMoneyChange({});
}

void WorkerDataItemCom::InitEvent() {
    // Filling the row again through Init must not make one press buy twice.
    if (listening_) return;
    listening_ = true;
    SalaryBtn->onClick.AddListener(engine::Bind(this, &WorkerDataItemCom::SalaryBtnCB));
    NumBtn->onClick.AddListener(engine::Bind(this, &WorkerDataItemCom::NumBtnCB));
    EvtDispatcher::AddListener(Events::OnMoneyChange,
                               engine::Bind(this, &WorkerDataItemCom::OnMoneyChange));
}

// The button listeners go with the buttons, which are destroyed with the row.
void WorkerDataItemCom::OnDestroy() {
    if (!listening_) return;
    listening_ = false;
    // The dispatcher is not part of the row, so it would go on calling a destroyed object without
    // this.
    EvtDispatcher::RemoveListener(Events::OnMoneyChange,
                                  engine::Bind(this, &WorkerDataItemCom::OnMoneyChange));
}

void WorkerDataItemCom::RefreshSalaryItem() {
    if (!workerModel) return;
    MinSalaryTxt->SetText(workerModel->MinSalaryStr() + Localized("PerMinute"));
    SalaryLVTxt->SetText(std::to_string(workerModel->CurrentSalaryLV()));
    // The maximum is tested first, so no price is asked for beyond the last level.
    SalaryMoneyTxt->SetText(workerModel->IsSalaryMax()
                                ? Localized("MaxLevel")
                                : StringUtils::GetNumStr(workerModel->UpSalaryCoat()));
    TimeTxt->SetText(ShortFloat(workerModel->Time()));
}

void WorkerDataItemCom::RefreshNumberItem() {
    if (!workerModel) return;
    // Two workers out of a possible five read "2/5".
    NumberTxt->SetText(std::to_string(workerModel->Num()) + "/" +
                       std::to_string(workerModel->MaxNum()));
    NumMoneyTxt->SetText(workerModel->IsNumMax()
                             ? Localized("MaxLevel")
                             : StringUtils::GetNumStr(workerModel->UpNumCoat()));
}

void WorkerDataItemCom::OnMoneyChange(const EvtArgs&) {
    if (!workerModel) return;
    // Ask is answered by the function that also buys, so the look and the result of a press follow
    // one rule.
    salaryLook_->Show(workerModel->PurchaseSalaryLV(PurchaseStep::Ask));
    numLook_->Show(workerModel->PurchaseNumberLV(PurchaseStep::Ask));
}

void WorkerDataItemCom::SalaryBtnCB() {
    if (!workerModel) return;
    // The look of the button is not consulted here: the model decides again at the press. On a
    // refusal the texts stay as they are and only a tip appears.
    const Purchase answer = workerModel->PurchaseSalaryLV(PurchaseStep::Buy);
    if (!answer.done) {
        ShowTip(Localized(PurchaseButtonCom::RefusalKey(answer)));
        return;
    }
    PlayUISound(UISound::LevelUp);
    RefreshSalaryItem();
    // A purchase can change what either button allows, so both looks are worked out again at once.
    OnMoneyChange({});
}

void WorkerDataItemCom::NumBtnCB() {
    if (!workerModel) return;
    const Purchase answer = workerModel->PurchaseNumberLV(PurchaseStep::Buy);
    if (!answer.done) {
        // A group at its cap gets the cap message even if coins are short too, as long as the
        // answer is marked capped; any other refusal is put down to coins.
        ShowTip(Localized(answer.capped ? "TipWorkerCap" : "TipNotEnoughCoins"));
        return;
    }
    PlayUISound(UISound::LevelUp);
    // Hiring redraws only the head count and its price; the salary texts are left alone.
    RefreshNumberItem();
    OnMoneyChange({});
}

void WorkerDataItemCom::RegisterContentType() {
    engine::ComponentRegistry::Register<WorkerDataItemCom>("WorkerDataItemCom");
}
