// One running task of the chain: it listens to one game event from its start to its finish,
// measures its progress and calls back once when complete. Kinds override the value it counts.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Framework/Events/EvtDispatcher.h"
#include "Framework/Protos/TaskData.pb.h"
#include "Framework/Protos/TaskTypeData.pb.h"
#include "game/tasks/TaskInfo.h"

class BaseTask {
public:
    using FinishCallback = std::function<void(BaseTask&)>;

    int id = 0;
    int targetValue = 0;
    FinishCallback onFinishCb;
    TaskData Data;
    TaskTypeData taskTypeData;
    Events TarGetEvt = Events::None;

    // targetValue = taskData.TargetValue.
    BaseTask(int taskId, TaskData taskData, TaskTypeData taskType, Events evt);
    virtual ~BaseTask();
    BaseTask(const BaseTask&) = delete;
    BaseTask& operator=(const BaseTask&) = delete;

    // Keeps the callback and the task record and starts listening to TarGetEvt. A task that is
    // already complete calls `onFinish` at once (which ends the listening again).
    virtual void Start(FinishCallback onFinish, TaskInfo& info);
    // The saved progress entry of this task, looked up by id (the list moves its entries when
    // one leaves); null before Start or after the claim.
    TaskProgress* Progress() const;

    virtual std::string GetInfoTxt() const { return std::string(); }
    virtual bool IsFinish() const { return false; }
    // Stops listening and drops the callback.
    virtual void OnFinish();
    virtual int GetCurrentValue() const { return 0; }
    virtual int GetTargetValue() const { return targetValue; }
    // The watched event fired: calls back when complete, then raises OnRefreshTaskUI with id.
    virtual void OnValueChange(const EvtArgs& args);
    // A debug hook; it writes a log line.
    virtual void DoRemind();

    // The task type's text template: the localisation table's "TaskInfo<type id>" in the form
    // the language gives the target value ("Complete 1 order"), else the static row's Info.
    std::string GetInfo() const;
    // Current value / target value.
    float GetProgress() const;
    // "current/target", e.g. "3/5".
    std::string GetPercentage() const;
    const std::string& GetRewardTxt() const { return Data.rewardnum(); }
    // RewardNum as coins; throws std::invalid_argument naming the task when it is not a number.
    double RewardCoins() const;
    // Hands the reward (RewardNum as a number) to the main panel's coin burst from the UI
    // position (x, y, z); the current world gets the coins when the burst lands, or at once
    // when no main panel is open.
    void GetReward(float x, float y, float z);

protected:
    // The info text with every "*" replaced by the target value and, for the area tasks that
    // name one, every "#" by `areaName`; without an area name "#" stays as it is.
    std::string FillTemplate(const std::optional<std::string>& areaName = std::nullopt) const;

private:
    TaskInfo* info_ = nullptr;
    bool listening_ = false;
};
