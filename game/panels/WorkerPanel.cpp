/*
 * Runs the manager panel with its two tabs, worker groups and production plots. OpenFor is the
 * entry: it replaces an open panel, binds the world and then picks the worker tab. Init copies a
 * hidden model row for each group and plot, wires the widgets and lights the tab badges. Badge
 * events recompute both badges from the world, while toggle changes switch the pages. Close
 * unhooks all this and sends the camera back.
 */
#include "game/panels/WorkerPanel.h"

#include <stdexcept>

#include "Framework/Core/Mgr.h"
#include "Framework/Events/EvtDispatcher.h"
#include "Framework/UI/UIManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/camera/PanelCameraMove.h"
#include "game/economy/ProductionAreaModel.h"
#include "game/economy/WorkerModel.h"
#include "game/economy/WorldModel.h"
#include "game/panels/AreaItemCom.h"
#include "game/panels/WorkerDataItemCom.h"
#include "game/panels/WorkerPanelCom.h"
#include "game/ui/RedPointCom.h"
#include "game/ui/RedPointHandler.h"
#include "game/ui/TemplateChild.h"

namespace {

// The hidden rows of the panel template, copied once per row shown.
const TemplateChild& WorkerRowTemplate() {
    // Built on the first call and kept for the life of the program, so reopening the panel reuses
    // it.
    static const TemplateChild t(WorkerPanelCom::kTemplateFile, WorkerPanelCom::kWorkerItemPath);
    return t;
}
const TemplateChild& AreaRowTemplate() {
    static const TemplateChild t(WorkerPanelCom::kTemplateFile, WorkerPanelCom::kAreaItemPath);
    return t;
}

// The events after which a purchase of the panel may have become possible or impossible.
constexpr Events kBadgeEvents[] = {Events::OnMoneyChange, Events::OnWorkerLVUp, Events::OnWorkerAdd,
                                   Events::OnProductionAreaUnlock};

// A copy of the hidden row `model` under `parent`, shown `index` rows below the model, with
// its row behaviour T. The copy is named after the model and what it shows ("AreaItem2" for
// plot 2), so that input scripts can tap its widgets by path.
template <class T>
T& CopyRow(const TemplateChild& source, engine::RectTransform& model, engine::RectTransform& parent,
           int index, int shownId) {
    engine::SceneObject* row = source.Copy(parent.sceneObject());
    row->SetName(model.sceneObject().name() + std::to_string(shownId));
    auto* rect = row->GetComponent<engine::RectTransform>();
    T* item = row->GetComponent<T>();
    if (!rect || !item) {
        throw std::runtime_error(std::string(WorkerPanelCom::kTemplateFile) + ": the row \"" +
                                 model.sceneObject().name() +
                                 "\" needs a RectTransform and its row behaviour");
    }
    // Row 0 lies exactly on the hidden model and row 2 lies two steps lower, each step being the
    // model's height plus the gap. The step follows the model's size, so a taller row in the
    // template needs no change here.
    const float step = model.sizeDelta.y + WorkerPanel::kRowGap;
    rect->SetAnchoredPosition(model.anchoredPosition() - glm::vec2(0, step * float(index)));
    // Woken here, so the row resolves its widgets before it is bound.
    row->SetActive(true);
    return *item;
}

}  // namespace

WorkerPanel* WorkerPanel::OpenFor(WorldModel& world) {
    if (!Mgr::uiMgr) return nullptr;
    // Closing first means each opening starts from a new panel with empty row lists, which
    // InitWorker and InitArea count on because they only append.
    Mgr::uiMgr->Close<WorkerPanel>(true, false);
    auto* panel = Mgr::uiMgr->Add<WorkerPanel>(true);
    if (!panel) return nullptr;
    panel->Init(&world);
    // The panel is looked up again, so the tab is set only if the manager still has it after Init.
    if (WorkerPanel* open = Mgr::uiMgr->Get<WorkerPanel>()) open->ShowInfo(0);
    return panel;
}

void WorkerPanel::Init() {
    Kestrel::UIObject::Init();
    m_panel = m_go ? m_go->GetComponent<WorkerPanelCom>() : nullptr;
    // Only an object without the view is an error; with no object at all m_panel stays null and
    // the methods below return early.
    if (!m_panel && m_go) {
        throw std::runtime_error(m_go->name() + ": the panel template has no WorkerPanelCom");
    }
}

// Meant to run once per panel: the listeners are guarded against a second call, but the rows would
// be added again.
void WorkerPanel::Init(WorldModel* model) {
    worldModel = model;
    if (!m_panel || !model) return;
    InitEvent();
    InitWorker();
    InitArea();
    m_panel->WorkerBadge->Regist();
    m_panel->AreaBadge->Regist();
    // No event has arrived yet, so the first badge states are computed by a direct call.
    RefreshBadges({});
}

void WorkerPanel::InitEvent() {
    if (listening_) return;
    listening_ = true;
    m_panel->CloseBtn->onClick.AddListener(engine::Bind(this, &WorkerPanel::CloseBtnCB));
    m_panel->WorkerTitleTog->onValueChanged.AddListener(
        engine::Bind(this, &WorkerPanel::WorkerTabChanged));
    m_panel->AreaTitleTog->onValueChanged.AddListener(
        engine::Bind(this, &WorkerPanel::AreaTabChanged));
    // One handler serves all these events because it works out both badges from scratch and
    // ignores the arguments.
    for (Events event : kBadgeEvents)
        EvtDispatcher::AddListener(event, engine::Bind(this, &WorkerPanel::RefreshBadges));
}

void WorkerPanel::RefreshBadges(const EvtArgs&) {
    if (!m_panel || !worldModel) return;
    // One possible purchase is enough to light the tab. If only the second group can hire, the
    // result is still true, and once it is true the remaining groups are not asked.
    bool workers = false;
    for (WorkerModel* group : {worldModel->SpiralWorker.get(), worldModel->RepairWorker.get()}) {
        workers = workers || (group && (group->PurchaseSalaryLV(PurchaseStep::Ask).allowed ||
                                        group->PurchaseNumberLV(PurchaseStep::Ask).allowed));
    }
    bool plots = false;
    for (const auto& plot : worldModel->productionAreasModels)
        plots = plots || plot->PurchaseUnlock(PurchaseStep::Ask).allowed;
    // The states are sent by badge path, and RemoveEvents uses the same paths to switch them off.
    RedPointHandler::ShowState(m_panel->WorkerBadge->path, workers);
    RedPointHandler::ShowState(m_panel->AreaBadge->path, plots);
}

void WorkerPanel::InitWorker() {
    engine::RectTransform& model = *m_panel->WorkerDataItemTra;
    // The model itself is never shown; it only gives the place, size and name for the copies,
    // which CopyRow activates one by one.
    model.sceneObject().SetActive(false);
    int index = 0;
    for (WorkerModel* group : {worldModel->SpiralWorker.get(), worldModel->RepairWorker.get()}) {
        // A missing group is skipped before index advances, so the next group moves up and leaves
        // no gap.
        if (!group) continue;
        auto& item = CopyRow<WorkerDataItemCom>(WorkerRowTemplate(), model, *m_panel->WorkerDataTra,
                                                index++, group->ID());
        // These are the steps of WorkerDataItemCom::Init in the same order: the model first, since
        // both the filling and the handlers read it.
        item.workerModel = group;
        item.InitData();
        item.InitEvent();
        workerItems.push_back(&item);
    }
}

void WorkerPanel::InitArea() {
    engine::RectTransform& model = *m_panel->AreaItemTra;
    model.sceneObject().SetActive(false);
    int index = 0;
    for (const auto& plot : worldModel->productionAreasModels) {
        // The position comes from index and the name from the plot's ID, so a plot with ID 5 that
        // is first in the list sits at the top as row 5.
        auto& item = CopyRow<AreaItemCom>(AreaRowTemplate(), model, *m_panel->AreaRootTra, index++,
                                          plot->ID);
        item.Init(plot.get());
        areaItems.push_back(&item);
    }
}

void WorkerPanel::WorkerTabChanged(bool on) {
    // The number is the tab's page index, 0 here and 1 for the plots; the final false asks for the
    // animated change.
    OnToggleValueChanged(*m_panel->WorkerTitleTog, 0, on, false);
}

void WorkerPanel::AreaTabChanged(bool on) {
    OnToggleValueChanged(*m_panel->AreaTitleTog, 1, on, false);
}

// Handles one tab at a time, so a switch takes two calls, one turning a page off and one turning
// the other on. The index picks the child with the same place under both InfosTra and DataRootTra,
// so the order of those children has to match the tabs.
void WorkerPanel::OnToggleValueChanged(engine::Toggle& tab, int index, bool on, bool isInit) {
    engine::Transform& scaled = tab.transform();
    // A quick switch back can come while the last scaling still runs; without this, two tweens
    // would pull the same tab towards different sizes.
    engine::Tweens::Kill(&scaled);
    const float scale = on ? kTabOnScale : kTabOffScale;
    if (isInit) {
        scaled.localScale = glm::vec3(scale);
    } else {
        engine::Tweens::Scale(scaled, glm::vec3(scale), kTabSeconds).SetUpdate(true);
    }
    engine::SceneObject& tabObject = tab.sceneObject();
    // The tab's first child is visible only while the tab is on; a tab without children is
    // accepted.
    if (tabObject.childCount() > 0) tabObject.GetChild(0)->SetActive(on);
    const auto showChild = [&](engine::RectTransform* parent) {
        engine::SceneObject& o = parent->sceneObject();
        // A parent with fewer pages than tabs is left as it is instead of being read past its end.
        if (static_cast<std::size_t>(index) < o.childCount()) {
            o.GetChild(static_cast<std::size_t>(index))->SetActive(on);
        }
    };
    showChild(m_panel->InfosTra);
    showChild(m_panel->DataRootTra);
}

void WorkerPanel::ShowInfo(int index) {
    if (!m_panel) return;
    // The tab to show goes on first: a group that keeps one tab on refuses to turn off the last.
    engine::Toggle* shown = index == 0 ? m_panel->WorkerTitleTog : m_panel->AreaTitleTog;
    engine::Toggle* other = index == 0 ? m_panel->AreaTitleTog : m_panel->WorkerTitleTog;
    shown->SetIsOn(true);
    other->SetIsOn(false);
    // The states are read back from the toggles, so the pages match even if a group overruled a
    // change. The listeners may have begun tweens just now; the init mode stops them and sets the
    // final scale at once.
    OnToggleValueChanged(*m_panel->WorkerTitleTog, 0, m_panel->WorkerTitleTog->isOn(), true);
    OnToggleValueChanged(*m_panel->AreaTitleTog, 1, m_panel->AreaTitleTog->isOn(), true);
}

void WorkerPanel::CloseBtnCB() {
    if (Mgr::uiMgr) Mgr::uiMgr->Close<WorkerPanel>(true, false);
}

void WorkerPanel::Close() {
    Kestrel::UIObject::Close();
    RemoveEvents();
    // The camera is optional: when none is found there is nothing to send back.
    if (PanelCameraMove* camera = PanelCameraMove::Find()) camera->Return();
}

void WorkerPanel::RemoveEvents() {
    // The flag makes a repeated call harmless, and a panel that never got a world has nothing to
    // undo.
    if (!listening_ || !m_panel) return;
    listening_ = false;
    // The panel's object is destroyed at the end of the frame; its widgets are still there.
    m_panel->CloseBtn->onClick.RemoveListener(engine::Bind(this, &WorkerPanel::CloseBtnCB));
    // These two calls drop every listener of the toggles, not only the two handlers of this panel.
    m_panel->WorkerTitleTog->onValueChanged.RemoveAllListeners();
    m_panel->AreaTitleTog->onValueChanged.RemoveAllListeners();
    // Adding and removing walk the same table, so a new badge event needs just one entry there.
    for (Events event : kBadgeEvents)
        EvtDispatcher::RemoveListener(event, engine::Bind(this, &WorkerPanel::RefreshBadges));
    // The badges' parents do not stay lit for tabs that are gone.
    RedPointHandler::ShowState(m_panel->WorkerBadge->path, false);
    RedPointHandler::ShowState(m_panel->AreaBadge->path, false);
}
