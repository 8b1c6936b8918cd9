// The loading screen of scene changes.
#include "game/scene/LoadingPanel.h"

#include "Framework/Core/Mgr.h"
#include "Framework/UI/UIManager.h"
#include "Framework/UI/ViewLookup.h"
#include "engine/core/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
// The progress lives outside the panel, so it can be reported and read while no panel exists.
float& LastProgress() {
    static float progress = 0;
    return progress;
}
}  // namespace

void LoadingPanelCom::Awake() {
    BackGround = Kestrel::FindWidget<engine::Image>(sceneObject(), "BackGround");
    Pro = Kestrel::FindWidget<engine::Image>(sceneObject(), "Pro");
    Load = Kestrel::FindWidget<engine::Text>(sceneObject(), "Load");
    Text = Kestrel::FindWidget<engine::Text>(sceneObject(), "Text");
    Value = Kestrel::FindWidget<engine::Image>(sceneObject(), "Pro/Value");
}

void LoadingPanel::Init() {
    UIObject::Init();
    // Without an object or its view component m_panel stays null, and the methods that use it
    // check for that.
    m_panel = m_go ? m_go->GetComponent<LoadingPanelCom>() : nullptr;
    if (m_panel && m_panel->Text) m_panel->Text->SetText("V " + engine::Application::version());
    // Runs after m_panel is set, since SetProgress reaches the bar only through it; earlier, only
    // the stored number would change.
    SetProgress(0);
}

void LoadingPanel::SetProgress(float t) {
    // Stored before the view is checked, so progress() is right even when there is no bar to fill.
    LastProgress() = t;
    if (m_panel && m_panel->Value) m_panel->Value->fillAmount = t;
}

void LoadingPanel::Open() {
    LastProgress() = 0;
    if (Mgr::uiMgr) Mgr::uiMgr->Add<LoadingPanel>(true);
}

void LoadingPanel::ReportProgress(float t) {
    LoadingPanel* panel = Mgr::uiMgr ? Mgr::uiMgr->Get<LoadingPanel>() : nullptr;
    if (panel) {
        // SetProgress stores the value too, so both branches leave progress() equal to t.
        panel->SetProgress(t);
    } else {
        LastProgress() = t;
    }
}

void LoadingPanel::CloseOpen() {
    if (Mgr::uiMgr) Mgr::uiMgr->Close<LoadingPanel>(true, false);
}

bool LoadingPanel::IsOpen() {
    return Mgr::uiMgr && Mgr::uiMgr->Get<LoadingPanel>() != nullptr;
}

float LoadingPanel::progress() {
    return LastProgress();
}

void LoadingPanel::Reset() {
    // Clears only the stored number; a panel that is open keeps its bar as it was until the next
    // SetProgress.
    LastProgress() = 0;
}
