// A task that counts its watched event (completed orders, tapping or repair jobs) in its saved
// progress.
#pragma once

#include "game/tasks/BaseTask.h"

class AddNumSaveTask : public BaseTask {
public:
    using BaseTask::BaseTask;

    bool IsFinish() const override { return GetCurrentValue() >= targetValue; }
    // The saved count; 0 when the task has no saved entry.
    int GetCurrentValue() const override;
    std::string GetInfoTxt() const override { return FillTemplate(); }
    // Counts one more, then as every task.
    void OnValueChange(const EvtArgs& args) override;
};
