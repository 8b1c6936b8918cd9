/*
 * Finds the tip panel's widgets by path when its component wakes, and lets the panel reach them
 * through m_panel. Init must run before SetInfo, which does nothing while the component or its
 * text is absent.
 */
#include "Framework/UI/TipPanel.h"

#include "Framework/Core/Mgr.h"
#include "Framework/UI/UIManager.h"
#include "Framework/UI/ViewLookup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Kestrel {

void TipPanelCom::Awake() {
    CloseBackGround = FindWidget<engine::Button>(sceneObject(), "CloseBackGround");
    Info = FindWidget<engine::Text>(sceneObject(), "Root/Info");
}

void TipPanel::Init() {
    UIObject::Init();
    m_panel = m_go ? m_go->GetComponent<TipPanelCom>() : nullptr;
}

void TipPanel::SetInfo(const std::string& info) {
    if (m_panel && m_panel->Info) m_panel->Info->SetText(info);
}

void TipPanel::CloseBtnCB() {
    if (Mgr::uiMgr) Mgr::uiMgr->Close<TipPanel>(true, false);
}

}  // namespace Kestrel
