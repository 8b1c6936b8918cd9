// The built game opens the machine panel from a tap on the floor given by --input: a tap on the
// first sole machine opens it; a tap on a dyeing machine whose print area is still locked does
// not.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/CommandRun.h"
#include "tests/support/TempDir.h"

namespace {

nlohmann::json RunWithTaps(const std::string& name, const std::string& script) {
    TempDir dir(name);
    const auto file = dir.path() / "taps.input";
    std::ofstream(file) << "screen 450 800\n" << script;
    const std::string command = std::string(SOLEMILL_GAME_BINARY) +
                                " --headless --seed 3 --seconds 6 --lang en --data-dir " +
                                dir.path().string() + " --input " + file.string();
    const CommandOutcome run = RunCommand(command);
    EXPECT_EQ(run.status, 0) << run.out;
    return LastJsonLine(run.out);
}

bool HasPanel(const nlohmann::json& summary, const std::string& name) {
    const std::vector<std::string> open = OpenPanels(summary);
    return std::find(open.begin(), open.end(), name) != open.end();
}

TEST(MachinePanelRun, AFloorTapOpensThePanelUnlessTheAreaBeforeIsLocked) {
    // Sole machine 1 stands at (-4, 0), dyeing machine 5 at (-4, -18) behind print area 3.
    const auto opened = RunWithTaps("machine-tap", "4.0 tap-floor -4 0\n");
    EXPECT_EQ(opened["ui"]["input_actions"], 1);
    EXPECT_TRUE(HasPanel(opened, "MachinePanel")) << opened["ui"].dump();
    const auto blocked = RunWithTaps("machine-blocked", "4.0 tap-floor -4 -18\n");
    EXPECT_EQ(blocked["ui"]["input_actions"], 1);
    EXPECT_FALSE(HasPanel(blocked, "MachinePanel")) << blocked["ui"].dump();
}

}  // namespace
