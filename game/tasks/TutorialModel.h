// The tutorial record at run time; a change is saved at once.
#pragma once

#include <memory>

#include "game/tasks/TutorialInfo.h"

class TutorialModel {
public:
    static std::shared_ptr<TutorialModel> GetTutorial(std::shared_ptr<TutorialInfo> info);
    void Init(std::shared_ptr<TutorialInfo> record) { info = std::move(record); }

    bool HasFinishNewIslandTutorial() const { return info->hasFinishNewTutorial; }
    // Sets the flag and saves the record.
    void SetFinishNewIslandTutorial(bool finished);
    void Save() const;

    std::shared_ptr<TutorialInfo> info;
};
