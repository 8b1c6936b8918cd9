/*
 * Rebuilds the whole list instead of patching it: old rows are destroyed and one new row is
 * instantiated per running task. Control enters through Init, which finds the view and hands the
 * model to the overload; after that the reward event leads straight back to RefreshTaskItems. The
 * rows then follow their own tasks, so this class only counts and places them. Close takes back
 * what Init bound.
 */
#include "game/panels/TaskPanel.h"

#include "Framework/Core/Mgr.h"
#include "Framework/Events/EvtDispatcher.h"
#include "Framework/UI/UIManager.h"
#include "engine/content/ContentLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/panels/TaskPanelCom.h"
#include "game/state/DataStatic.h"
#include "game/tasks/TaskModel.h"
#include "game/ui/UISound.h"

void TaskPanel::Init() {
    Kestrel::UIObject::Init();
    m_panel = m_go ? m_go->GetComponent<TaskPanelCom>() : nullptr;
    if (!m_panel) throw std::runtime_error("TaskPanel: the template has no TaskPanelCom");
    // The overload uses m_panel without a check, so the throw above has to come first.
    Init(DataStatic::GetTaskModel().get());
}

void TaskPanel::Init(TaskModel* model) {
    taskModel = model;
    m_panel->BaseTaskTra->sceneObject().SetActive(false);
    RefreshTaskItems();
    // A second call still switches the model and rebuilds the list, but does not add the listeners
    // twice.
    if (bound_) return;
    bound_ = true;
    m_panel->CloseBtn->onClick.AddListener(engine::Bind(this, &TaskPanel::CloseBtnCB));
    EvtDispatcher::AddListener(Events::OnTaskGetReward,
                               engine::Bind(this, &TaskPanel::RefreshTaskItems));
}

void TaskPanel::RefreshTaskItems(const EvtArgs&) {
    if (!m_panel) return;
    engine::SceneObject& list = m_panel->DataRootImg->sceneObject();
    // From the last child down to the template, which stays. The rows go at the end of the
    // frame; they stop following their tasks now, since a claimed task is already gone.
    for (std::size_t i = list.childCount(); i-- > 1;) {
        // With four children the loop visits 3, 2 and 1; with one or none it ends before any index
        // is used.
        engine::SceneObject* row = list.GetChild(i);
        if (auto* view = row->GetComponent<BaseTaskCom>()) view->Unbind();
        engine::Destroy(row);
    }
    // The old rows are still children until the frame ends, so new rows are counted from zero here
    // and not from childCount.
    rows_ = 0;
    if (taskModel) {
        for (const auto& running : taskModel->tasks) CreatTaskItem(running.get());
    }
    if (m_panel->EmptyTxt) m_panel->EmptyTxt->sceneObject().SetActive(rows_ == 0);
}

void TaskPanel::CreatTaskItem(BaseTask* task) {
    engine::SceneObject& list = m_panel->DataRootImg->sceneObject();
    engine::SceneObject* row = engine::ContentLoader::Instantiate(m_panel->rowTemplate, &list);
    auto* view = row ? row->GetComponent<BaseTaskCom>() : nullptr;
    if (!view) {
        throw std::runtime_error("TaskPanel: row template \"" + m_panel->rowTemplate +
                                 "\" has no BaseTaskCom");
    }
    row->SetName("Task" + std::to_string(rows_));
    // Rows stack down from the template's place.
    const engine::RectTransform& proto = *m_panel->BaseTaskTra;
    // The third row has rows_ == 2 and lies 2 * 196 = 392 units below the template.
    if (auto* rect = row->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(proto.anchoredPosition() -
                                  glm::vec2(0, kRowHeight * static_cast<float>(rows_)));
    }
    row->SetActive(true);
    // Init writes through widget pointers that the row's Awake fills, hence the activation before
    // it.
    view->Init(task, taskModel);
    ++rows_;
}

void TaskPanel::CloseBtnCB() {
    PlayUISound(UISound::Tap);
    if (Mgr::uiMgr) Mgr::uiMgr->Close<TaskPanel>(true, false);
}

void TaskPanel::Close() {
    if (bound_ && m_panel) {
        m_panel->CloseBtn->onClick.RemoveListener(engine::Bind(this, &TaskPanel::CloseBtnCB));
    }
    if (bound_) {
        EvtDispatcher::RemoveListener(Events::OnTaskGetReward,
                                      engine::Bind(this, &TaskPanel::RefreshTaskItems));
    }
    bound_ = false;
    // The rows stop listening before they go with the panel's objects.
    if (m_panel) {
        // Rows that were never bound, such as the template, are unaffected because Unbind returns
        // at once for them.
        for (auto* view : m_panel->sceneObject().GetComponentsInChildren<BaseTaskCom>(true))
            view->Unbind();
    }
    Kestrel::UIObject::Close();
}
