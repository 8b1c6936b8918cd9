/*
 * Runs a task from Start to OnFinish: each watched event tests IsFinish, reports completion
 * through the callback and then asks for a UI refresh. The saved progress stays in the TaskInfo
 * given to Start, which must outlive the task's use of it. OnFinish ends the listening, and the
 * destructor does so for a task that never got that far.
 */
#include "game/tasks/BaseTask.h"

#include <stdexcept>

#include "Framework/Core/Mgr.h"
#include "Framework/Localization/LocalizationManager.h"
#include "engine/core/Log.h"
#include "game/panels/MainPanel.h"

// Members are initialised in the order the header declares them. targetValue must stay declared
// before Data, because taskData is moved into Data.
BaseTask::BaseTask(int taskId, TaskData taskData, TaskTypeData taskType, Events evt)
    : id(taskId),
      targetValue(taskData.targetvalue()),
      Data(std::move(taskData)),
      taskTypeData(std::move(taskType)),
      TarGetEvt(evt) {}

BaseTask::~BaseTask() {
    if (listening_)
        EvtDispatcher::RemoveListener(TarGetEvt, engine::Bind(this, &BaseTask::OnValueChange));
}

void BaseTask::Start(FinishCallback onFinish, TaskInfo& info) {
    onFinishCb = std::move(onFinish);
    // Set before the finish test below, since a task kind may read its saved count through
    // Progress().
    info_ = &info;
    EvtDispatcher::AddListener(TarGetEvt, engine::Bind(this, &BaseTask::OnValueChange));
    // Set before the callback can run, so that an OnFinish called from it sees the flag and
    // removes the listener.
    listening_ = true;
    if (IsFinish() && onFinishCb) onFinishCb(*this);
}

TaskProgress* BaseTask::Progress() const {
    return info_ ? info_->Find(id) : nullptr;
}

void BaseTask::OnFinish() {
    if (listening_) {
        EvtDispatcher::RemoveListener(TarGetEvt, engine::Bind(this, &BaseTask::OnValueChange));
        listening_ = false;
    }
    // With the callback gone, a later call of OnValueChange cannot report the finish a second
    // time.
    onFinishCb = nullptr;
}

void BaseTask::OnValueChange(const EvtArgs&) {
    // The callback may end this task's listening; keep it alive for the call.
    if (IsFinish() && onFinishCb) {
        FinishCallback callback = onFinishCb;
        callback(*this);
    }
    EvtDispatcher::Trigger(Events::OnRefreshTaskUI, {id});
}

void BaseTask::DoRemind() {
    engine::Log::Info("DoRemind: task " + std::to_string(id));
}

std::string BaseTask::GetInfo() const {
    const std::string key = "TaskInfo" + std::to_string(taskTypeData.id());
    if (Mgr::localizationMgr && Mgr::localizationMgr->HasKey(key))
        return Mgr::localizationMgr->GetCountStr(key, targetValue);
    return taskTypeData.info();
}

float BaseTask::GetProgress() const {
    // Both sides are cast first, so 3 of 5 gives 0.6 and not 0. The result is not capped: 7 of 5
    // gives 1.4.
    return static_cast<float>(GetCurrentValue()) / static_cast<float>(GetTargetValue());
}

std::string BaseTask::GetPercentage() const {
    return std::to_string(GetCurrentValue()) + "/" + std::to_string(GetTargetValue());
}

double BaseTask::RewardCoins() const {
    try {
        return std::stod(Data.rewardnum());
    } catch (const std::exception&) {
        // Replaces both of stod's exceptions, for text without a number and for a value out of
        // range, with one that names the task. TaskModel relies on this throw to stop a claim
        // before the saved entry is removed.
        throw std::invalid_argument("task " + std::to_string(id) + ": RewardNum '" +
                                    Data.rewardnum() + "' is not a number");
    }
}

void BaseTask::GetReward(float x, float y, float z) {
    MainPanel::FlyCoinsOrCredit({x, y, z}, RewardCoins());
}

std::string BaseTask::FillTemplate(const std::optional<std::string>& areaName) const {
    const std::string target = std::to_string(targetValue);
    std::string text;
    // Goes through the template once, so a "*" inside an inserted area name is not replaced. With
    // target 5, "Reach *" becomes "Reach 5".
    for (char c : GetInfo()) {
        if (c == '*') {
            text += target;
        } else if (c == '#' && areaName) {
            text += *areaName;
        } else {
            text += c;
        }
    }
    return text;
}
