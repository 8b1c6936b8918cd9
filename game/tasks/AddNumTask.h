// A task that is complete once its current value reaches the target.
#pragma once

#include "game/tasks/BaseTask.h"

class AddNumTask : public BaseTask {
public:
    using BaseTask::BaseTask;

    bool IsFinish() const override { return GetCurrentValue() >= targetValue; }
    std::string GetInfoTxt() const override { return FillTemplate(); }
};
