/*
 * Ties a button's click to closing the panel it belongs to. The listener lives from start to
 * destruction, and the panel is looked up at each click, so no panel pointer is kept.
 */
#include "Framework/UI/CloseBackGround.h"

#include "Framework/Core/Mgr.h"
#include "Framework/UI/UIManager.h"
#include "engine/ui/Button.h"

namespace Kestrel {

void CloseBackGround::Start() {
    if (auto* b = GetComponent<engine::Button>())
        b->onClick.AddListener(engine::Bind(this, &CloseBackGround::Close));
}

void CloseBackGround::OnDestroy() {
    if (auto* b = GetComponent<engine::Button>())
        b->onClick.RemoveListener(engine::Bind(this, &CloseBackGround::Close));
}

void CloseBackGround::Close() {
    if (!Mgr::uiMgr) return;
    if (UIObject* panel = Mgr::uiMgr->Get(sceneObject().parent())) panel->CloseBtnCB();
}

}  // namespace Kestrel
