#include "game/panels/AreaItemCom.h"

#include "Framework/Events/EvtDispatcher.h"
#include "Framework/UI/ViewLookup.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/ProductionAreaModel.h"
#include "game/economy/StringUtils.h"
#include "game/ui/PurchaseButtonCom.h"
#include "game/ui/UISound.h"
#include "game/ui/UITip.h"

namespace {

// The unlock refusal: the coins to hold, in short scale, in place of "{0}".
std::string HoldCoinsText(double price) {
    std::string text = Localized("TipHoldCoins");
    const std::string coins = StringUtils::GetNumStr(price);
    if (const std::size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, coins);
    return text;
}

}  // namespace

void AreaItemCom::Awake() {
    using engine::Text;
    using Kestrel::FindWidget;
    engine::SceneObject& row = sceneObject();
    AreaIconsTra = FindWidget<engine::RectTransform>(row, "AreaIcons");
    UnlockBtn = FindWidget<engine::Button>(row, "UnlockBtn");
    AreaNameTxt = FindWidget<Text>(row, "AreaName");
    UnlockIconImg = FindWidget<engine::Image>(row, "UnlockIcon");
    UnlockMoneyTxt = FindWidget<Text>(row, "UnlockBtn/UnlockMoney");
    RespawnTimeTxt = FindWidget<Text>(row, "Holder/Image/Text/RespawnTime");
    IntactNumTxt = FindWidget<Text>(row, "Holder/Image/Text/IntactNum");
    GrowNumTxt = FindWidget<Text>(row, "Holder/Image/Text/GrowNum");
    unlockLook_ = FindWidget<PurchaseButtonCom>(row, "UnlockBtn");
}

void AreaItemCom::Init(ProductionAreaModel* model) {
    areaModel = model;
    InitData();
    InitEvent();
}

void AreaItemCom::InitData() {
    if (!areaModel) return;
    UnlockMoneyTxt->SetText(StringUtils::GetNumStr(areaModel->UnlockPrice));
    AreaNameTxt->SetText(Localized(areaModel->Name()));
    engine::SceneObject& icons = AreaIconsTra->sceneObject();
    for (std::size_t i = 0; i < icons.childCount(); ++i) {
        icons.GetChild(i)->SetActive(static_cast<int>(i) == areaModel->ID - 1);
    }
    RefreshState();
    RefreshTreeInfo({});
    OnMoneyChange({});
}

void AreaItemCom::InitEvent() {
    if (listening_) return;
    listening_ = true;
    UnlockBtn->onClick.AddListener(engine::Bind(this, &AreaItemCom::UnlockBtnCB));
    EvtDispatcher::AddListener(Events::OnTreeStateChange,
                               engine::Bind(this, &AreaItemCom::RefreshTreeInfo));
    EvtDispatcher::AddListener(Events::OnMoneyChange,
                               engine::Bind(this, &AreaItemCom::OnMoneyChange));
}

// The button listeners go with the button, which is destroyed with the row.
void AreaItemCom::OnDestroy() {
    if (!listening_) return;
    listening_ = false;
    EvtDispatcher::RemoveListener(Events::OnTreeStateChange,
                                  engine::Bind(this, &AreaItemCom::RefreshTreeInfo));
    EvtDispatcher::RemoveListener(Events::OnMoneyChange,
                                  engine::Bind(this, &AreaItemCom::OnMoneyChange));
}

void AreaItemCom::RefreshState() {
    if (!areaModel) return;
    UnlockBtn->sceneObject().SetActive(!areaModel->IsUnlock());
    UnlockIconImg->sceneObject().SetActive(areaModel->IsUnlock());
}

void AreaItemCom::RefreshTreeInfo(const EvtArgs&) {
    if (!areaModel) return;
    IntactNumTxt->SetText(std::to_string(areaModel->IntactNum()) + "/" +
                          std::to_string(areaModel->AllTreeNum()));
    GrowNumTxt->SetText(std::to_string(areaModel->GrowNum()));
}

void AreaItemCom::OnMoneyChange(const EvtArgs&) {
    if (!areaModel) return;
    unlockLook_->Show(areaModel->PurchaseUnlock(PurchaseStep::Ask));
}

void AreaItemCom::UnlockBtnCB() {
    if (!areaModel) return;
    const Purchase answer = areaModel->PurchaseUnlock(PurchaseStep::Buy);
    if (!answer.done) {
        ShowTip(answer.capped ? Localized("TipPlotOpen") : HoldCoinsText(areaModel->UnlockPrice));
        return;
    }
    PlayUISound(UISound::Unlock);
    RefreshState();
}

void AreaItemCom::RegisterContentType() {
    engine::ComponentRegistry::Register<AreaItemCom>("AreaItemCom");
}
