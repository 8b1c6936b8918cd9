// A task to reach a head count of tree workers (tapping and repair together).
#pragma once

#include "game/tasks/AddNumTask.h"

class AddWorkerTask : public AddNumTask {
public:
    using AddNumTask::AddNumTask;

    int GetCurrentValue() const override;
};
