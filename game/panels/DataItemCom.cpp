#include "game/panels/DataItemCom.h"

#include <charconv>

#include "Framework/Core/Mgr.h"
#include "Framework/Events/EvtDispatcher.h"
#include "Framework/Localization/LocalizationManager.h"
#include "Framework/UI/ViewLookup.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/BaseAreaModel.h"
#include "game/economy/StringUtils.h"
#include "game/floor/BaseArea.h"
#include "game/floor/BaseWorld.h"
#include "game/ui/PurchaseButtonCom.h"
#include "game/ui/UISound.h"
#include "game/ui/UITip.h"

namespace {

// The shortest decimal text that reads back as the same float ("4", "3.88").
std::string FloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The localised text of `key` when the table has it, else `fallback` (data the table lacks).
std::string LocOr(const std::string& key, const std::string& fallback) {
    if (Mgr::localizationMgr && Mgr::localizationMgr->HasKey(key)) {
        return Mgr::localizationMgr->GetStr(key);
    }
    return fallback;
}

}  // namespace

DataItemCom::~DataItemCom() {
    RemoveEvent();
}

void DataItemCom::Awake() {
    using Kestrel::FindWidget;
    engine::SceneObject& root = sceneObject();
    TopTra = FindWidget<engine::RectTransform>(root, "Top");
    DataTra = FindWidget<engine::RectTransform>(root, "Data");
    ListTra = FindWidget<engine::RectTransform>(root, "Top/List");
    ManagersTra = FindWidget<engine::RectTransform>(root, "Top/Managers");
    InfoImg = FindWidget<engine::Image>(root, "Top/Info");
    LockTra = FindWidget<engine::RectTransform>(root, "Data/Lock");
    UnLockTra = FindWidget<engine::RectTransform>(root, "Data/UnLock");
    StarsImg = FindWidget<engine::Image>(root, "Top/List/Stars");
    NameTxt = FindWidget<engine::Text>(root, "Top/List/Name");
    IconsTra = FindWidget<engine::RectTransform>(root, "Data/Lock/Icons");
    LockInfoTxt = FindWidget<engine::Text>(root, "Data/Lock/LockInfo");
    UnlockBtn = FindWidget<engine::Button>(root, "Data/Lock/UnlockBtn");
    UpSalaryBtn = FindWidget<engine::Button>(root, "Data/UnLock/Item1/Btn");
    UpTimeBtn = FindWidget<engine::Button>(root, "Data/UnLock/Item2/Btn");
    Item1Img = FindWidget<engine::Image>(root, "Data/UnLock/Item1");
    Item2Img = FindWidget<engine::Image>(root, "Data/UnLock/Item2");
    IncomeTxt = FindWidget<engine::Text>(root, "Top/Info/UnLock/Income");
    TimeTxt = FindWidget<engine::Text>(root, "Top/Info/UnLock/Time");
    UnlockMoneyTxt = FindWidget<engine::Text>(root, "Data/Lock/UnlockBtn/Money");
    SalaryMoneyTxt = FindWidget<engine::Text>(root, "Data/UnLock/Item1/Btn/Money");
    SpeedMoneyTxt = FindWidget<engine::Text>(root, "Data/UnLock/Item2/Btn/Money");
    Btn = UpSalaryBtn;
    CurrentSpeedLVTxt = FindWidget<engine::Text>(root, "Data/UnLock/Item2/CurrentLV");
    CurrentSalaryLVTxt = FindWidget<engine::Text>(root, "Data/UnLock/Item1/CurrentLV");
    NextLVTxt = FindWidget<engine::Text>(root, "Data/UnLock/Item1/NextLV");
    MultipleTxt = FindWidget<engine::Text>(root, "Data/UnLock/Item1/Multiple");
    BackgroundImg = FindWidget<engine::Image>(root, "Data/UnLock/Item1/Slider/Background");
    PosTra = FindWidget<engine::RectTransform>(root, "Data/UnLock/Item1/Slider/Pos");
    TargetLVTxt = FindWidget<engine::Text>(root, "Data/UnLock/Item2/Image/TargetLV");
    FillImg = FindWidget<engine::Image>(root, "Data/UnLock/Item1/Slider/Fill Area/Fill");
    SalarySlider = FindWidget<engine::Slider>(root, "Data/UnLock/Item1/Slider");
    // The bar shows progress only: its fill is the milestone share, nothing to drag.
    SalarySlider->fillRect = FillImg->GetComponent<engine::RectTransform>();
    SalarySlider->SetInteractable(false);
    unlockLook_ = FindWidget<PurchaseButtonCom>(root, "Data/Lock/UnlockBtn");
    salaryLook_ = FindWidget<PurchaseButtonCom>(root, "Data/UnLock/Item1/Btn");
    timeLook_ = FindWidget<PurchaseButtonCom>(root, "Data/UnLock/Item2/Btn");
    incomeColor_ = IncomeTxt->GetColor();
}

void DataItemCom::Init(BaseAreaModel& areaModel) {
    AreaModel = &areaModel;
    floorArea_ = nullptr;
    if (const BaseWorld* world = BaseWorld::Inst()) {
        for (BaseArea* area : world->Areas) {
            if (area->ID() == areaModel.ID) floorArea_ = area;
        }
    }
    InitData();
    InitEvent();
}

void DataItemCom::InitData() {
    NameTxt->SetText(LocOr("AreaName" + std::to_string(AreaModel->ID), AreaModel->Name()));
    OnMoneyChange(EvtDispatcher::NoArgs());
}

void DataItemCom::InitEvent() {
    if (listening_) return;
    listening_ = true;
    UnlockBtn->onClick.AddListener(engine::Bind(this, &DataItemCom::UnlockBtnCB));
    UpSalaryBtn->onClick.AddListener(engine::Bind(this, &DataItemCom::UpSalaryBtnCB));
    UpTimeBtn->onClick.AddListener(engine::Bind(this, &DataItemCom::UpTimeBtnCB));
    EvtDispatcher::AddListener(Events::OnRankAdd, engine::Bind(this, &DataItemCom::OnRankAdd));
    EvtDispatcher::AddListener(Events::OnMoneyChange,
                               engine::Bind(this, &DataItemCom::OnMoneyChange));
}

void DataItemCom::RemoveEvent() {
    if (!listening_) return;
    listening_ = false;
    // The buttons are children of this object and go with it; only the bus outlives it.
    EvtDispatcher::RemoveListener(Events::OnRankAdd, engine::Bind(this, &DataItemCom::OnRankAdd));
    EvtDispatcher::RemoveListener(Events::OnMoneyChange,
                                  engine::Bind(this, &DataItemCom::OnMoneyChange));
}

void DataItemCom::OnDestroy() {
    RemoveEvent();
}

void DataItemCom::OnMoneyChange(const EvtArgs&) {
    if (!AreaModel) return;
    salaryLook_->Show(AreaModel->PurchaseSalaryLV(PurchaseStep::Ask));
    timeLook_->Show(AreaModel->PurchaseTimeLV(PurchaseStep::Ask));
    unlockLook_->Show(AreaModel->PurchaseUnlock(PurchaseStep::Ask));
}

void DataItemCom::RefreshUI() {
    RefreshState();
}

void DataItemCom::RefreshState() {
    if (!AreaModel) return;
    if (AreaModel->IsUnlock()) {
        RefreshUnLockInfo();
    } else {
        RefreshLockInfo();
    }
}

void DataItemCom::ShowHeader(bool unlocked) {
    StarsImg->sceneObject().SetActive(unlocked);
    if (engine::SceneObject* lock = sceneObject().Find("Top/Info/Lock")) lock->SetActive(!unlocked);
    if (engine::SceneObject* open = sceneObject().Find("Top/Info/UnLock")) {
        open->SetActive(unlocked);
    }
    LockTra->sceneObject().SetActive(!unlocked);
    UnLockTra->sceneObject().SetActive(unlocked);
}

void DataItemCom::ShowTypeIcon(const std::string& path) {
    engine::SceneObject* icons = sceneObject().Find(path);
    if (!icons) return;
    const std::size_t shown = static_cast<std::size_t>(AreaModel->AreaType() - 1);
    for (std::size_t i = 0; i < icons->childCount(); ++i) icons->GetChild(i)->SetActive(i == shown);
}

void DataItemCom::RefreshLockInfo() {
    ShowHeader(false);
    LockInfoTxt->SetText(
        LocOr("MachineInfo" + std::to_string(AreaModel->AreaType()), AreaModel->InfoStr()));
    ShowTypeIcon("Data/Lock/Icons");
    UnlockMoneyTxt->SetText(AreaModel->UnlockCoat());
}

void DataItemCom::RefreshUnLockInfo() {
    ShowHeader(true);
    ShowTypeIcon("Data/UnLock/Item1/Icons");
    ShowTypeIcon("Data/UnLock/Item2/Icons");
    RefreshTimeItem();
    RefreshSalaryItem();
}

void DataItemCom::RefreshTimeItem() {
    if (!AreaModel || !AreaModel->IsUnlock()) return;
    TimeTxt->SetText(Localized("MachineSeconds", FloatText(AreaModel->Time())));
    CurrentSpeedLVTxt->SetText(
        Localized("MachineLevel", std::to_string(AreaModel->CurrentTimeLV())));
    TargetLVTxt->SetText(Localized("MachineEvolve", std::to_string(AreaModel->NextTimeLV())));
    SpeedMoneyTxt->SetText(StringUtils::GetNumStr(AreaModel->UpTimeCoat()));
    RefreshIncome();
    // One lit star per rank: a speed level that evolves the area lights the next one.
    engine::SceneObject& stars = StarsImg->sceneObject();
    for (std::size_t i = 0; i < stars.childCount(); ++i) {
        if (auto* star = stars.GetChild(i)->GetComponent<engine::Image>()) {
            const bool lit = static_cast<int>(i) < AreaModel->Rank();
            star->color =
                lit ? glm::vec4(1.0f, 0.76f, 0.03f, 1.0f) : glm::vec4(0.6f, 0.6f, 0.6f, 1);
        }
    }
}

void DataItemCom::RefreshSalaryItem() {
    if (!AreaModel || !AreaModel->IsUnlock()) return;
    RefreshIncome();
    CurrentSalaryLVTxt->SetText(
        Localized("MachineLevel", std::to_string(AreaModel->CurrentSalaryLV())));
    NextLVTxt->SetText(Localized("MachineLevel", std::to_string(AreaModel->NextSalaryLV())));
    MultipleTxt->SetText(Localized("MachineMultiple", FloatText(AreaModel->SalaryMultiple())));
    SalaryMoneyTxt->SetText(StringUtils::GetNumStr(AreaModel->UpSalaryCoat()));
    SalarySlider->minValue = 0;
    SalarySlider->maxValue = 1;
    SalarySlider->SetValue(AreaModel->GetSalaryProgress(), false);
}

void DataItemCom::RefreshIncome() {
    const BaseWorld* world = BaseWorld::Inst();
    shownStall_ = floorArea_ && world ? StallHint::Of(*world, *floorArea_) : StallHint{};
    switch (shownStall_.kind) {
        case StallHint::Kind::None:
            IncomeTxt->SetText(Localized("MachinePerMinute", AreaModel->MinSalaryStr()));
            break;
        case StallHint::Kind::UnlockArea:
            IncomeTxt->SetText(
                Localized("MachineStalledUnlock",
                          Localized("AreaName" + std::to_string(shownStall_.unlock->ID))));
            break;
        case StallHint::Kind::WarehousesFull:
            IncomeTxt->SetText(Localized("MachineStalledWarehouses"));
            break;
        case StallHint::Kind::ShelfFull:
            IncomeTxt->SetText(Localized("MachineStalledShelf"));
            break;
    }
    IncomeTxt->SetColor(shownStall_.kind == StallHint::Kind::None
                            ? incomeColor_
                            : glm::vec4(0.86f, 0.2f, 0.15f, 1));
}

void DataItemCom::Update() {
    if (!floorArea_ || !AreaModel || !AreaModel->IsUnlock()) return;
    const BaseWorld* world = BaseWorld::Inst();
    if (!world) return;
    if (StallHint::Of(*world, *floorArea_) != shownStall_) RefreshIncome();
}

void DataItemCom::ShowRefusal(const Purchase& answer) {
    PlayUISound(UISound::Tap);
    ShowTip(Localized(PurchaseButtonCom::RefusalKey(answer)));
}

void DataItemCom::UpTimeBtnCB() {
    if (!AreaModel) return;
    const Purchase answer = AreaModel->PurchaseTimeLV(PurchaseStep::Buy);
    if (!answer.done) {
        ShowRefusal(answer);
        return;
    }
    PlayUISound(UISound::LevelUp);
    RefreshTimeItem();
    OnMoneyChange(EvtDispatcher::NoArgs());
}

void DataItemCom::UpSalaryBtnCB() {
    if (!AreaModel) return;
    const Purchase answer = AreaModel->PurchaseSalaryLV(PurchaseStep::Buy);
    if (!answer.done) {
        ShowRefusal(answer);
        return;
    }
    PlayUISound(UISound::LevelUp);
    RefreshSalaryItem();
    OnMoneyChange(EvtDispatcher::NoArgs());
}

void DataItemCom::UnlockBtnCB() {
    if (!AreaModel) return;
    const Purchase answer = AreaModel->PurchaseUnlock(PurchaseStep::Buy);
    if (!answer.done) {
        ShowRefusal(answer);
        return;
    }
    PlayUISound(UISound::Unlock);
}

void DataItemCom::OnRankAdd(const EvtArgs& args) {
    if (!AreaModel || args.empty() || !args[0].IsInt()) return;
    if (args[0].Int() != AreaModel->ID || AreaModel->Rank() != 1) return;
    RefreshState();
}

void DataItemCom::RegisterContentType() {
    engine::ComponentRegistry::Register<DataItemCom>("DataItemCom");
}
