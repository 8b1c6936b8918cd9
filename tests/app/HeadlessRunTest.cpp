// The built game and save tool run as a player or support would run them: a first headless run
// stores the defaults, a second one reads them back, and a save moves between data folders.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/CommandRun.h"
#include "tests/support/FloorCoins.h"
#include "tests/support/TempDir.h"

namespace {

std::string Game(const std::string& args) {
    return std::string(SOLEMILL_GAME_BINARY) + " " + args;
}

std::string SaveTool(const std::filesystem::path& dir, const std::string& args) {
    return std::string(SOLEMILL_SAVETOOL_BINARY) + " --data-dir " + dir.string() + " " + args;
}

// Waits, a minute at most, until a summary line of a run with --summary-every in `file` shows
// `seconds` of game time played since the first playable frame.
bool PlayedSinceFirstFrame(const std::string& file, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < deadline) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            const auto summary = nlohmann::json::parse(line, nullptr, false);
            if (summary.is_discarded() || !summary.contains("first_playable_frame")) continue;
            const double start = summary["first_playable_frame"]["game_seconds"].get<double>();
            if (summary["game_seconds"].get<double>() >= start + seconds) return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

TEST(HeadlessRunTest, FirstRunStoresTheDefaultsAndASecondRunReadsThemBack) {
    TempDir dir("headless");
    const std::string run =
        Game("--headless --seconds 10 --seed 3 --data-dir " + dir.path().string());
    const CommandOutcome first = RunCommand(run);
    ASSERT_EQ(first.status, 0) << first.out;
    const auto summary = LastJsonLine(first.out);
    EXPECT_EQ(summary["world"], 2);
    EXPECT_EQ(summary["scene"], "S2");
    EXPECT_EQ(summary["frames"], 600);
    EXPECT_DOUBLE_EQ(summary["game_seconds"].get<double>(), 10.0);
    // S2 starts after the 2 s loading hold; a tick comes for each full game second after that.
    EXPECT_EQ(summary["passing_seconds"], 7);
    EXPECT_DOUBLE_EQ(summary["coins"].get<double>(), 100.0 + FloorCoinsPaid(summary["floor"]));
    EXPECT_EQ(summary["tasks"], nlohmann::json::array({0, 1, 2}));
    EXPECT_EQ(summary["data_dir"], dir.path().string());

    const CommandOutcome list = RunCommand(SaveTool(dir.path(), "list"));
    ASSERT_EQ(list.status, 0);
    for (const char* record : {"PlayerInfo", "PlayerRecordInfo", "RecordInfo", "ShopInfo",
                               "TutorialInfo", "WorldInfo1", "WorldInfo2"}) {
        EXPECT_NE(list.out.find(record), std::string::npos) << record << " missing:\n" << list.out;
    }
    const auto player =
        nlohmann::json::parse(RunCommand(SaveTool(dir.path(), "show PlayerInfo")).out);
    EXPECT_EQ(player["gem"], 20);
    EXPECT_EQ(player["currentWorldID"], 2);
    const auto world =
        nlohmann::json::parse(RunCommand(SaveTool(dir.path(), "show WorldInfo2")).out);
    EXPECT_EQ(world["SpiralWorker"], nlohmann::json({{"LV", 1}, {"Num", 3}}));
    EXPECT_EQ(world["RepairWorker"], nlohmann::json({{"LV", 1}, {"Num", 2}}));
    EXPECT_EQ(world["soleProductionInfos"][0]["Rank"], 1);
    EXPECT_EQ(world["soleProductionInfos"][1]["Rank"], 0);

    // The second run goes on from the saved floor: its coins and trees as the first run left them.
    const CommandOutcome second = RunCommand(run);
    ASSERT_EQ(second.status, 0);
    const auto again = LastJsonLine(second.out);
    EXPECT_DOUBLE_EQ(again["coins"].get<double>(),
                     world["Coin"].get<double>() + FloorCoinsPaid(again["floor"]));
    int tapped = 0;
    for (const auto& state : world["productionAreaInfos"][0]["TreeInfos"]) tapped += state == 1;
    EXPECT_EQ(again["floor"]["restored"]["plantation"]["trees"]["tapped"], tapped);
    const auto after =
        nlohmann::json::parse(RunCommand(SaveTool(dir.path(), "show WorldInfo2")).out);
    EXPECT_EQ(after["SpiralWorker"], world["SpiralWorker"]);
    EXPECT_EQ(after["soleProductionInfos"], world["soleProductionInfos"]);
}

TEST(HeadlessRunTest, ASaveMovesBetweenFoldersAndABrokenImportChangesNothing) {
    TempDir from("export-from"), to("export-to");
    ASSERT_EQ(RunCommand(Game("--headless --seconds 3 --data-dir " + from.path().string())).status,
              0);
    const CommandOutcome exported = RunCommand(SaveTool(from.path(), "export"));
    ASSERT_EQ(exported.status, 0);
    std::ofstream(to / "good.save") << exported.out;
    std::string broken = exported.out;
    broken[broken.size() / 2] = broken[broken.size() / 2] == 'A' ? 'B' : 'A';
    std::ofstream(to / "broken.save") << broken;

    EXPECT_EQ(RunCommand(SaveTool(to.path(), "import " + (to / "good.save").string())).status, 0);
    EXPECT_EQ(RunCommand(SaveTool(to.path(), "show WorldInfo2")).out,
              RunCommand(SaveTool(from.path(), "show WorldInfo2")).out);
    const std::string before = RunCommand(SaveTool(to.path(), "export")).out;
    EXPECT_NE(RunCommand(SaveTool(to.path(), "import " + (to / "broken.save").string())).status, 0);
    EXPECT_EQ(RunCommand(SaveTool(to.path(), "export")).out, before);
    EXPECT_EQ(RunCommand(SaveTool(to.path(), "check")).status, 0);

    // Output that cannot be written is a failure, never a silent success.
    EXPECT_EQ(RunCommand(SaveTool(from.path(), "export > /dev/full")).status, 1);
    EXPECT_EQ(RunCommand(SaveTool(from.path(), "show PlayerInfo > /dev/full")).status, 1);
    EXPECT_EQ(RunCommand(SaveTool(to.path(), "import " + to.path().string())).status, 1);
}

TEST(HeadlessRunTest, ReadingAMissingSaveFolderLeavesNoFolderBehind) {
    TempDir dir("missing");
    const auto missing = dir / "nowhere";
    EXPECT_EQ(RunCommand(SaveTool(missing, "list")).status, 1);
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST(HeadlessRunTest, BadFlagsExitTwoAndABrokenDataFileExitsOne) {
    EXPECT_EQ(RunCommand(Game("--headless --seconds abc")).status, 2);
    EXPECT_EQ(RunCommand(Game("--no-such-flag")).status, 2);
    TempDir dir("broken-data");
    std::filesystem::create_directories(dir / "Protos");
    std::ofstream(dir / "Protos/DataSources.bytes") << "not a data file";
    const CommandOutcome run =
        RunCommand(Game("--headless --seconds 10 --data-dir " + dir.path().string()));
    // The cause at once, not the registry's timeout five seconds later.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(LastJsonLine(run.out)["error"].get<std::string>().find("is not a valid DataSources"),
              std::string::npos)
        << run.out;
    EXPECT_LT(LastJsonLine(run.out)["game_seconds"].get<double>(), 1.0);

    // A data file in the data folder replaces the packaged one only if it passes datatool's
    // check: an empty one (a valid message without rows) is refused naming the file.
    { std::ofstream emptied(dir / "Protos/DataSources.bytes", std::ios::trunc); }
    const CommandOutcome empty =
        RunCommand(Game("--headless --seconds 30 --data-dir " + dir.path().string()));
    EXPECT_EQ(empty.status, 1);
    const std::string error = LastJsonLine(empty.out)["error"].get<std::string>();
    EXPECT_NE(error.find("refused the data file " + (dir / "Protos/DataSources.bytes").string()),
              std::string::npos)
        << empty.out;
}

TEST(HeadlessRunTest, AScreenshotThatCannotBeWrittenFailsTheRunNamingTheFile) {
    TempDir dir("screenshot");
    const std::string target = (dir / "no-such-folder/shot.png").string();
    const CommandOutcome run = RunCommand(Game("--headless --seconds 1 --screenshot " + target +
                                               " --data-dir " + dir.path().string()));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(LastJsonLine(run.out)["error"].get<std::string>().find(target), std::string::npos)
        << run.out;
}

TEST(HeadlessRunTest, AScreenshotWithoutAnyOpenGlContextFailsInsteadOfWritingABlankImage) {
    TempDir dir("screenshot-nogl");
    const std::string target = (dir / "shot.png").string();
    const CommandOutcome run = RunCommand("SDL_VIDEODRIVER=no-such-driver " +
                                          Game("--headless --seconds 1 --screenshot " + target +
                                               " --data-dir " + dir.path().string()));
    EXPECT_EQ(run.status, 1);
    const auto summary = LastJsonLine(run.out);
    EXPECT_NE(summary["error"].get<std::string>().find("no OpenGL context"), std::string::npos)
        << run.out;
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST(HeadlessRunTest, AFastForwardPastTwentyPlaysTheFloorInThirdSecondTicksDrawnOnce) {
    // Frames of 1.7 s let goods pass their triggers: the floor stood still.
    const auto floorAt = [](const char* speed) {
        TempDir dir(std::string("speed-") + speed);
        const CommandOutcome run =
            RunCommand(Game("--headless --seconds 600 --seed 4 --speed " + std::string(speed) +
                            " --data-dir " + dir.path().string()));
        EXPECT_EQ(run.status, 0) << run.out;
        return LastJsonLine(run.out);
    };
    const nlohmann::json fast = floorAt("100");
    const nlohmann::json twenty = floorAt("20");
    EXPECT_GT(fast["floor"]["areas"]["1"]["cycles"].get<int>(), 3);
    EXPECT_EQ(fast["floor"], twenty["floor"]);
    EXPECT_EQ(fast["frames"], twenty["frames"]);
    // Five ticks to a frame at 100, of which only the last is drawn; what the summary reports
    // is a drawn frame all the same.
    EXPECT_EQ(twenty["render"]["frames_drawn"], twenty["frames"]);
    EXPECT_NEAR(fast["render"]["frames_drawn"].get<double>(), fast["frames"].get<double>() / 5, 1);
    EXPECT_EQ(fast["render"]["draw_calls"], twenty["render"]["draw_calls"]);
    EXPECT_EQ(fast["ui"]["draw_calls"], twenty["ui"]["draw_calls"]);
}

TEST(HeadlessRunTest, TheSummaryReportsWhatTheLastFrameDrew) {
    TempDir dir("render-summary");
    const CommandOutcome run =
        RunCommand(Game("--headless --seconds 3 --data-dir " + dir.path().string()));
    ASSERT_EQ(run.status, 0) << run.out;
    const auto render = LastJsonLine(run.out)["render"];
    EXPECT_EQ(render["device"], "null");
    EXPECT_GE(render["draw_calls"].get<long>(), 0);
    EXPECT_GE(render["triangles"].get<long>(), 0);
    EXPECT_GE(render["submit_ms"].get<double>(), 0.0);
}

TEST(HeadlessRunTest, StopSignalsEndTheRunThroughItsQuitAndSaveTheGame) {
    // SIGHUP (the terminal closed) and SIGQUIT ended the game without its quit save.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(signal);
        TempDir dir("stop-signal");
        const std::string out = (dir / "out.txt").string();
        const std::string dataDir = dir.path().string();
        std::vector<std::string> args = {
            SOLEMILL_GAME_BINARY, "--headless", "--seconds",  "1000000",
            "--summary-every",    "1",          "--data-dir", dataDir};
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&files);
        // In play and past an autosave (one every two seconds of play), far short of the
        // million game seconds asked for.
        const bool played = PlayedSinceFirstFrame(out, 2.5);
        ASSERT_EQ(kill(pid, signal), 0);
        ASSERT_TRUE(played) << "no summary showed 2.5 s of play within a minute";
        int raw = 0;
        ASSERT_EQ(waitpid(pid, &raw, 0), pid);
        ASSERT_TRUE(WIFEXITED(raw)) << "killed by signal " << WTERMSIG(raw);
        EXPECT_EQ(WEXITSTATUS(raw), 128 + signal);
        std::stringstream text;
        text << std::ifstream(out).rdbuf();
        const auto summary = LastJsonLine(text.str());
        EXPECT_EQ(summary["stopped_by_signal"], signal);
        EXPECT_EQ(summary["scene"], "S2");
        EXPECT_EQ(RunCommand(SaveTool(dir.path(), "check")).status, 0);
    }
}

TEST(HeadlessRunTest, ASecondCopyOnTheSameSaveIsRefused) {
    TempDir dir("locked");
    const std::string folder = dir.path().string();
    FILE* first = popen(
        (Game("--headless --seconds 1000000 --data-dir " + folder) + " >/dev/null 2>&1 & echo $!")
            .c_str(),
        "r");
    ASSERT_NE(first, nullptr);
    int pid = 0;
    ASSERT_EQ(std::fscanf(first, "%d", &pid), 1);
    pclose(first);
    // Wait until the first copy has made its save, so it surely holds the folder.
    for (int i = 0; i < 100 && !std::filesystem::exists(dir / "prefs.sqlite"); ++i) {
        RunCommand("sleep 0.05");
    }
    const CommandOutcome second = RunCommand(Game("--headless --seconds 3 --data-dir " + folder));
    RunCommand("kill " + std::to_string(pid) + "; while kill -0 " + std::to_string(pid) +
               " 2>/dev/null; do sleep 0.05; done");
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(LastJsonLine(second.out)["error"].get<std::string>().find("in use by another"),
              std::string::npos);
    EXPECT_EQ(RunCommand(SaveTool(dir.path(), "check")).status, 0);
}

// Another valid save secret used to set every record aside and write defaults over them; the
// boot is refused naming the setting, and the save is as it was.
TEST(HeadlessRunTest, AnotherSaveSecretIsRefusedAndChangesNothing) {
    TempDir dir("other-secret");
    const std::string run = Game("--headless --seconds 3 --data-dir " + dir.path().string());
    ASSERT_EQ(RunCommand(run).status, 0);
    const std::string before = RunCommand(SaveTool(dir.path(), "export")).out;
    const CommandOutcome other =
        RunCommand("SOLEMILL_APP_SECRET=zyxwvutsrqponmlkjihgfedcbazyxwvu " + run);
    EXPECT_EQ(other.status, 1);
    EXPECT_NE(LastJsonLine(other.out)["error"].get<std::string>().find("SOLEMILL_APP_SECRET"),
              std::string::npos)
        << other.out;
    EXPECT_EQ(RunCommand(SaveTool(dir.path(), "export")).out, before);
    EXPECT_EQ(RunCommand(SaveTool(dir.path(), "check")).status, 0);
    EXPECT_EQ(RunCommand(run).status, 0);
}

// Malformed SDK tokens half-started the SDKs and the run exited 0; they now fail the start like
// a malformed secret, naming the setting.
TEST(HeadlessRunTest, AMalformedSettingFailsTheStartNamingIt) {
    for (const std::string setting :
         {"SOLEMILL_APP_SECRET", "SOLEMILL_ADJUST_APP_TOKEN", "SOLEMILL_MAX_APP_TOKEN"}) {
        TempDir dir("bad-setting");
        const CommandOutcome run = RunCommand(
            setting + "=short " + Game("--headless --seconds 3 --data-dir " + dir.path().string()));
        EXPECT_EQ(run.status, 1) << setting;
        EXPECT_NE(run.out.find(setting), std::string::npos) << run.out;
    }
}

}  // namespace
