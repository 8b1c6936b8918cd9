// --tutorial plays the introduction and P opens the plantation panel in a --dev run; neither
// happens in a plain run.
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

nlohmann::json Panels(const std::string& args) {
    const CommandOutcome run =
        RunCommand(std::string(SOLEMILL_GAME_BINARY) + " --headless " + args);
    EXPECT_EQ(run.status, 0) << run.out;
    return OpenPanels(LastJsonLine(run.out));
}

}  // namespace

TEST(DeveloperFlags, TutorialAndPlantationPanelOpenOnlyWhenAskedFor) {
    TempDir dir("devflags");
    std::ofstream(dir / "input.txt") << "4.0 tap TutorialPanel/BGImg\n5.0 key P\n";
    std::ofstream(dir / "keys.txt") << "5.0 key P\n";
    const auto asked = Panels("--seconds 6 --tutorial --dev --data-dir " + (dir / "a").string() +
                              " --input " + (dir / "input.txt").string());
    EXPECT_NE(std::find(asked.begin(), asked.end(), "TutorialPanel"), asked.end()) << asked;
    EXPECT_NE(std::find(asked.begin(), asked.end(), "ProductionAreaPanel"), asked.end()) << asked;

    const auto plain = Panels("--seconds 6 --data-dir " + (dir / "b").string() + " --input " +
                              (dir / "keys.txt").string());
    EXPECT_EQ(std::find(plain.begin(), plain.end(), "TutorialPanel"), plain.end()) << plain;
    EXPECT_EQ(std::find(plain.begin(), plain.end(), "ProductionAreaPanel"), plain.end()) << plain;
}
