// The root of the live game state: every loaded record, the models around them, the current
// world and the two-second autosave.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/state/PlayerInfo.h"
#include "game/state/PlayerModel.h"
#include "game/state/PlayerRecordInfo.h"
#include "game/state/PlayerRecordModel.h"

class TutorialInfo;
class TutorialModel;
class ShopInfo;
class ShopModel;
class WorldInfo;
class WorldModel;
class TaskModel;

class DataStatic {
public:
    static PlayerInfo playerInfo;
    static std::shared_ptr<TutorialInfo> tutorialInfo;
    static PlayerRecordInfo playerRecordInfo;
    static std::shared_ptr<ShopInfo> shopInfo;

    static PlayerModel player;
    static std::shared_ptr<TutorialModel> tutorial;
    static PlayerRecordModel playerRecord;
    static std::shared_ptr<ShopModel> shop;

    // Two entries each once InitWorld ran: WorldInfo1 / WorldModel1 (id 1), then world 2.
    static std::vector<std::shared_ptr<WorldInfo>> worldInfos;
    static std::vector<std::shared_ptr<WorldModel>> worldModels;

    // Game time of the last autosave and the game seconds between two autosaves.
    static float lastSaveTime;
    static float saveGap;
    static bool IsInit;

    // The seam to the records and models other folders own (tutorial in game/tasks, shop and
    // worlds in game/economy, the task chain in game/tasks). Their owners set these before
    // DataStatic::Init runs; a part left unset stays empty, and the autosave then stores the
    // player record alone.
    struct Parts {
        // Sets tutorialInfo = Load<TutorialInfo>() and tutorial around it.
        std::function<void()> loadTutorial;
        // Sets shopInfo = Load<ShopInfo>() and shop around it.
        std::function<void()> loadShop;
        // Loads WorldInfo1 then WorldInfo2 into worldInfos and builds worldModels from them.
        std::function<void()> initWorld;
        // Saves one world model with all its nested records (WorldModel::Save).
        std::function<void(WorldModel&)> saveWorld;
        // Sets player.taskModel from CurrentWorld()'s task record.
        std::function<void()> initTaskModel;
    };
    static Parts parts;

    // Loads the player, tutorial, player-record and shop records (creating defaults on a first
    // run), builds their models, registers the autosave once, builds both worlds, sets IsInit.
    static void Init();
    static void InitWorld();
    // worldModels[player.GetWorldID() - 1]; throws std::out_of_range for any other id.
    static WorldModel& CurrentWorld();
    static void InitTaskModel();
    static std::shared_ptr<TaskModel> GetTaskModel() { return player.taskModel; }

    // Every frame: autosaves when more than saveGap game seconds passed since the last one.
    static void OnUpdate();
    // The test of OnUpdate at game time `gameTime`; true when it saved.
    static bool CheckAutoSave(double gameTime);
    // Saves the player record, then the current world.
    static void AutoSave();
    static void SavePlayerRecord();
    static void ResetData();
    // Removes OnUpdate from the per-frame list.
    static void Dispose();
    static bool IsAutosaveRegistered();

    // Empties the state root (tests, and a fresh boot in the same process).
    static void Reset();
};
