// The first ten minutes of a fresh save played as a player would, only through taps on what is
// on screen (scripts/first-minutes.input, which also makes docs/first-minutes/): the trees and
// their workers, Sole Machine A and its upgrades, the Print Area A unlock, task claims and
// orders. It ends with the unlocks, levels, workers and coins that play gives.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/CommandRun.h"
#include "tests/support/TempDir.h"

TEST(FirstMinutesRun, TenMinutesOfTapsEndWithTheUnlocksLevelsAndCoinsOfThatPlay) {
    TempDir dir("firstminutes");
    const std::string data = (dir / "data").string();
    const CommandOutcome run = RunCommand(
        // Frames of 1/20 s (a third of the picture runs' frames): the same taps land, the same
        // purchases and claims follow.
        std::string(SOLEMILL_GAME_BINARY) +
        " --headless --seed 1 --lang en --seconds 600 --speed 3" + " --data-dir " + data +
        " --input " + SOLEMILL_SOURCE_DIR + "/scripts/first-minutes.input");
    ASSERT_EQ(run.status, 0) << run.out;
    const nlohmann::json summary = LastJsonLine(run.out);
    EXPECT_FALSE(summary.contains("error")) << summary["error"];
    EXPECT_EQ(summary["ledger_faults"], nlohmann::json::array());

    const CommandOutcome stored = RunCommand(std::string(SOLEMILL_SAVETOOL_BINARY) +
                                             " --data-dir " + data + " show WorldInfo2");
    ASSERT_EQ(stored.status, 0) << stored.out;
    const nlohmann::json world = nlohmann::json::parse(stored.out);
    const nlohmann::json& soleA = world["soleProductionInfos"][0];
    const nlohmann::json& printA = world["printAreaInfos"][0];
    EXPECT_GE(printA["Rank"].get<int>(), 1) << "Print Area A unlocked";
    EXPECT_GE(soleA["SalaryLV"].get<int>(), 10) << soleA;
    EXPECT_GE(soleA["TimeLV"].get<int>(), 2) << soleA;
    EXPECT_GE(printA["SalaryLV"].get<int>(), 5) << printA;
    EXPECT_EQ(world["soleProductionInfos"][1]["Rank"].get<int>(), 0) << "Sole Machine B is far";
    EXPECT_GE(world["SpiralWorker"]["Num"].get<int>() + world["RepairWorker"]["Num"].get<int>(), 8);
    EXPECT_GE(world["SpiralWorker"]["LV"].get<int>(), 2);
    // Every task up to the fifty taps and the eight workers is claimed; Sole Machine B's two and
    // the three-orders task run on.
    std::vector<int> running;
    for (const auto& task : world["taskInfo"]["currentTasks"]) running.push_back(task["id"]);
    EXPECT_EQ(running, (std::vector<int>{9, 10, 12})) << world["taskInfo"];
    EXPECT_EQ(summary["tasks"], nlohmann::json::parse("[9, 10, 12]"));
    const double coins = world["Coin"].get<double>();
    EXPECT_GE(coins, 5000) << "what ten minutes of this play leave after its purchases";
    EXPECT_LT(coins, 300000) << "no more than Sole Machine B's unlock balance";
}
