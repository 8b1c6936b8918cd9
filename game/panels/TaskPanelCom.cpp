/*
 * Holds the widgets of the task panel and drives a single task row. A row goes through Awake,
 * which resolves its widgets, then Init, which fills them and starts listening, and finally
 * Unbind. In between, the refresh event re-reads the task, and a press on the button sends the
 * purchase to the model. Each handler checks the task pointer first, so an unbound row does
 * nothing.
 */
#include "game/panels/TaskPanelCom.h"

#include "Framework/UI/ViewLookup.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/Purchase.h"
#include "game/tasks/BaseTask.h"
#include "game/tasks/TaskModel.h"
#include "game/ui/GreyButtonCom.h"
#include "game/ui/UISound.h"
#include "game/ui/UITip.h"

void TaskPanelCom::Awake() {
    using Kestrel::FindWidget;
    engine::SceneObject& r = sceneObject();
    RootTra = FindWidget<engine::RectTransform>(r, "Root");
    TopRootTra = FindWidget<engine::RectTransform>(r, "Root/TopRoot");
    DataRootImg = FindWidget<engine::Image>(r, "Root/DataRoot");
    CloseBtn = FindWidget<engine::Button>(r, "Root/TopRoot/CloseBtn");
    TitleTxt = FindWidget<engine::Text>(r, "Root/TopRoot/Title");
    BaseTaskTra = FindWidget<engine::RectTransform>(r, "Root/DataRoot/BaseTask");
    // A plain Find is used because this widget may be missing; EmptyTxt then stays null and the
    // panel tests it before use.
    if (engine::SceneObject* empty = r.Find("Root/Empty"))
        EmptyTxt = empty->GetComponent<engine::Text>();
    // TaskPanel::RefreshTaskItems destroys each child from index 1 on, so a template in any other
    // place would be lost at the first rebuild.
    if (DataRootImg->sceneObject().GetChild(0) != &BaseTaskTra->sceneObject()) {
        throw std::runtime_error(r.name() +
                                 ": \"Root/DataRoot/BaseTask\" must be the first child of "
                                 "\"Root/DataRoot\" (the list keeps only its first child)");
    }
}

void TaskPanelCom::RegisterContentType() {
    engine::ComponentRegistry::Register<TaskPanelCom>(
        "TaskPanelCom", [](TaskPanelCom& com, const nlohmann::json& f, engine::ContentContext&) {
            // Without the field in the content, the default name set in the class is kept.
            com.rowTemplate = f.value("rowTemplate", com.rowTemplate);
        });
}

void BaseTaskCom::Awake() {
    using Kestrel::FindWidget;
    engine::SceneObject& r = sceneObject();
    InfoTxt = FindWidget<engine::Text>(r, "Info");
    IconsTra = FindWidget<engine::RectTransform>(r, "Icons");
    RewardNumberTxt = FindWidget<engine::Text>(r, "RewardNumber");
    RewardBtn = FindWidget<engine::Button>(r, "RewardBtn");
    ProgressSld = FindWidget<engine::Slider>(r, "Progress");
    ScaleTxt = FindWidget<engine::Text>(r, "Scale");
    BackgroundImg = FindWidget<engine::Image>(r, "Progress/Background");
}

void BaseTaskCom::Init(BaseTask* shown, TaskModel* model) {
    task = shown;
    model_ = model;
    InitUI();
    // Showing another task on a bound row only swaps the pointers and texts; the listeners read
    // the new task from the members.
    if (bound_) return;
    bound_ = true;
    RewardBtn->onClick.AddListener(engine::Bind(this, &BaseTaskCom::RewardBtnCB));
    if (auto* grey = RewardBtn->GetComponent<GreyButtonCom>())
        grey->onGreyClick.AddListener(engine::Bind(this, &BaseTaskCom::GreyRewardCB));
    EvtDispatcher::AddListener(Events::OnRefreshTaskUI,
                               engine::Bind(this, &BaseTaskCom::RefreshUI));
}

void BaseTaskCom::Unbind() {
    // The panel calls this on a rebuild and on closing, and OnDestroy calls it again later, so
    // repeated calls have to end here.
    if (!bound_) return;
    bound_ = false;
    RewardBtn->onClick.RemoveListener(engine::Bind(this, &BaseTaskCom::RewardBtnCB));
    if (auto* grey = RewardBtn->GetComponent<GreyButtonCom>())
        grey->onGreyClick.RemoveListener(engine::Bind(this, &BaseTaskCom::GreyRewardCB));
    EvtDispatcher::RemoveListener(Events::OnRefreshTaskUI,
                                  engine::Bind(this, &BaseTaskCom::RefreshUI));
    // With both pointers cleared, a late click or refresh ends at the null checks instead of
    // reading a task that may be gone.
    task = nullptr;
    model_ = nullptr;
}

void BaseTaskCom::InitUI() {
    // Progress and button state are set once here, so the row is right before the first refresh
    // event arrives.
    RefreshUI({});
    if (!task) return;
    InfoTxt->SetText(task->GetInfoTxt());
    RewardNumberTxt->SetText(task->GetRewardTxt());
}

void BaseTaskCom::RefreshUI(const EvtArgs&) {
    if (!task) return;
    ScaleTxt->SetText(task->GetPercentage());
    ProgressSld->SetValue(task->GetProgress(), false);
    // Ask only queries whether the reward can be claimed, so no position is needed; without a
    // model the button stays off.
    RewardBtn->SetInteractable(model_ &&
                               model_->PurchaseReward(PurchaseStep::Ask, *task, {}).allowed);
}

void BaseTaskCom::RewardBtnCB() {
    if (!task || !model_) return;
    PlayUISound(UISound::Tap);
    // If the claim event is raised during this call, the panel unbinds this row before it returns,
    // so nothing after it may read task.
    model_->PurchaseReward(PurchaseStep::Buy, *task, transform().position());
}

void BaseTaskCom::GreyRewardCB() {
    if (!task) return;
    PlayUISound(UISound::Tap);
    // The tip has two lines, the localized message and below it the same count text that the row
    // shows.
    ShowTip(Localized("TaskNotFinished") + "\n" + task->GetPercentage());
}

void BaseTaskCom::RegisterContentType() {
    engine::ComponentRegistry::Register<BaseTaskCom>("BaseTaskCom");
}
