// The root of the live game state: every loaded record, the models around them, the current
// world and the two-second autosave.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/state/IGameRecords.h"
#include "game/state/PlayerInfo.h"
#include "game/state/PlayerModel.h"
#include "game/state/PlayerRecordInfo.h"
#include "game/state/PlayerRecordModel.h"
#include "game/state/SaveBackups.h"
#include "game/state/SaveFailureReport.h"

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
    static double lastSaveTime;
    static float saveGap;
    // The autosave's failures in this run (the headless line's "save_failures").
    static SaveFailureReport saveFailures;
    // The rolling backups of the store, made after autosaves; set up by Init.
    static std::optional<SaveBackups> backups;
    static bool IsInit;

    // The owner of the shop, the worlds and the task chain; set once by the composition root
    // before Init. Init and InitTaskModel throw std::logic_error while none is installed.
    static void Install(std::shared_ptr<IGameRecords> records);
    static bool IsInstalled();

    // Loads the player, player-record and shop records (creating defaults on a first run),
    // builds their models, registers the autosave once, builds both worlds, sets IsInit.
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
    // Saves the player record, then the current world (WorldModel::Save).
    static void AutoSave();
    static void SavePlayerRecord();
    static void ResetData();
    // Removes OnUpdate from the per-frame list.
    static void Dispose();
    static bool IsAutosaveRegistered();

    // Empties the state root (tests, and a fresh boot in the same process); the installed
    // records owner stays.
    static void Reset();
};
