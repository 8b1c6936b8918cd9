// Rolling backups made by the built game, listed and restored by the save tool, and set-aside
// records put back.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "Framework/Save/SaveCipher.h"
#include "engine/io/DataDirLock.h"
#include "game/data/Const.h"
#include "game/state/SaveArchive.h"
#include "game/state/SaveBackups.h"
#include "tests/support/CommandRun.h"
#include "tests/support/TempDir.h"

namespace {

// Standard error stays in the output: the tools' messages are checked.
CommandOutcome Shell(const std::string& command) {
    return RunCommand(command, true);
}

std::string SaveTool(const TempDir& dir, const std::string& args) {
    return std::string(SOLEMILL_SAVETOOL_BINARY) + " --data-dir " + dir.path().string() + " " +
           args;
}

int CountPrefix(const std::vector<std::filesystem::path>& files, const std::string& prefix) {
    int n = 0;
    for (const auto& file : files) n += file.filename().string().rfind(prefix, 0) == 0;
    return n;
}

TEST(SaveBackupsRunTest, TheGameKeepsRollingBackupsThatRestoreADamagedSave) {
    TempDir dir("backups");
    const CommandOutcome run =
        Shell(std::string(SOLEMILL_GAME_BINARY) +
              " --headless --seconds 700 --speed 20 --start-date '2026-01-01 12:00:00'"
              " --data-dir " +
              dir.path().string());
    ASSERT_EQ(run.status, 0) << run.out;
    const auto files = SaveBackups::List(dir / "backups");
    EXPECT_EQ(CountPrefix(files, "minute-"), 10) << "one a minute, the last ten kept";
    EXPECT_EQ(CountPrefix(files, "hour-"), 1);
    const CommandOutcome listed = Shell(SaveTool(dir, "backups"));
    ASSERT_EQ(listed.status, 0);
    EXPECT_NE(listed.out.find("2026-01-01 12:11:"), std::string::npos) << listed.out;
    EXPECT_NE(listed.out.find("world 2\tcoins 100"), std::string::npos) << listed.out;

    // Refused while the game (here: anything holding the folder) runs.
    const std::string newest = files.back().filename().string();
    {
        auto lock = engine::DataDirLock::Acquire(dir.path());
        const CommandOutcome refused = Shell(SaveTool(dir, "restore " + newest));
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.out.find("refused"), std::string::npos) << refused.out;
    }

    std::ofstream(dir / "prefs.sqlite", std::ios::trunc) << "damaged beyond reading";
    std::filesystem::remove(dir / "prefs.sqlite-wal");
    std::filesystem::remove(dir / "prefs.sqlite-shm");
    EXPECT_NE(Shell(SaveTool(dir, "check")).status, 0);
    EXPECT_EQ(Shell(SaveTool(dir, "restore no-such-backup")).status, 1);
    const CommandOutcome restored = Shell(SaveTool(dir, "restore " + newest));
    ASSERT_EQ(restored.status, 0) << restored.out;
    EXPECT_EQ(Shell(SaveTool(dir, "check")).status, 0);
    std::vector<std::filesystem::path> all;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "backups")) {
        all.push_back(entry.path());
    }
    EXPECT_EQ(CountPrefix(all, "before-restore-"), 1) << "the damaged store is kept too";
}

TEST(SaveBackupsRunTest, ASetAsideRecordIsPutBackOnlyWhenItLoads) {
    TempDir dir("restore-record");
    const std::string secret = Const::APP_SECRET();
    auto enciphered = [&](const char* json) { return Kestrel::SaveCipher::Encrypt(json, secret); };
    const std::string text = SaveArchive::Export({
        {"PlayerInfo", enciphered(R"({"gem":20,"currentWorldID":2})")},
        {"PlayerInfo.corrupt.100", enciphered(R"({"gem":77,"currentWorldID":1})")},
        {"WorldInfo2.corrupt.100", enciphered(R"({"Coin":"lots"})")},
    });
    std::ofstream(dir / "in.save") << text;
    ASSERT_EQ(Shell(SaveTool(dir, "import " + (dir / "in.save").string())).status, 0);

    const CommandOutcome check = Shell(SaveTool(dir, "check"));
    EXPECT_EQ(check.status, 0) << "set-aside records are listed, not failed on:\n" << check.out;
    EXPECT_NE(check.out.find("set aside: PlayerInfo.corrupt.100"), std::string::npos);

    EXPECT_EQ(Shell(SaveTool(dir, "restore-record WorldInfo2.corrupt.100")).status, 1);
    EXPECT_EQ(Shell(SaveTool(dir, "restore-record PlayerInfo")).status, 1);
    ASSERT_EQ(Shell(SaveTool(dir, "restore-record PlayerInfo.corrupt.100")).status, 0);
    const CommandOutcome player = Shell(SaveTool(dir, "show PlayerInfo"));
    EXPECT_NE(player.out.find("\"gem\": 77"), std::string::npos) << player.out;
    EXPECT_EQ(Shell(SaveTool(dir, "show PlayerInfo.corrupt.100")).status, 1);
}

}  // namespace
