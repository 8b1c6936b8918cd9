/*
 * Looks up texts, fills their placeholders and shows them as tips; with no UI manager a tip is
 * silently dropped.
 */
#include "game/ui/UITip.h"

#include "Framework/Core/Mgr.h"
#include "Framework/Localization/LocalizationManager.h"
#include "Framework/UI/TipPanel.h"
#include "Framework/UI/UIManager.h"

std::string Localized(const std::string& key) {
    return Mgr::localizationMgr ? Mgr::localizationMgr->GetStr(key) : key;
}

std::string Localized(const std::string& key, const std::string& value) {
    std::string out = Localized(key);
    for (std::size_t p = out.find("{0}"); p != std::string::npos; p = out.find("{0}", p)) {
        out.replace(p, 3, value);
        // Skips past the inserted text, so a value that itself holds "{0}" is not expanded again
        // without end.
        p += value.size();
    }
    return out;
}

void ShowTip(const std::string& text) {
    if (!Mgr::uiMgr) return;
    if (auto* tip = Mgr::uiMgr->Add<Kestrel::TipPanel>(true)) tip->SetInfo(text);
}
