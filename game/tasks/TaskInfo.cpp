/*
 * Looks up and changes the saved task entries by id. An unknown id is ignored by the setters.
 */
#include "game/tasks/TaskInfo.h"

#include <algorithm>

TaskProgress* TaskInfo::Find(int id) {
    auto it = std::find_if(currentTasks.begin(), currentTasks.end(),
                           [id](const TaskProgress& task) { return task.id == id; });
    // Points into the vector, so it must not be kept across adding or erasing an entry.
    return it == currentTasks.end() ? nullptr : &*it;
}

void TaskInfo::SetProgress(int value, int id) {
    if (TaskProgress* task = Find(id)) task->SetProgress(value);
}

void TaskInfo::SetFinish(int id) {
    if (TaskProgress* task = Find(id)) task->SetFinish();
}

bool TaskInfo::HasGotReward(int id) {
    TaskProgress* task = Find(id);
    // SetGotReward erases the entry, so a claimed task is no longer found and gives false here.
    return task != nullptr && task->HasGotReward();
}

void TaskInfo::SetGotReward(int id) {
    auto it = std::find_if(currentTasks.begin(), currentTasks.end(),
                           [id](const TaskProgress& task) { return task.id == id; });
    // Erasing keeps the order of the rest; TaskModel takes the last entry as the highest started
    // id.
    if (it != currentTasks.end()) currentTasks.erase(it);
}
