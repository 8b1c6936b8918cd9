#include "game/panels/PurchaseTip.h"

#include "Framework/Core/Mgr.h"
#include "Framework/UI/TipPanel.h"
#include "Framework/UI/UIManager.h"
#include "game/economy/StringUtils.h"
#include "game/ui/LocalText.h"

namespace PurchaseTip {

std::string Reason(const Purchase& answer, double price, const std::string& capKey,
                   const std::string& coinsKey) {
    if (answer.capped) return LocalText(capKey);
    return LocalText(coinsKey, StringUtils::GetNumStr(price));
}

void Show(const std::string& text) {
    if (!Mgr::uiMgr) return;
    // An older tip may sit below the panel that asks now: it is rebuilt on top.
    Mgr::uiMgr->Close<Kestrel::TipPanel>(true, false);
    if (auto* tip = Mgr::uiMgr->Add<Kestrel::TipPanel>(true)) tip->SetInfo(text);
}

}  // namespace PurchaseTip
