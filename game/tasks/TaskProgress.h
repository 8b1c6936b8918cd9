// Saved progress of one started task: its id, the counted progress and the finish flag.
#pragma once

#include <string>

#include "Framework/Save/SaveCodec.h"

class TaskProgress : public BaseSaveInfo {
public:
    int id = 0;
    std::string progress;
    std::string targetValue = "-1";
    bool isFinish = false;
    bool gotReward = false;
    bool gotADReward = false;

    SAVE_FIELDS(id, progress, targetValue, isFinish, gotReward, gotADReward)

    TaskProgress() = default;
    TaskProgress(int taskId, std::string startProgress)
        : id(taskId), progress(std::move(startProgress)) {}

    void InitDefault() override {}

    // `progress` as a 32-bit integer; throws std::invalid_argument naming the task when it does
    // not hold a decimal number.
    int GetProgress() const;
    void SetProgress(int value) { progress = std::to_string(value); }
    void SetFinish() { isFinish = true; }
    bool IsFinish() const { return isFinish; }
    void SetGotReward() { gotReward = true; }
    bool HasGotReward() const { return gotReward; }
    // Kept for the record's shape; the flag is never set.
    void SetGotADReward(bool) {}
    bool HasGotADReward() const { return gotADReward; }
};
