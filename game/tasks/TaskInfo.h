// Saved task chain of one world: the started, unclaimed tasks and whether the chain is used up.
#pragma once

#include <vector>

#include "Framework/Save/SaveCodec.h"
#include "game/tasks/TaskProgress.h"

class TaskInfo : public BaseSaveInfo {
public:
    std::vector<TaskProgress> currentTasks;
    bool IsTaskAllFinish = false;

    SAVE_FIELDS(currentTasks, IsTaskAllFinish)

    void InitDefault() override {
        currentTasks = {};
        IsTaskAllFinish = false;
    }

    // The entry of task `id`, or null.
    TaskProgress* Find(int id);
    void SetProgress(int value, int id);
    void SetFinish(int id);
    bool HasGotReward(int id);
    // A claimed task leaves the list.
    void SetGotReward(int id);
};
