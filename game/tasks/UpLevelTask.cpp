/*
 * Measures a task by its area's current salary level, looked up again on each call.
 */
#include "game/tasks/UpLevelTask.h"

#include "game/economy/BaseAreaModel.h"
#include "game/tasks/AreaTaskTarget.h"

// The area id comes from the base's Data, as taskData has already been moved from.
UpLevelTask::UpLevelTask(int taskId, TaskData taskData, TaskTypeData taskType, Events evt)
    : AddNumTask(taskId, std::move(taskData), std::move(taskType), evt),
      areaId(AreaTaskTarget::ParseAreaId(Data)) {}

int UpLevelTask::GetCurrentValue() const {
    const BaseAreaModel* area = AreaTaskTarget::Find(areaId);
    return area ? area->CurrentSalaryLV() : 0;
}

std::string UpLevelTask::GetInfoTxt() const {
    return FillTemplate(AreaTaskTarget::Name(areaId));
}
