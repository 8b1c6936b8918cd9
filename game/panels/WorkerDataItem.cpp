/*
 * Looks up the row behaviour on the panel's object, leaving m_panel null without one, and closes
 * through the UI manager.
 */
#include "game/panels/WorkerDataItem.h"

#include "Framework/Core/Mgr.h"
#include "Framework/UI/UIManager.h"
#include "game/panels/WorkerDataItemCom.h"

void WorkerDataItem::Init() {
    Kestrel::UIObject::Init();
    m_panel = m_go ? m_go->GetComponent<WorkerDataItemCom>() : nullptr;
}

void WorkerDataItem::CloseBtnCB() {
    if (Mgr::uiMgr) Mgr::uiMgr->Close<WorkerDataItem>(true, false);
}
