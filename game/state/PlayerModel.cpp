/*
 * Ties a model to a caller's record by pointer: the record must outlive the model, and Save needs
 * Init first.
 */
#include "game/state/PlayerModel.h"

#include "Framework/Save/SaveManager.h"

PlayerModel PlayerModel::GetPlayer(PlayerInfo& info) {
    PlayerModel model;
    model.Init(info);
    return model;
}

void PlayerModel::Init(PlayerInfo& info) {
    this->info = &info;
}

void PlayerModel::Save() {
    Kestrel::SaveManager::Save(*info);
}
