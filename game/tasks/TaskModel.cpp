#include "game/tasks/TaskModel.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/data/DicStatic.h"
#include "game/economy/WorldModel.h"
#include "game/state/DataStatic.h"
#include "game/tasks/AddNumSaveTask.h"
#include "game/tasks/AddWorkerTask.h"
#include "game/tasks/UnlockTask.h"
#include "game/tasks/UpLevelTask.h"

TaskModel::TaskModel(TaskInfo& taskInfo)
    : info(taskInfo), datas(DicStatic::GetTaskData(DataStatic::CurrentWorld().WorldID)) {
    for (const TaskTypeData& row : DicStatic::Sources().m_tasktypedata()) {
        TaskTypeDatas.push_back(row);
    }
    Init();
}

void TaskModel::Init() {
    if (!info.IsTaskAllFinish && info.currentTasks.empty()) InitTaskInfo();
    std::vector<int> ids;
    for (const TaskProgress& progress : info.currentTasks) ids.push_back(progress.id);
    for (int id : ids) {
        // A saved task whose row left the data stays saved but does not run.
        if (!HasData(id)) {
            engine::Log::Error(
                "saved task " + std::to_string(id) + " has no row in the task table of world " +
                std::to_string(DataStatic::CurrentWorld().WorldID) + "; it is not started");
            continue;
        }
        StartTask(id);
    }
    // Taken from the saved list, which keeps start order even for tasks that cannot run, so
    // the next claim never starts an id that was already started.
    MaxId = info.currentTasks.empty() ? -1 : info.currentTasks.back().id;
}

void TaskModel::InitTaskInfo() {
    // A world with fewer rows than TaskNum starts only the tasks it has.
    const int count = std::min(TaskNum, static_cast<int>(datas.size()));
    for (int i = 0; i < count; ++i) info.currentTasks.emplace_back(i, "0");
}

void TaskModel::StartTask(int id) {
    tasks.push_back(CreateNewTaskById(id));
    tasks.back()->Start([this](BaseTask& task) { OnFinishTask(task); }, info);
}

std::unique_ptr<BaseTask> TaskModel::CreateNewTaskById(int id) const {
    const TaskData& data = GetDataById(id);
    const TaskTypeData* typeRow = GetTaskTypeDataById(data.tasktype());
    TaskTypeData type = typeRow ? *typeRow : TaskTypeData{};
    switch (data.tasktype()) {
        case 1:
            return std::make_unique<UpLevelTask>(id, data, type, Events::OnAreaSalaryUp);
        case 2:
            return std::make_unique<UnlockTask>(id, data, type, Events::OnAreaUnlock);
        case 3:
            return std::make_unique<AddNumSaveTask>(id, data, type, Events::OnOrderFinish);
        case 4:
            return std::make_unique<AddWorkerTask>(id, data, type, Events::OnWorkerAdd);
        case 5:
            return std::make_unique<AddNumSaveTask>(id, data, type,
                                                    Events::OnSpiralWorkerFinishWork);
        case 6:
            return std::make_unique<AddNumSaveTask>(id, data, type,
                                                    Events::OnRepairWorkerFinishWork);
        default:
            return std::make_unique<BaseTask>(id, data, type, Events::None);
    }
}

void TaskModel::OnFinishTask(BaseTask& task) {
    task.OnFinish();
    info.SetFinish(task.id);
    if (!info.HasGotReward(task.id)) EvtDispatcher::Trigger(Events::OnFinishTask, {task.id});
}

Purchase TaskModel::PurchaseReward(PurchaseStep step, BaseTask& task, const glm::vec3& from) {
    Purchase answer;
    const bool isRunning = std::any_of(tasks.begin(), tasks.end(),
                                       [&task](const auto& t) { return t.get() == &task; });
    answer.allowed = isRunning && task.IsFinish();
    if (!answer.CarriesOut(step, !answer.allowed)) return answer;
    // A reward that is not a number fails here, before the task leaves the saved record.
    task.RewardCoins();
    const int id = task.id;
    info.SetGotReward(id);
    task.GetReward(from.x, from.y, from.z);
    tasks.erase(std::remove_if(tasks.begin(), tasks.end(),
                               [&task](const auto& running) { return running.get() == &task; }),
                tasks.end());
    StartNextTasks();
    EvtDispatcher::Trigger(Events::OnTaskGetReward, {id});
    EvtDispatcher::Trigger(Events::OnRefreshTaskUI, {id});
    answer.done = true;
    return answer;
}

void TaskModel::StartNextTasks() {
    // After a restart MaxId is the highest task still running, not the highest ever started;
    // once the list is used up no id above it may start again.
    if (info.IsTaskAllFinish) return;
    MaxId += 1;
    if (MaxId < static_cast<int>(datas.size())) {
        info.currentTasks.emplace_back(MaxId, "0");
        StartTask(MaxId);
    } else {
        info.IsTaskAllFinish = true;
    }
}

bool TaskModel::HasTaskFinish() const {
    return std::any_of(tasks.begin(), tasks.end(),
                       [](const auto& task) { return task->IsFinish(); });
}

bool TaskModel::HasData(int id) const {
    return std::any_of(datas.begin(), datas.end(),
                       [id](const TaskData& row) { return row.id() == id; });
}

const TaskData& TaskModel::GetDataById(int id) const {
    for (const TaskData& row : datas) {
        if (row.id() == id) return row;
    }
    throw std::invalid_argument("the task table has no row with Id " + std::to_string(id) +
                                " for world " + std::to_string(DataStatic::CurrentWorld().WorldID));
}

const TaskTypeData* TaskModel::GetTaskTypeDataById(int id) const {
    for (const TaskTypeData& row : TaskTypeDatas) {
        if (row.id() == id) return &row;
    }
    return nullptr;
}
