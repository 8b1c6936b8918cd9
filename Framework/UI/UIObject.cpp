/*
 * Applies closing, visibility and sorting order to the scene object in m_go, leaving it out when
 * that reference is empty.
 */
#include "Framework/UI/UIObject.h"

#include "engine/ui/Canvas.h"

namespace Kestrel {

void UIObject::Close() {
    // The callback runs before m_go is read, so it can still use the panel's object.
    if (onDestroy) onDestroy();
    if (engine::SceneObject* go = m_go.get()) engine::Destroy(go);
}

void UIObject::Hide() {
    if (engine::SceneObject* go = m_go.get()) go->SetActive(false);
}

void UIObject::Show() {
    if (engine::SceneObject* go = m_go.get()) go->SetActive(true);
}

bool UIObject::IsShown() const {
    const engine::SceneObject* go = m_go.get();
    return go && go->activeSelf();
}

void UIObject::SetCurrentSortLayer(int l) {
    currentSortLayer = l;
    if (engine::SceneObject* go = m_go.get()) {
        if (auto* canvas = go->GetComponent<engine::Canvas>()) canvas->sortingOrder = l;
    }
}

}  // namespace Kestrel
