/*
 * Looks up the waiting panel's widgets once in Awake and turns the loading image each frame; the
 * panel object only fetches that component.
 */
#include "Framework/UI/WaitingPanel.h"

#include "Framework/UI/ViewLookup.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kestrel {

void WaitingPanelCom::Awake() {
    BGImg = FindWidget<engine::Image>(sceneObject(), "BGImg");
    LoadingImg = FindWidget<engine::Image>(sceneObject(), "Root/Middle/WaitGo/LoadingImg");
    InfoTxt = FindWidget<engine::Text>(sceneObject(), "Root/Middle/WaitGo/Info/InfoTxt");
}

void WaitingPanelCom::Update() {
    if (!LoadingImg) return;
    auto& t = LoadingImg->transform();
    const glm::vec3 e = t.localEulerAngles();
    // One full turn per second: a frame of 0.02 s takes 7.2 degrees off z.
    t.SetLocalEulerAngles({e.x, e.y, e.z - 360.0f * engine::Time::unscaledDeltaTime()});
}

void WaitingPanel::Init() {
    m_panel = m_go ? m_go->GetComponent<WaitingPanelCom>() : nullptr;
}

}  // namespace Kestrel
