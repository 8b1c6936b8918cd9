/*
 * Shows the widget gallery and reacts to its press button. The component finds its widgets by path
 * in Awake, and the panel takes that component in Init, so Awake must have run first. Init and
 * Close pair the listener, and the press count is shared by every panel object.
 */
#include "game/ui/WidgetGalleryPanel.h"

#include "Framework/Core/Mgr.h"
#include "Framework/Localization/LocalizationManager.h"
#include "Framework/UI/TipPanel.h"
#include "Framework/UI/UIManager.h"
#include "Framework/UI/ViewLookup.h"
#include "engine/ui/Button.h"
#include "game/ui/OutPutText.h"

namespace {
// One counter for the whole process: it outlives a closed panel and goes back to zero only through
// ResetPresses.
int& Presses() {
    static int presses = 0;
    return presses;
}
std::string Localised(const std::string& key) {
    return Mgr::localizationMgr ? Mgr::localizationMgr->GetStr(key) : key;
}
}  // namespace

void WidgetGalleryPanelCom::Awake() {
    PressButton = Kestrel::FindWidget<engine::Button>(sceneObject(), "Root/Buttons/PressButton");
    DisabledButton =
        Kestrel::FindWidget<engine::Button>(sceneObject(), "Root/Buttons/DisabledButton");
    Typing = Kestrel::FindWidget<OutPutText>(sceneObject(), "Root/Typing/Text");
}

void WidgetGalleryPanel::Init() {
    m_panel = m_go ? m_go->GetComponent<WidgetGalleryPanelCom>() : nullptr;
    if (!m_panel) return;
    m_panel->PressButton->onClick.AddListener(engine::Bind(this, &WidgetGalleryPanel::OnPress));
    m_panel->Typing->SetText(Localised("GalleryTyping"));
}

void WidgetGalleryPanel::Close() {
    if (m_panel && m_panel->PressButton) {
        m_panel->PressButton->onClick.RemoveListener(
            engine::Bind(this, &WidgetGalleryPanel::OnPress));
    }
    UIObject::Close();
}

void WidgetGalleryPanel::OnPress() {
    // Counted before the manager check, so a press without a UI manager still counts.
    ++Presses();
    if (!Mgr::uiMgr) return;
    if (auto* tip = Mgr::uiMgr->Add<Kestrel::TipPanel>(true))
        tip->SetInfo(Localised("GalleryClicked"));
}

int WidgetGalleryPanel::presses() {
    return Presses();
}

void WidgetGalleryPanel::ResetPresses() {
    Presses() = 0;
}
