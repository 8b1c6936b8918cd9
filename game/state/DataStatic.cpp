/*
 * Loads the saved records, builds the models over them and keeps them saved from a per-frame
 * callback. Install must come first, then Init, then InitTaskModel, which needs the current world.
 * Each frame OnUpdate tests the save gap, writes the player and world when it has passed, and
 * moves the backup along. Everything is static, so Reset has to put back each field by hand.
 */
#include "game/state/DataStatic.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "Framework/Core/SupportBehavior.h"
#include "Framework/Save/PreferenceStoreHelper.h"
#include "Framework/Save/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "engine/io/PreferenceStore.h"
#include "game/economy/WorldModel.h"
#include "game/tasks/TaskModel.h"
#include "game/tasks/TutorialModel.h"

namespace {
// The one callback object of OnUpdate, so that it compares equal to itself when removed.
const engine::Action& OnUpdateAction() {
    static const engine::Action action(&DataStatic::OnUpdate);
    return action;
}
}  // namespace

PlayerInfo DataStatic::playerInfo;
std::shared_ptr<TutorialInfo> DataStatic::tutorialInfo;
PlayerRecordInfo DataStatic::playerRecordInfo;
std::shared_ptr<ShopInfo> DataStatic::shopInfo;
PlayerModel DataStatic::player;
std::shared_ptr<TutorialModel> DataStatic::tutorial;
PlayerRecordModel DataStatic::playerRecord;
std::shared_ptr<ShopModel> DataStatic::shop;
std::vector<std::shared_ptr<WorldInfo>> DataStatic::worldInfos;
std::vector<std::shared_ptr<WorldModel>> DataStatic::worldModels;
double DataStatic::lastSaveTime = 0;
SaveFailureReport DataStatic::saveFailures;
std::optional<SaveBackups> DataStatic::backups;
float DataStatic::saveGap = 2;
bool DataStatic::IsInit = false;

namespace {
// Empty until Install is called; a function static, so it exists whenever the first caller needs
// it.
std::shared_ptr<IGameRecords>& Records() {
    static std::shared_ptr<IGameRecords> records;
    return records;
}

// The step name goes into the error text, so the message tells which call came too early.
IGameRecords& RequireRecords(const char* step) {
    if (!Records()) {
        throw std::logic_error(std::string("DataStatic::") + step +
                               ": no game records installed (DataStatic::Install runs at start)");
    }
    return *Records();
}
}  // namespace

void DataStatic::Install(std::shared_ptr<IGameRecords> records) {
    Records() = std::move(records);
}

bool DataStatic::IsInstalled() {
    return static_cast<bool>(Records());
}

void DataStatic::Init() {
    using Kestrel::SaveManager;
    // Checked before anything is loaded, so a missing owner leaves the present state as it was.
    IGameRecords& records = RequireRecords("Init");
    playerInfo = SaveManager::Load<PlayerInfo>();
    tutorialInfo = std::make_shared<TutorialInfo>(SaveManager::Load<TutorialInfo>());
    tutorial = TutorialModel::GetTutorial(tutorialInfo);
    playerRecordInfo = SaveManager::Load<PlayerRecordInfo>();
    IGameRecords::Shop loadedShop = records.LoadShop();
    shopInfo = std::move(loadedShop.info);
    shop = std::move(loadedShop.model);

    player = PlayerModel::GetPlayer(playerInfo);
    playerRecord = PlayerRecordModel::GetPlayerRecord(playerRecordInfo);

    // Off and on again, so a second Init leaves exactly one registration.
    Dispose();
    if (auto* driver = SupportBehavior::inst()) driver->m_onUpdate.Add(OnUpdateAction());

    InitWorld();
    // Made on the first Init only; a later Init, such as the one in ResetData, keeps the same
    // backups object and does not repeat the clean-up.
    if (!backups) {
        backups.emplace(SaveBackups::FolderOf(engine::Paths::PersistentDataDir()));
        backups->RemoveLeftovers(engine::PreferenceStore::SharedFilePath());
    }
    IsInit = true;
}

void DataStatic::InitWorld() {
    worldInfos.clear();
    worldModels.clear();
    IGameRecords::Worlds worlds = RequireRecords("InitWorld").LoadWorlds();
    worldInfos = std::move(worlds.infos);
    worldModels = std::move(worlds.models);
}

WorldModel& DataStatic::CurrentWorld() {
    const int id = player.GetWorldID();
    // World ids start at 1, the vector at 0: with two models, id 2 reads index 1 and id 3 throws.
    // Id 0 must be caught by the first test, since it would pass the size test and give index -1.
    if (id < 1 || static_cast<std::size_t>(id) > worldModels.size()) {
        throw std::out_of_range("no world model for world id " + std::to_string(id));
    }
    return *worldModels[static_cast<std::size_t>(id - 1)];
}

void DataStatic::InitTaskModel() {
    IGameRecords& records = RequireRecords("InitTaskModel");
    // The old chain stops listening before the new one starts.
    player.taskModel.reset();
    player.taskModel = records.MakeTaskModel(CurrentWorld());
}

void DataStatic::OnUpdate() {
    // A failed write (disk full, folder removed) must not stop the frame; the next autosave
    // tries again.
    const double now = engine::Time::time();
    bool saved = false;
    try {
        // If this throws, saved stays false, so no new backup is begun from a failed write; a copy
        // already under way still gets its Step below.
        saved = CheckAutoSave(now);
        if (saved) saveFailures.Succeeded();
    } catch (const std::exception& error) {
        saveFailures.Failed(error.what(), now);
    }
    if (!backups) return;
    // A separate try, so a backup error is logged without being counted as a save failure.
    try {
        // A backup is copied a few pages a frame, so no frame waits for the whole store.
        if (saved) backups->AfterSave(PreferenceStoreHelper::Store(), now);
        backups->Step();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Backup failed: ") +
                           SaveFailureReport::Describe(error.what()));
    }
}

bool DataStatic::CheckAutoSave(double gameTime) {
    // The gap must be exceeded, not just reached: with a last save at 10 and a gap of 2, time 12
    // does not save but 12.1 does.
    if (gameTime - lastSaveTime <= saveGap) return false;
    // Noted before the write, so a save that throws is retried after a full gap and not on the
    // very next frame.
    lastSaveTime = gameTime;
    AutoSave();
    return true;
}

void DataStatic::AutoSave() {
    player.Save();
    // Without worlds, as before InitWorld, CurrentWorld would throw, so only the player is saved.
    if (!worldModels.empty()) CurrentWorld().Save();
}

void DataStatic::SavePlayerRecord() {
    playerRecord.Save();
}

void DataStatic::ResetData() {
    // Only the player info returns to defaults here. The save comes before Init because Init loads
    // the records from the store again.
    playerInfo.InitDefault();
    AutoSave();
    Init();
}

void DataStatic::Dispose() {
    // Exists is asked first so that inst() is not called when there is no driver to remove from.
    if (SupportBehavior::Exists()) SupportBehavior::inst()->m_onUpdate.Remove(OnUpdateAction());
}

bool DataStatic::IsAutosaveRegistered() {
    return SupportBehavior::Exists() &&
           SupportBehavior::inst()->m_onUpdate.Contains(OnUpdateAction());
}

void DataStatic::Reset() {
    // The callback comes off first, so no autosave can run on the emptied state.
    Dispose();
    playerInfo = PlayerInfo{};
    tutorialInfo.reset();
    playerRecordInfo = PlayerRecordInfo{};
    shopInfo.reset();
    // Lets go of the task chain held by the player before the worlds it was made for are cleared.
    player = PlayerModel{};
    tutorial.reset();
    playerRecord = PlayerRecordModel{};
    shop.reset();
    worldInfos.clear();
    worldModels.clear();
    lastSaveTime = 0;
    saveFailures = SaveFailureReport{};
    backups.reset();
    // The same gap as in the definition above; change both together.
    saveGap = 2;
    IsInit = false;
}
