// Rolling backups made by the built game, listed and restored by the save tool, and set-aside
// records put back.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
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

// Pastes `args` unquoted after the data folder, so the shell splits it into words: a subcommand
// and its operand travel in one string.
std::string SaveTool(const TempDir& dir, const std::string& args) {
    return std::string(SOLEMILL_SAVETOOL_BINARY) + " --data-dir " + dir.path().string() + " " +
           args;
}

// Counts the names that start with `prefix`. rfind with position 0 can match only at the start of
// the name, and each true comparison adds 1.
int CountPrefix(const std::vector<std::filesystem::path>& files, const std::string& prefix) {
    int n = 0;
    for (const auto& file : files) n += file.filename().string().rfind(prefix, 0) == 0;
    return n;
}

// Follows one store through its life: the game makes the backups, the tool lists them, the store
// is wrecked, and a restore brings it back. Each stage works on what the one before left in the
// folder.
TEST(SaveBackupsRunTest, TheGameKeepsRollingBackupsThatRestoreADamagedSave) {
    TempDir dir("backups");
    // 700 seconds from 12:00:00 end at 12:11:40. That passes more than ten minute marks, so the
    // oldest minute backups must have been dropped, and it stays within one hour.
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
        // The lock is held by this process while the tool runs as another one. The inner scope
        // ends the hold, which the restores further down depend on.
        auto lock = engine::DataDirLock::Acquire(dir.path());
        const CommandOutcome refused = Shell(SaveTool(dir, "restore " + newest));
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.out.find("refused"), std::string::npos) << refused.out;
    }

    // The garbage replaces the database file, and the two side files go with it: SQLite keeps
    // recent pages in the write-ahead log, and a log left behind could supply content again or
    // muddle what the damage is.
    std::ofstream(dir / "prefs.sqlite", std::ios::trunc) << "damaged beyond reading";
    std::filesystem::remove(dir / "prefs.sqlite-wal");
    std::filesystem::remove(dir / "prefs.sqlite-shm");
    EXPECT_NE(Shell(SaveTool(dir, "check")).status, 0);
    // An unknown name has to fail while the store is still damaged, so the successful restore that
    // follows is due to the name it was given.
    EXPECT_EQ(Shell(SaveTool(dir, "restore no-such-backup")).status, 1);
    const CommandOutcome restored = Shell(SaveTool(dir, "restore " + newest));
    ASSERT_EQ(restored.status, 0) << restored.out;
    EXPECT_EQ(Shell(SaveTool(dir, "check")).status, 0);
    // Reads the folder directly instead of through SaveBackups::List, so the count covers whatever
    // file the restore put there. The iterator's order is unspecified, which a count does not
    // mind.
    std::vector<std::filesystem::path> all;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "backups")) {
        all.push_back(entry.path());
    }
    EXPECT_EQ(CountPrefix(all, "before-restore-"), 1) << "the damaged store is kept too";
}

TEST(SaveBackupsRunTest, ASetAsideRecordIsPutBackOnlyWhenItLoads) {
    TempDir dir("restore-record");
    const std::string secret = Const::APP_SECRET();
    // Enciphers with the game's own secret, so a record that is refused later is refused for its
    // JSON and not because it could not be deciphered.
    auto enciphered = [&](const char* json) { return Kestrel::SaveCipher::Encrypt(json, secret); };
    // One live record and three set-aside ones: a sound PlayerInfo that differs from the live one
    // in its gems (77 against 20), a world cut off in the middle of its JSON, and a world that
    // parses but has text where Coin needs a number.
    const std::string text = SaveArchive::Export({
        {"PlayerInfo", enciphered(R"({"gem":20,"currentWorldID":2})")},
        {"PlayerInfo.corrupt.100", enciphered(R"({"gem":77,"currentWorldID":1})")},
        {"WorldInfo2.corrupt.100", enciphered(R"({"Coin":)")},
        {"WorldInfo2.corrupt.200", enciphered(R"({"Coin":"lots","RubberNum":4})")},
    });
    std::ofstream(dir / "in.save") << text;
    ASSERT_EQ(Shell(SaveTool(dir, "import " + (dir / "in.save").string())).status, 0);

    const CommandOutcome check = Shell(SaveTool(dir, "check"));
    EXPECT_EQ(check.status, 0) << "set-aside records are listed, not failed on:\n" << check.out;
    EXPECT_NE(check.out.find("set aside: PlayerInfo.corrupt.100"), std::string::npos);

    // Two refusals with different causes: the first record is not complete JSON, and the second
    // name is a live record, not a set-aside one.
    EXPECT_EQ(Shell(SaveTool(dir, "restore-record WorldInfo2.corrupt.100")).status, 1);
    EXPECT_EQ(Shell(SaveTool(dir, "restore-record PlayerInfo")).status, 1);
    ASSERT_EQ(Shell(SaveTool(dir, "restore-record PlayerInfo.corrupt.100")).status, 0);
    // 77 gems instead of 20 show that the set-aside record replaced the live one. The next line
    // shows that it was moved and not copied, as its old name no longer exists.
    const CommandOutcome player = Shell(SaveTool(dir, "show PlayerInfo"));
    EXPECT_NE(player.out.find("\"gem\": 77"), std::string::npos) << player.out;
    EXPECT_EQ(Shell(SaveTool(dir, "show PlayerInfo.corrupt.100")).status, 1);

    // A record that only needs a field repaired was refused until edited by hand; it is put back,
    // and the check names the repair the game will make.
    ASSERT_EQ(Shell(SaveTool(dir, "restore-record WorldInfo2.corrupt.200")).status, 0);
    // The same wrong Coin did not fail the earlier check while it was set aside. Now that it is
    // the live world record, it does.
    const CommandOutcome repaired = Shell(SaveTool(dir, "check"));
    EXPECT_EQ(repaired.status, 1);
    EXPECT_NE(repaired.out.find("record WorldInfo2, field 'Coin': expected a number, found string"),
              std::string::npos)
        << repaired.out;
}

// Builds a headless run on the folder. `args` comes last and is split by the shell, as in
// SaveTool.
std::string Game(const TempDir& dir, const std::string& args) {
    return std::string(SOLEMILL_GAME_BINARY) + " --headless --data-dir " + dir.path().string() +
           " " + args;
}

// A Coin of null read as 0 coins while the check said every record loads; the check now lists the
// repair with the game's own line and fails until the game has made it.
TEST(SaveBackupsRunTest, TheCheckReportsTheRepairsTheGameMakes) {
    TempDir dir("check-repairs");
    // The short run stores a complete world, so the two values broken below are the only
    // differences from a record the game wrote itself.
    ASSERT_EQ(Shell(Game(dir, "--seconds 3")).status, 0);
    // Shell merges standard error into the output, so this parse also needs `show` to print
    // nothing but the JSON; other text would make it throw.
    auto world = nlohmann::json::parse(Shell(SaveTool(dir, "show WorldInfo2")).out);
    // Two kinds of fault: a null where a number belongs, and a fraction in a field that holds
    // whole numbers.
    world["Coin"] = nullptr;
    world["soleProductionInfos"][0]["SalaryLV"] = 1.5;
    std::ofstream(dir / "world.json") << world.dump();
    ASSERT_EQ(Shell(std::string(SOLEMILL_FIXTURESAVE_BINARY) + " --data-dir " +
                    dir.path().string() + " WorldInfo2 " + (dir / "world.json").string())
                  .status,
              0);
    // The texts are kept in variables because the check and the game must both print them word for
    // word. The null becomes 100, not 0, and the level 1.5 becomes 2.
    const std::string coinLine = "record WorldInfo2, field 'Coin': is null; set to 100";
    const std::string levelLine =
        "record WorldInfo2, field 'soleProductionInfos[0].SalaryLV': 1.5 is not a whole number; "
        "set to 2";
    // The check has to report without repairing. If it changed the store, the game run below would
    // find nothing to repair and print neither line.
    const CommandOutcome check = Shell(SaveTool(dir, "check"));
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.out.find(coinLine), std::string::npos) << check.out;
    EXPECT_NE(check.out.find(levelLine), std::string::npos) << check.out;

    const CommandOutcome run = Shell(Game(dir, "--seconds 3"));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find(coinLine), std::string::npos);
    EXPECT_NE(run.out.find(levelLine), std::string::npos);
    EXPECT_EQ(Shell(SaveTool(dir, "check")).status, 0) << "repaired and saved";
    // A repair happens inside the live record, so no `.corrupt.` copy may appear in the list.
    EXPECT_EQ(Shell(SaveTool(dir, "list")).out.find("corrupt"), std::string::npos)
        << "nothing set aside";
}

// The tools failed on stores the game handles, and reported success where they did nothing.
TEST(SaveBackupsRunTest, TheToolsHandleEmptyStoresAndFailLoudly) {
    TempDir dir("tools");
    // Opening with trunc and writing nothing leaves a file of zero bytes, which SQLite accepts as
    // an empty database.
    std::ofstream(dir / "prefs.sqlite", std::ios::trunc);
    EXPECT_EQ(Shell(SaveTool(dir, "list")).status, 0);
    const CommandOutcome check = Shell(SaveTool(dir, "check"));
    EXPECT_EQ(check.status, 0) << check.out;
    EXPECT_NE(check.out.find("no records yet"), std::string::npos) << check.out;
    // Listing or checking an empty store succeeds, but asking for a particular record or an export
    // fails, because there is nothing to hand over.
    EXPECT_EQ(Shell(SaveTool(dir, "show PlayerInfo")).status, 1);
    const CommandOutcome exported = Shell(SaveTool(dir, "export"));
    EXPECT_EQ(exported.status, 1);
    EXPECT_NE(exported.out.find("nothing to export"), std::string::npos) << exported.out;
    // Still zero bytes after list, check, show and export: creating a table would already have
    // written pages to the file.
    EXPECT_EQ(std::filesystem::file_size(dir / "prefs.sqlite"), 0u) << "a look writes nothing";

    // An export whose only key is empty would have replaced the save with nothing.
    ASSERT_EQ(Shell(Game(dir, "--seconds 3")).status, 0);
    // The value is a properly enciphered empty object, so the empty key is the one thing wrong
    // with this export.
    std::ofstream(dir / "empty-key.save")
        << SaveArchive::Export({{"", Kestrel::SaveCipher::Encrypt("{}", Const::APP_SECRET())}});
    const CommandOutcome imported =
        Shell(SaveTool(dir, "import " + (dir / "empty-key.save").string()));
    EXPECT_EQ(imported.status, 1);
    EXPECT_NE(imported.out.find("no record"), std::string::npos) << imported.out;
    // The refused import must leave the game's save as it was, so the store still passes the
    // check.
    EXPECT_EQ(Shell(SaveTool(dir, "check")).status, 0);

    // Export never replaces a link or a FIFO.
    std::filesystem::create_symlink(dir / "elsewhere", dir / "link");
    EXPECT_EQ(Shell(SaveTool(dir, "export " + (dir / "link").string())).status, 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere"));

    // Clears whatever stands under this name first, since a regular file cannot be created where a
    // folder is.
    std::filesystem::remove_all(dir / "backups");
    std::ofstream(dir / "backups") << "a file where the folder belongs";
    const CommandOutcome backups = Shell(SaveTool(dir, "backups"));
    EXPECT_EQ(backups.status, 1);
    EXPECT_NE(backups.out.find("is not a folder"), std::string::npos) << backups.out;
}

// Runs that could not do what they were asked ran on and exited 0.
TEST(SaveBackupsRunTest, BadInputsFailTheRunNamingThem) {
    TempDir dir("inputs");
    std::filesystem::create_directories(dir / "a-folder");
    // Each pair is the arguments and the part of the path the message must name. The first path
    // exists but is a folder, so a test for existence alone would let it pass; the second lies in
    // a folder that does not exist, so the recording cannot be created.
    const std::pair<std::string, std::string> cases[] = {
        {"--input " + (dir / "a-folder").string(), "a-folder"},
        {"--record " + (dir / "missing" / "x.rec").string(), "x.rec"},
    };
    for (const auto& [args, named] : cases) {
        SCOPED_TRACE(args);
        const CommandOutcome run = Shell(Game(dir, "--seconds 1 " + args));
        EXPECT_EQ(run.status, 1) << run.out;
        EXPECT_NE(run.out.find(named), std::string::npos) << run.out;
    }
    // A data folder of its own keeps this fault away from the cases above. The folder sits under
    // the very name the game uses for its settings file.
    TempDir settings("settings-folder");
    std::filesystem::create_directories(settings / "settings.ini");
    const CommandOutcome run = Shell(Game(settings, "--seconds 1"));
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find("settings.ini"), std::string::npos) << run.out;
}

}  // namespace
