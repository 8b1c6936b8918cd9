/*
 * Adds one to the saved count before the base class tests for completion, so the event that
 * reaches the target also finishes the task.
 */
#include "game/tasks/AddNumSaveTask.h"

int AddNumSaveTask::GetCurrentValue() const {
    const TaskProgress* progress = Progress();
    return progress ? progress->GetProgress() : 0;
}

void AddNumSaveTask::OnValueChange(const EvtArgs& args) {
    if (TaskProgress* progress = Progress()) progress->SetProgress(progress->GetProgress() + 1);
    BaseTask::OnValueChange(args);
}
