#include "game/panels/ADButton.h"

#include "Framework/UI/ViewLookup.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/Const.h"
#include "game/services/GameADManager.h"
#include "game/services/GameServices.h"
#include "game/ui/UISound.h"
#include "game/ui/UITip.h"

void ADButton::Awake() {
    engine::SceneObject& root = sceneObject();
    loadButton_ = Kestrel::FindWidget<engine::Button>(root, "LoadBtn");
    LoadBtn = &loadButton_->sceneObject();
    TicketBtn = &Kestrel::FindWidget<engine::Button>(root, "TicketBtn")->sceneObject();
    ScaleTxt = Kestrel::FindWidget<engine::Text>(root, "TicketBtn/Scale");
    loadButton_->onClick.AddListener(engine::Bind(this, &ADButton::LoadBtnCB));
}

void ADButton::RefreshLoadBtn() {
    if (!LoadBtn) return;
    GameADManager* ads = GameServices::ads();
    LoadBtn->SetActive(!ads || !ads->IsRewardADReady());
}

void ADButton::LoadBtnCB() {
    PlayUISound(UISound::Tap);
    // The ad-not-ready key is empty; an empty text would show a blank tip, so the table's
    // "AdNotReady" line stands in.
    std::string text = Localized(std::string(Const::AdNotReadly));
    if (text.empty()) text = Localized("AdNotReady");
    ShowTip(text);
}

void ADButton::ShowRewardAD(const std::string&, const std::function<void(bool)>&) {}

void ADButton::OnDestroy() {
    if (loadButton_) loadButton_->onClick.RemoveListener(engine::Bind(this, &ADButton::LoadBtnCB));
}

void ADButton::RegisterContentType() {
    engine::ComponentRegistry::Register<ADButton>("ADButton");
}
