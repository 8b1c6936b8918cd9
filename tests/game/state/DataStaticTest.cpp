// Tests of the state root: first-run defaults, the autosave timing and the saves on leaving.
#include "Framework/Core/SupportBehavior.h"
#include "Framework/Save/SaveManager.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/economy/WorldModel.h"
#include "game/state/DataStatic.h"
#include "game/state/OfflineTimeCounter.h"
#include "game/state/SaveStatic.h"
#include "tests/Framework/Save/SaveStoreFixture.h"

namespace {

using Kestrel::SaveManager;

// A world without areas that logs each of its saves with the player's stored gems at that
// moment, so a test sees what the autosave stored first.
class LoggingWorld : public WorldModel {
public:
    // Holds a reference to the caller's log, so the vector must outlive each world and the records
    // that make them.
    LoggingWorld(int id, std::vector<std::string>& calls)
        : WorldModel(std::make_shared<WorldInfo>(), id), calls_(calls) {}
    // A save that fails as a full disk does.
    static inline bool failSaves = false;
    // The gem count is read back from the store, not from memory, so the entry shows whether the
    // player record had already been written. A failing save throws before logging, so it leaves
    // no entry.
    void Save() override {
        if (failSaves) throw std::runtime_error("database or disk is full");
        calls_.push_back("save world, player gem " +
                         std::to_string(SaveManager::Load<PlayerInfo>().gem));
    }

private:
    std::vector<std::string>& calls_;
};

// Two logging worlds and no shop or task chain.
class LoggingRecords : public IGameRecords {
public:
    explicit LoggingRecords(std::vector<std::string>& calls) : calls_(calls) {}
    Shop LoadShop() override {
        calls_.push_back("shop");
        return {};
    }
    // Ids 1 and 2 sit at indexes 0 and 1. Each info entry is the model's own infoPtr, so both
    // lists refer to the same object and a change through one is seen through the other.
    Worlds LoadWorlds() override {
        calls_.push_back("worlds");
        Worlds worlds;
        for (int id = 1; id <= 2; ++id) {
            worlds.models.push_back(std::make_shared<LoggingWorld>(id, calls_));
            worlds.infos.push_back(worlds.models.back()->infoPtr);
        }
        return worlds;
    }
    std::shared_ptr<TaskModel> MakeTaskModel(WorldModel&) override { return nullptr; }

private:
    std::vector<std::string>& calls_;
};

class DataStaticTest : public SaveStoreFixture {
protected:
    void SetUp() override {
        SaveStoreFixture::SetUp();
        engine::World::Reset();
        engine::Application::Reset();
        engine::Time::Reset();
        SupportBehavior::ResetForTests();
        DataStatic::Reset();
        DataStatic::Install(std::make_shared<LoggingRecords>(calls_));
    }
    // The installed records and their worlds refer to calls_, so they are let go here, while the
    // vector still exists.
    void TearDown() override {
        // The flag is static and outlives the test. Clearing it here also covers a test that an
        // ASSERT ended early.
        LoggingWorld::failSaves = false;
        DataStatic::Reset();
        DataStatic::Install(nullptr);
        // Only some tests create the counter, hence the check.
        if (OfflineTimeCounter::inst) engine::Destroy(&OfflineTimeCounter::inst->sceneObject());
        engine::World::Reset();
        engine::Application::Reset();
        SaveStoreFixture::TearDown();
    }
    std::vector<std::string> calls_;
};

TEST_F(DataStaticTest, WithoutItsRecordsOwnerInitRefusesToStart) {
    DataStatic::Install(nullptr);
    try {
        DataStatic::Init();
        FAIL() << "Init ran without the shop, the worlds and the task chain";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("no game records installed"), std::string::npos);
    }
    EXPECT_FALSE(DataStatic::IsInit);
    EXPECT_THROW(DataStatic::InitTaskModel(), std::logic_error);
}

TEST_F(DataStaticTest, FirstRunStoresTheDefaultsInOrder) {
    DataStatic::Init();
    EXPECT_TRUE(DataStatic::IsInit);
    // The exact match also shows that Init saves no world, since that would add a "save world"
    // entry.
    EXPECT_EQ(calls_, (std::vector<std::string>{"shop", "worlds"}));
    PlayerInfo player = SaveManager::Load<PlayerInfo>();
    EXPECT_EQ(player.gem, 20);
    EXPECT_EQ(player.currentWorldID, 2);
    EXPECT_EQ(DataStatic::player.GetWorldID(), 2);
    EXPECT_TRUE(store().Has("PlayerRecordInfo"));
    EXPECT_EQ(DataStatic::playerRecordInfo.signupDays, 0);
    EXPECT_EQ(DataStatic::playerRecordInfo.lastSignupDate, "");
    EXPECT_NE(DataStatic::playerRecordInfo.installGameDate, "");
    SettingInfo settings = SaveManager::Load<SettingInfo>();
    EXPECT_TRUE(settings.vibrate && settings.sound && settings.bgm);
}

TEST_F(DataStaticTest, NegativeSavedGemsAreRepairedAndSavedAtInit) {
    // Stored before Init, so the bad value arrives through the normal load. The repair must then
    // show both in memory and in the store.
    PlayerInfo damaged;
    damaged.InitDefault();
    damaged.gem = -40;
    SaveManager::Save(damaged);
    DataStatic::Init();
    EXPECT_EQ(DataStatic::playerInfo.gem, 0);
    EXPECT_EQ(SaveManager::Load<PlayerInfo>().gem, 0);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("field 'gem'"), std::string::npos) << errors_[0];
}

TEST_F(DataStaticTest, AutosaveRunsStrictlyAfterTheGap) {
    DataStatic::Init();
    // Changes memory only; the store keeps the default 20 until an autosave runs.
    DataStatic::playerInfo.gem = 7;
    EXPECT_FALSE(DataStatic::CheckAutoSave(2.0));
    EXPECT_EQ(SaveManager::Load<PlayerInfo>().gem, 20);
    EXPECT_TRUE(DataStatic::CheckAutoSave(2.01));
    EXPECT_EQ(SaveManager::Load<PlayerInfo>().gem, 7);
    EXPECT_EQ(calls_.back(), "save world, player gem 7") << "the player is saved first";
    EXPECT_FALSE(DataStatic::CheckAutoSave(4.0));
    EXPECT_TRUE(DataStatic::CheckAutoSave(4.02));
}

TEST_F(DataStaticTest, AutosaveFollowsGameTimeOnceRegistered) {
    DataStatic::Init();
    // The repeated call checks that Init can run twice without doubling the saves counted below.
    DataStatic::Init();
    EXPECT_TRUE(DataStatic::IsAutosaveRegistered());
    auto worldSaves = [this] {
        return std::count_if(calls_.begin(), calls_.end(),
                             [](const std::string& c) { return c.rfind("save world", 0) == 0; });
    };
    // 25 frames of 0.1 s make 2.5 s: past the first gap, but short of a second save.
    for (int frame = 0; frame < 25; ++frame) engine::Engine::Tick(0.1f);
    EXPECT_EQ(worldSaves(), 1) << "one registration, one save after 2 s of game time";
    engine::Time::SetTimeScale(0);
    for (int frame = 0; frame < 50; ++frame) engine::Engine::Tick(0.1f);
    EXPECT_EQ(worldSaves(), 1) << "no game time, no autosave";
    // Disposed while time stands still, so no save can slip in before the scale goes back to 1.
    // The 50 frames after that add 5 s, enough for further saves if the autosave were still
    // registered.
    DataStatic::Dispose();
    engine::Time::SetTimeScale(1);
    for (int frame = 0; frame < 50; ++frame) engine::Engine::Tick(0.1f);
    EXPECT_EQ(worldSaves(), 1);
}

TEST_F(DataStaticTest, CurrentWorldNeedsAKnownId) {
    DataStatic::Init();
    // Set in memory after Init, because loading a player record repairs an id outside 1 to 2. The
    // values 3 and 0 are the nearest invalid ids on either side.
    DataStatic::playerInfo.currentWorldID = 3;
    EXPECT_THROW(DataStatic::CurrentWorld(), std::out_of_range);
    DataStatic::playerInfo.currentWorldID = 0;
    EXPECT_THROW(DataStatic::CurrentWorld(), std::out_of_range);
}

TEST_F(DataStaticTest, LosingFocusAndQuittingSaveTheSession) {
    PlayerRecordInfo record;
    record.InitDefault();
    // A leave date far in the past makes the offline time exceed 1000 minutes whatever the real
    // date is.
    record.lastLeaveGameDate = "2000-01-01 00:00:00";
    SaveManager::Save(record);
    DataStatic::Init();
    OfflineTimeCounter::Init();
    OfflineTimeCounter* counter = OfflineTimeCounter::inst;
    ASSERT_NE(counter, nullptr);
    OfflineTimeCounter::Init();
    EXPECT_EQ(OfflineTimeCounter::inst, counter);
    engine::Engine::Tick(0.02f);
    EXPECT_GT(counter->lastOfflineMins, 1000);

    DataStatic::playerInfo.gem = 3;
    // Emptied so that the comparison below sees only what losing focus saved: one entry, for the
    // current world and not for both.
    calls_.clear();
    engine::Application::NotifyFocus(false);
    EXPECT_EQ(SaveManager::Load<PlayerInfo>().gem, 3);
    EXPECT_EQ(calls_, std::vector<std::string>{"save world, player gem 3"});
    EXPECT_NE(SaveManager::Load<PlayerRecordInfo>().lastLeaveGameDate, "2000-01-01 00:00:00");
    // Focus returns right after the leave date was stamped, so less than a minute has passed and
    // the count drops to 0.
    engine::Application::NotifyFocus(true);
    EXPECT_EQ(counter->lastOfflineMins, 0);

    // A value other than 3 tells the save on quit apart from the one on losing focus.
    DataStatic::playerInfo.gem = 4;
    engine::Application::NotifyQuit();
    EXPECT_EQ(SaveManager::Load<PlayerInfo>().gem, 4);
    EXPECT_FALSE(counter->sceneObject().activeSelf());
}

// Saves that never succeed were logged on every try and the run still exited 0: now the first
// failure is logged, then a count once a minute, and a failed save on quit fails the run.
TEST_F(DataStaticTest, FailedSavesAreCountedReportedSparinglyAndAFailedQuitSaveFailsTheRun) {
    DataStatic::Init();
    OfflineTimeCounter::Init();
    engine::Engine::Tick(0.02f);
    LoggingWorld::failSaves = true;
    errors_.clear();
    // 590 frames make 59 s. A failed try uses up the gap like a successful one, so there are 29
    // tries and not one per frame, and only the first is logged.
    for (int frame = 0; frame < 590; ++frame) engine::Engine::Tick(0.1f);
    EXPECT_EQ(DataStatic::saveFailures.failures(), 29);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("Autosave failed: disk full"), std::string::npos) << errors_[0];
    // Four more seconds pass the one-minute mark. The second line counts the 30 failures since the
    // first, 31 in all.
    for (int frame = 0; frame < 40; ++frame) engine::Engine::Tick(0.1f);
    ASSERT_EQ(errors_.size(), 2u);
    EXPECT_NE(errors_[1].find("failed 30 more times in the last minute"), std::string::npos)
        << errors_[1];

    engine::Application::NotifyQuit();
    ASSERT_TRUE(engine::Application::failure().has_value());
    EXPECT_NE(engine::Application::failure()->find("The save on quit failed: disk full"),
              std::string::npos);
    // One logged at once, 30 in the summary and the one on quit make 32.
    EXPECT_EQ(DataStatic::saveFailures.failures(), 32);
}

// The setters change only the records in memory. Settings and player are separate records, so each
// needs its own save call before the store shows the change.
TEST_F(DataStaticTest, SaveStaticSettersWaitForTheSave) {
    SaveStatic::Init();
    SaveStatic::SetSound(false);
    SaveStatic::SetGem(1);
    EXPECT_TRUE(SaveManager::Load<SettingInfo>().sound);
    SaveStatic::SaveSettingInfo();
    SaveStatic::SavePlayerInfo();
    EXPECT_FALSE(SaveManager::Load<SettingInfo>().sound);
    EXPECT_EQ(SaveManager::Load<PlayerInfo>().gem, 1);
}

}  // namespace
