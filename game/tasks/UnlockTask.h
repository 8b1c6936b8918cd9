// A task to unlock one area: its value is 1 once the area is unlocked.
#pragma once

#include "game/tasks/AddNumTask.h"

class UnlockTask : public AddNumTask {
public:
    // Throws std::invalid_argument when CustomValue is not an area id.
    UnlockTask(int taskId, TaskData taskData, TaskTypeData taskType, Events evt);

    int GetCurrentValue() const override;
    std::string GetInfoTxt() const override;

    int areaId = 0;
};
