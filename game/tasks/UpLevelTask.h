// A task to raise one area's salary level to the target.
#pragma once

#include "game/tasks/AddNumTask.h"

class UpLevelTask : public AddNumTask {
public:
    // Throws std::invalid_argument when CustomValue is not an area id.
    UpLevelTask(int taskId, TaskData taskData, TaskTypeData taskType, Events evt);

    // The salary level of the area; 0 when the world has no such area.
    int GetCurrentValue() const override;
    std::string GetInfoTxt() const override;

    int areaId = 0;
};
