// The task chain of the current world: three tasks at a time over the saved task record; each
// claim starts the next task of the world's list until the list is used up.
#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "Framework/Protos/TaskData.pb.h"
#include "Framework/Protos/TaskTypeData.pb.h"
#include "game/economy/Purchase.h"
#include "game/tasks/BaseTask.h"
#include "game/tasks/TaskInfo.h"

class TaskModel {
public:
    int TaskNum = 3;
    // The current world's saved task state, changed in place; it must outlive the model.
    TaskInfo& info;
    std::vector<TaskData> datas;
    std::vector<TaskTypeData> TaskTypeDatas;
    std::vector<std::unique_ptr<BaseTask>> tasks;
    int MaxId = -1;

    // Reads the current world's task rows and all task types, then starts the chain: three
    // fresh tasks on a new chain (fewer when the world has fewer rows), else the saved ones; a
    // saved task without a row is logged and not started.
    explicit TaskModel(TaskInfo& taskInfo);
    TaskModel(const TaskModel&) = delete;
    TaskModel& operator=(const TaskModel&) = delete;

    // The claim of a task's reward, answering and doing from one function: allowed for a
    // running task that is complete; it costs nothing. Carrying it out hands the reward to the
    // HUD's coin burst from `from` (the coins arrive when it lands; at once with no HUD open),
    // drops the task, starts the next one, then raises OnTaskGetReward and OnRefreshTaskUI with
    // its id. Spend, like Buy, never claims an unfinished task.
    Purchase PurchaseReward(PurchaseStep step, BaseTask& task, const glm::vec3& from);
    // PurchaseReward(Buy) from (x, y, z).
    void GetReward(float x, float y, float z, BaseTask& task) {
        PurchaseReward(PurchaseStep::Buy, task, {x, y, z});
    }

    void SetTaskProgress(int value, int id) { info.SetProgress(value, id); }
    void SetGotReward(int id) { info.SetGotReward(id); }
    bool IsGotReward(int id) { return info.HasGotReward(id); }
    // Whether any running task is complete.
    bool HasTaskFinish() const;

    bool HasData(int id) const;
    // The first row with that id; throws std::invalid_argument when there is none.
    const TaskData& GetDataById(int id) const;
    // The first type row with that id, or null.
    const TaskTypeData* GetTaskTypeDataById(int id) const;

private:
    void Init();
    void InitTaskInfo();
    void StartTask(int id);
    std::unique_ptr<BaseTask> CreateNewTaskById(int id) const;
    void OnFinishTask(BaseTask& task);
    void StartNextTasks();
};
