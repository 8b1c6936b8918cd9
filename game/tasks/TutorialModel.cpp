/*
 * Wraps the saved tutorial record in a shared model and writes the record through SaveManager
 * whenever the flag is set, even to the same value.
 */
#include "game/tasks/TutorialModel.h"

#include "Framework/Save/SaveManager.h"

std::shared_ptr<TutorialModel> TutorialModel::GetTutorial(std::shared_ptr<TutorialInfo> info) {
    auto model = std::make_shared<TutorialModel>();
    model->Init(std::move(info));
    return model;
}

void TutorialModel::SetFinishNewIslandTutorial(bool finished) {
    info->hasFinishNewTutorial = finished;
    Save();
}

void TutorialModel::Save() const {
    Kestrel::SaveManager::Save(*info);
}
