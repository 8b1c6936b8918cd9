// The built game opens the machine panel from a tap on the floor given by --input: a tap on the
// first sole machine opens it; a tap on a dyeing machine whose print area is still locked does
// not.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/TempDir.h"

namespace {

nlohmann::json RunWithTaps(const std::string& name, const std::string& script) {
    TempDir dir(name);
    const auto file = dir.path() / "taps.input";
    std::ofstream(file) << "screen 450 800\n" << script;
    const std::string command = std::string(SOLEMILL_GAME_BINARY) +
                                " --headless --seed 3 --seconds 6 --lang en --data-dir " +
                                dir.path().string() + " --input " + file.string() + " 2>/dev/null";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    const int raw = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << out;
    const auto end = out.find_last_not_of('\n');
    const auto start = out.rfind('\n', end);
    return nlohmann::json::parse(out.substr(start == std::string::npos ? 0 : start + 1));
}

bool HasPanel(const nlohmann::json& summary, const std::string& name) {
    for (const auto& panel : summary["ui"]["panels"]) {
        if (panel["name"] == name) return true;
    }
    return false;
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
