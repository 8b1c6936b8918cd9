// The built game driven through --input from the mid-game save, whose first two tasks are
// complete: a reward claimed on the HUD and one claimed in the task list reach the coins only
// when their bursts land, and holding the speed-up button runs 60 game seconds in 20 real ones.
// The same runs without input give the coins the floor earns on its own (the floor is seeded).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/CommandRun.h"
#include "tests/support/TempDir.h"

namespace {

const std::string kSave =
    std::string(SOLEMILL_SOURCE_DIR) + "/tests/fixtures/saves/world2-mid-game.save";

class HudRunTest : public ::testing::Test {
protected:
    // A run of `seconds` game seconds from a fresh copy of the save, playing `script` if given.
    nlohmann::json Run(double seconds, const std::string& script = "") {
        const auto data = dir.path() / ("run" + std::to_string(runs++));
        const std::string save = std::string(SOLEMILL_SAVETOOL_BINARY) + " --data-dir " +
                                 data.string() + " import " + kSave;
        EXPECT_EQ(RunCommand(save).status, 0) << "cannot import " << kSave;
        std::string command = std::string(SOLEMILL_GAME_BINARY) +
                              " --headless --seed 11 --start-date '2026-01-01 12:10:00' --lang en"
                              " --seconds " +
                              std::to_string(seconds) + " --data-dir " + data.string();
        if (!script.empty()) {
            const auto file = dir.path() / ("script" + std::to_string(runs) + ".txt");
            std::ofstream(file) << script;
            command += " --input " + file.string();
        }
        const auto [status, out] = RunCommand(command);
        EXPECT_EQ(status, 0) << out;
        return LastJsonLine(out);
    }

    TempDir dir{"hud-run"};
    int runs = 0;
};

// Task 0 pays 40 and task 1 pays 60 (the world's task table).
const std::string kClaims =
    "screen 450 800\n"
    "4.0 tap MainPanel/MiddleRoot/Left/Task/TaskReward\n"
    "5.0 tap MainPanel/MiddleRoot/Right/Task\n"
    "5.5 tap TaskPanel/Root/DataRoot/Task0/RewardBtn\n";

TEST_F(HudRunTest, RewardsClaimedOnTheHudAndInTheTaskListArriveAfterTheirFlights) {
    const auto flying = Run(4.5, kClaims);
    const auto alone45 = Run(4.5);
    ASSERT_EQ(flying["tasks"], (nlohmann::json{1, 2, 3})) << "claimed on the tap";
    EXPECT_DOUBLE_EQ(flying["coins"], alone45["coins"]) << "the 40 coins are still in the air";
    EXPECT_EQ(flying["ui"]["coin_text"], alone45["ui"]["coin_text"]);
    // The HUD with a burst in the air, drawn in at most 10 draw calls.
    EXPECT_EQ(OpenPanels(flying), (std::vector<std::string>{"MainPanel"}));
    EXPECT_LE(flying["ui"]["draw_calls"], 10) << flying["ui"].dump();
    std::printf("HUD draw calls with a coin burst in the air: %d\n",
                flying["ui"]["draw_calls"].get<int>());

    const auto listClaim = Run(5.7, kClaims);
    const auto alone57 = Run(5.7);
    EXPECT_EQ(listClaim["tasks"], (nlohmann::json{2, 3, 4}));
    EXPECT_DOUBLE_EQ(listClaim["coins"].get<double>(), alone57["coins"].get<double>() + 40)
        << "the HUD's burst landed, the list's is in the air";
    EXPECT_EQ(OpenPanels(listClaim), (std::vector<std::string>{"MainPanel", "TaskPanel"}));

    const auto landed = Run(7.0, kClaims);
    const auto alone7 = Run(7.0);
    EXPECT_DOUBLE_EQ(landed["coins"].get<double>(), alone7["coins"].get<double>() + 100);
    EXPECT_EQ(landed["ui"]["input_actions"], 3);
}

TEST_F(HudRunTest, HoldingTheSpeedButtonUntilTheGaugeEmptiesRunsSixtyGameSecondsInTwentyReal) {
    // Held for 25 real seconds from game second 4: sped up for 20 of them, then at speed 1 while
    // still held; released at game second 69 and refilling for 6 seconds.
    const auto line = Run(75, "screen 450 800\n4.0 hold MainPanel/BottomRoot/SpeedUp 25\n");
    const int frames = line["frames"];
    EXPECT_NEAR(frames, (4 + 20 + 11) * 60, 4) << "frames of 1/60 real seconds";
    EXPECT_EQ(line["ui"]["time_scale"], 1.0);
    EXPECT_NEAR(line["ui"]["speed_power"].get<double>(), 6.0, 0.2);
    EXPECT_LE(line["ui"]["draw_calls"], 10);
    std::printf("HUD draw calls: %d\n", line["ui"]["draw_calls"].get<int>());
}

}  // namespace
