/*
 * Turns button clicks into calls on a world model: plots are unlocked, spiral and repair workers
 * are added, and the panel closes. The parameterless Init has to come first because it finds the
 * view; Init with a model then attaches the listeners. bound_ records that they are attached, and
 * Close detaches them before the base class closes. Handlers read worldModel at click time, so
 * they act on the world passed in last.
 */
#include "game/panels/ProductionAreaPanel.h"

#include "Framework/Core/Mgr.h"
#include "Framework/UI/UIManager.h"
#include "engine/ui/Button.h"
#include "game/economy/ProductionAreaModel.h"
#include "game/economy/WorkerModel.h"
#include "game/economy/WorldModel.h"
#include "game/panels/ProductionAreaPanelCom.h"

// Adds the view component when the object has none, so either way Bind has run before a button is
// touched. Without an object m_panel stays null, and the other Init then only stores the model.
void ProductionAreaPanel::Init() {
    Kestrel::UIObject::Init();
    if (engine::SceneObject* go = m_go.get()) {
        m_panel = go->GetComponent<ProductionAreaPanelCom>();
        if (!m_panel) m_panel = go->AddComponent<ProductionAreaPanelCom>();
        m_panel->Bind();
    }
}

// The model is stored before the early return, so a repeated call changes the world without adding
// the listeners again; a click still makes one call.
void ProductionAreaPanel::Init(WorldModel* model) {
    worldModel = model;
    if (!m_panel || bound_) return;
    bound_ = true;
    m_panel->RepairBtn->onClick.AddListener(engine::Bind(this, &ProductionAreaPanel::RepairBtnCB));
    m_panel->SpiralBtn->onClick.AddListener(engine::Bind(this, &ProductionAreaPanel::SpiralBtnCB));
    m_panel->Area1Btn->onClick.AddListener(engine::Bind(this, &ProductionAreaPanel::Area1BtnCB));
    m_panel->Area2Btn->onClick.AddListener(engine::Bind(this, &ProductionAreaPanel::Area2BtnCB));
    m_panel->Area3Btn->onClick.AddListener(engine::Bind(this, &ProductionAreaPanel::Area3BtnCB));
    if (m_panel->CloseBtn)
        m_panel->CloseBtn->onClick.AddListener(
            engine::Bind(this, &ProductionAreaPanel::CloseBtnCB));
    // A world with fewer plots offers no button for the missing ones.
    engine::Button* plots[] = {m_panel->Area1Btn, m_panel->Area2Btn, m_panel->Area3Btn};
    // A null model counts as zero plots and hides all three buttons. With two plots, indices 0 and
    // 1 are shown and 2 is hidden.
    const std::size_t count = model ? model->productionAreasModels.size() : 0;
    for (std::size_t i = 0; i < 3; ++i) plots[i]->sceneObject().SetActive(i < count);
}

// An index past the world's plots is ignored, as is a click with no world.
void ProductionAreaPanel::UnlockPlot(std::size_t index) {
    if (!worldModel || index >= worldModel->productionAreasModels.size()) return;
    worldModel->productionAreasModels[index]->Unlock();
}

void ProductionAreaPanel::SpiralBtnCB() {
    if (worldModel && worldModel->SpiralWorker) worldModel->SpiralWorker->AddNumberLV();
}

void ProductionAreaPanel::RepairBtnCB() {
    if (worldModel && worldModel->RepairWorker) worldModel->RepairWorker->AddNumberLV();
}

void ProductionAreaPanel::CloseBtnCB() {
    if (Mgr::uiMgr) Mgr::uiMgr->Close<ProductionAreaPanel>(true, false);
}

// Mirrors the listeners added in Init, pair for pair: a button added there needs its removal here.
// Clearing bound_ makes a second call do nothing and lets Init attach again.
void ProductionAreaPanel::Unbind() {
    if (!bound_ || !m_panel) return;
    bound_ = false;
    m_panel->RepairBtn->onClick.RemoveListener(
        engine::Bind(this, &ProductionAreaPanel::RepairBtnCB));
    m_panel->SpiralBtn->onClick.RemoveListener(
        engine::Bind(this, &ProductionAreaPanel::SpiralBtnCB));
    m_panel->Area1Btn->onClick.RemoveListener(engine::Bind(this, &ProductionAreaPanel::Area1BtnCB));
    m_panel->Area2Btn->onClick.RemoveListener(engine::Bind(this, &ProductionAreaPanel::Area2BtnCB));
    m_panel->Area3Btn->onClick.RemoveListener(engine::Bind(this, &ProductionAreaPanel::Area3BtnCB));
    if (m_panel->CloseBtn)
        m_panel->CloseBtn->onClick.RemoveListener(
            engine::Bind(this, &ProductionAreaPanel::CloseBtnCB));
}

void ProductionAreaPanel::Close() {
    Unbind();  // while the buttons still exist
    Kestrel::UIObject::Close();
}
