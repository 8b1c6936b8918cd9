#include "game/panels/PurchaseTip.h"

#include "Framework/Core/Mgr.h"
#include "Framework/UI/TipPanel.h"
#include "Framework/UI/UIManager.h"
#include "game/ui/UISound.h"

namespace PurchaseTip {

void Show(const std::string& text) {
    UISound::Play(UISound::kRefused);
    if (!Mgr::uiMgr) return;
    // An older tip may sit below the panel that asks now: it is rebuilt on top.
    Mgr::uiMgr->Close<Kestrel::TipPanel>(true, false);
    if (auto* tip = Mgr::uiMgr->Add<Kestrel::TipPanel>(true)) tip->SetInfo(text);
}

}  // namespace PurchaseTip
