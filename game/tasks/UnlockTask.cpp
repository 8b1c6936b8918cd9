/*
 * Measures a task by whether its area is unlocked now; an area that is not found counts as 0.
 */
#include "game/tasks/UnlockTask.h"

#include "game/economy/BaseAreaModel.h"
#include "game/tasks/AreaTaskTarget.h"

// Parses the base's Data because taskData has already been moved into the base.
UnlockTask::UnlockTask(int taskId, TaskData taskData, TaskTypeData taskType, Events evt)
    : AddNumTask(taskId, std::move(taskData), std::move(taskType), evt),
      areaId(AreaTaskTarget::ParseAreaId(Data)) {}

int UnlockTask::GetCurrentValue() const {
    const BaseAreaModel* area = AreaTaskTarget::Find(areaId);
    return area && area->IsUnlock() ? 1 : 0;
}

std::string UnlockTask::GetInfoTxt() const {
    return FillTemplate(AreaTaskTarget::Name(areaId));
}
