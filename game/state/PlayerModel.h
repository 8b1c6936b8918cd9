// The model of the player's profile record.
#pragma once

#include <memory>

#include "game/state/PlayerInfo.h"

class TaskModel;

class PlayerModel {
public:
    PlayerInfo* info = nullptr;
    // The task chain of the current world; built by DataStatic::InitTaskModel, not saved here.
    std::shared_ptr<TaskModel> taskModel;

    static PlayerModel GetPlayer(PlayerInfo& info);
    void Init(PlayerInfo& info);
    void Save();
    int GetWorldID() const { return info->currentWorldID; }
};
