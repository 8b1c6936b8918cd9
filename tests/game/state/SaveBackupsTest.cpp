// Rolling backups: ordered by a sequence no clock can reverse, the hourly tier counted in play
// time across runs, copies made a few pages a frame, and what a killed backup leaves removed.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "Framework/Save/SaveManager.h"
#include "engine/io/StoreBackup.h"
#include "game/economy/WorldInfo.h"
#include "game/state/PlayerInfo.h"
#include "game/state/SaveBackups.h"
#include "game/state/SaveRecovery.h"
#include "game/util/TimeUtils.h"
#include "tests/Framework/Save/SaveStoreFixture.h"

namespace {

class SaveBackupsTest : public SaveStoreFixture {
protected:
    void TearDown() override {
        TimeUtils::SetClock({});
        SaveStoreFixture::TearDown();
    }
    std::filesystem::path folder() const { return dataDir_ / "backups"; }
    // Game-time autosaves from `from` to `to`, every 2 s, each followed by the copy to its end.
    void Play(SaveBackups& backups, double from, double to) {
        for (double t = from; t <= to; t += 2) {
            store().Set("PlayerInfo", std::to_string(t));
            backups.AfterSave(store(), t);
            backups.Finish();
        }
    }
    static std::vector<std::string> Names(const std::vector<std::filesystem::path>& files) {
        std::vector<std::string> names;
        for (const auto& file : files) names.push_back(file.filename().string());
        return names;
    }
    static int Count(const std::vector<std::filesystem::path>& files, const std::string& prefix) {
        int n = 0;
        for (const auto& file : files) n += file.filename().string().rfind(prefix, 0) == 0;
        return n;
    }
};

TEST_F(SaveBackupsTest, NewBackupsStayNewestWhenTheClockGoesBack) {
    // A clock that ran ahead (or a zone to the east), then the right time: the later backups
    // carry earlier times in their names and must still count as the newest.
    for (const char* date : {"2099-06-01 12:00:00", "2026-01-01 09:00:00"}) {
        TimeUtils::SetClock(TimeUtils::ClockFrom(TimeUtils::GetDateTime(date), [] { return 0.0; }));
        SaveBackups backups(folder());
        Play(backups, 2, 600);
    }
    const auto files = SaveBackups::List(folder());
    ASSERT_EQ(Count(files, "minute-"), 10);
    for (const auto& file : files) {
        if (file.filename().string().rfind("minute-", 0) == 0) {
            EXPECT_EQ(SaveBackups::TimeOf(file).substr(0, 4), "2026") << file;
        }
    }
    // Oldest first by sequence, which is the order they were made in.
    double lastMade = -1;
    for (const auto& file : files) {
        if (file.filename().string().rfind("minute-", 0) != 0) continue;
        engine::PreferenceStore copy(file, engine::PreferenceStore::Access::ReadOnly);
        const double made = std::stod(copy.GetString("PlayerInfo"));
        EXPECT_GT(made, lastMade) << file;
        lastMade = made;
    }
}

TEST_F(SaveBackupsTest, TheHourlyTierCountsPlayTimeAcrossRuns) {
    // Thirty short runs of 40 game seconds: the first hourly backup, then none until an hour of
    // play has passed in all.
    for (int run = 0; run < 30; ++run) {
        SaveBackups backups(folder());
        Play(backups, 2, 40);
    }
    EXPECT_EQ(Count(SaveBackups::List(folder()), "hour-"), 1);
    for (int run = 0; run < 100; ++run) {
        SaveBackups backups(folder());
        Play(backups, 2, 40);
    }
    // 130 runs of 30 to 38 counted seconds each (the count is kept every 10 s): one more.
    EXPECT_EQ(Count(SaveBackups::List(folder()), "hour-"), 2);
    EXPECT_EQ(Count(SaveBackups::List(folder()), "minute-"), 10);
}

TEST_F(SaveBackupsTest, ACopyRunsAFewPagesAFrameAndTakesWritesMadeMeanwhile) {
    // About 400 pages of records.
    for (int i = 0; i < 400; ++i) store().Set("k" + std::to_string(i), std::string(3000, 'x'));
    SaveBackups backups(folder());
    backups.AfterSave(store(), 2);
    int frames = 0;
    while (backups.busy()) {
        if (frames == 3) store().Set("k0", "changed during the copy");
        backups.Step();
        ++frames;
    }
    EXPECT_GT(frames, 400 / SaveBackups::kPagesPerStep);
    const auto files = SaveBackups::List(folder());
    ASSERT_EQ(files.size(), 1u);
    engine::PreferenceStore copy(files[0], engine::PreferenceStore::Access::ReadOnly);
    EXPECT_EQ(copy.GetString("k0"), "changed during the copy");
    EXPECT_EQ(copy.Keys().size(), 400u);
}

TEST_F(SaveBackupsTest, WhatAKilledBackupLeavesIsRemovedAtTheNextStart) {
    for (int i = 0; i < 200; ++i) store().Set("k" + std::to_string(i), std::string(3000, 'y'));
    std::filesystem::create_directories(folder());
    // The copy is killed midway: no destructor, no clean-up.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto* own = new engine::PreferenceStore(dataDir_ / "prefs.sqlite");
        auto* copy = new engine::StoreBackup(*own, folder() / "minute-s00000001-x.sqlite");
        copy->Step(4);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder())) {
        left.push_back(entry.path().filename().string());
    }
    ASSERT_FALSE(left.empty()) << "the killed copy left its partial file";
    EXPECT_TRUE(SaveBackups::List(folder()).empty()) << "and no backup under a final name";
    std::ofstream(dataDir_ / "prefs.sqlite.restoring") << "half a restore";

    SaveBackups backups(folder());
    EXPECT_EQ(backups.RemoveLeftovers(dataDir_ / "prefs.sqlite"), left.size() + 1);
    EXPECT_TRUE(std::filesystem::is_empty(folder()));
    EXPECT_FALSE(std::filesystem::exists(dataDir_ / "prefs.sqlite.restoring"));
    Play(backups, 2, 4);
    EXPECT_EQ(SaveBackups::List(folder()).size(), 2u) << "one of each tier, as a first run makes";
}

TEST_F(SaveBackupsTest, NamesCarrySequenceAndTime) {
    const std::pair<const char*, std::uint64_t> cases[] = {
        {"minute-s00000042-20260101-121000.sqlite", 42},
        {"before-restore-s00000007-20260101-121000.sqlite", 7},
        {"minute-20260101-121000.sqlite", 0},
        {"hour-s12-x.sqlite", 12},
    };
    for (const auto& [name, sequence] : cases)
        EXPECT_EQ(SaveBackups::SequenceOf(name), sequence) << name;
    EXPECT_EQ(SaveBackups::TimeOf("minute-s00000042-20260101-121000.sqlite"),
              "2026-01-01 12:10:00");
    EXPECT_EQ(SaveBackups::TimeOf("minute-20260101-121000.sqlite"), "2026-01-01 12:10:00");
    EXPECT_EQ(SaveBackups::TimeOf("odd.sqlite"), "");
}

// An empty or missing store beside backups starts from the newest backup that loads, with a line
// naming it, instead of a fresh game that would then push the real backups out.
TEST_F(SaveBackupsTest, AnEmptyOrMissingStoreIsRestoredFromTheNewestBackupThatLoads) {
    PlayerInfo player;
    player.InitDefault();
    Kestrel::SaveManager::Save(player);
    WorldInfo2 world;
    world.InitDefault();
    world.Coin = 555;
    Kestrel::SaveManager::Save(world);
    const SaveBackups backups(folder());
    const auto good = backups.Write(store(), "minute-");
    // A newer backup that does not load is passed over.
    const auto bad = backups.Write(store(), "minute-");
    engine::PreferenceStore::ResetShared();
    std::ofstream(bad, std::ios::trunc) << "not a database";
    const auto storeFile = dataDir_ / "prefs.sqlite";

    enum class Damage { Empty, Missing, NoRecords };
    for (const Damage damage : {Damage::Empty, Damage::Missing, Damage::NoRecords}) {
        engine::PreferenceStore::ResetShared();
        for (const char* suffix : {"-wal", "-shm"})
            std::filesystem::remove(storeFile.string() + suffix);
        if (damage == Damage::Empty) std::ofstream(storeFile, std::ios::trunc);
        if (damage == Damage::Missing) std::filesystem::remove(storeFile);
        if (damage == Damage::NoRecords) {
            std::filesystem::remove(storeFile);
            store().Set("SaveKeyCheck", "x");
            engine::PreferenceStore::ResetShared();
        }
        errors_.clear();
        const auto restored = SaveRecovery::RestoreIfEmpty(storeFile, folder());
        ASSERT_TRUE(restored);
        EXPECT_EQ(*restored, good);
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_NE(errors_[0].find(good.string()), std::string::npos) << errors_[0];
        EXPECT_NE(errors_[0].find(bad.filename().string() + " does not load"), std::string::npos)
            << errors_[0];
        EXPECT_EQ(Kestrel::SaveManager::Load<WorldInfo2>().Coin, 555);
    }
    // A store with records is never replaced.
    engine::PreferenceStore::ResetShared();
    EXPECT_FALSE(SaveRecovery::RestoreIfEmpty(storeFile, folder()));
}

}  // namespace
