// --tutorial plays the introduction and P opens the plantation panel in a --dev run; neither
// happens in a plain run. The introduction ends after a tap on each of its screens.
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

// Runs the game to its end and returns the panels listed in the last JSON line it printed, so the
// answer is the state when the time ran out. A non-zero exit is recorded as a failure with the
// full output.
nlohmann::json Panels(const std::string& args) {
    const CommandOutcome run =
        RunCommand(std::string(SOLEMILL_GAME_BINARY) + " --headless " + args);
    EXPECT_EQ(run.status, 0) << run.out;
    return OpenPanels(LastJsonLine(run.out));
}

}  // namespace

TEST(DeveloperFlags, TutorialAndPlantationPanelOpenOnlyWhenAskedFor) {
    TempDir dir("devflags");
    // Each line is a time in seconds, an action and its target. The run lasts 6 s, so both events
    // fall inside it, and the single tap is too few to end the introduction.
    std::ofstream(dir / "input.txt") << "4.0 tap TutorialPanel/BGImg\n5.0 key P\n";
    std::ofstream(dir / "keys.txt") << "5.0 key P\n";
    const auto asked = Panels("--seconds 6 --tutorial --dev --data-dir " + (dir / "a").string() +
                              " --input " + (dir / "input.txt").string());
    EXPECT_NE(std::find(asked.begin(), asked.end(), "TutorialPanel"), asked.end()) << asked;
    EXPECT_NE(std::find(asked.begin(), asked.end(), "ProductionAreaPanel"), asked.end()) << asked;

    // The same key press without the two flags, in a data folder of its own so that nothing saved
    // by the first run carries over.
    const auto plain = Panels("--seconds 6 --data-dir " + (dir / "b").string() + " --input " +
                              (dir / "keys.txt").string());
    EXPECT_EQ(std::find(plain.begin(), plain.end(), "TutorialPanel"), plain.end()) << plain;
    EXPECT_EQ(std::find(plain.begin(), plain.end(), "ProductionAreaPanel"), plain.end()) << plain;
}

TEST(DeveloperFlags, TheIntroductionEndsAfterATapOnEachScreenAndIsStoredAsFinished) {
    TempDir dir("tutorial");
    const std::string data = (dir / "data").string();
    // The first step is a callback; each of the three text screens then waits for a tap.
    std::ofstream(dir / "input.txt") << "3.0 tap TutorialPanel/BGImg\n"
                                        "4.0 tap TutorialPanel/BGImg\n"
                                        "5.0 tap TutorialPanel/BGImg\n";
    // Stopping at 4.5 s lets the taps at 3.0 and 4.0 through but not the one at 5.0, so the last
    // screen must still be open. The separate folder keeps this progress out of the full run.
    const CommandOutcome two = RunCommand(
        std::string(SOLEMILL_GAME_BINARY) + " --headless --seconds 4.5 --tutorial --data-dir " +
        (dir / "early").string() + " --input " + (dir / "input.txt").string());
    ASSERT_EQ(two.status, 0) << two.out;
    const nlohmann::json midway = OpenPanels(LastJsonLine(two.out));
    EXPECT_NE(std::find(midway.begin(), midway.end(), "TutorialPanel"), midway.end()) << midway;

    const auto after = Panels("--seconds 6 --tutorial --data-dir " + data + " --input " +
                              (dir / "input.txt").string());
    EXPECT_EQ(std::find(after.begin(), after.end(), "TutorialPanel"), after.end()) << after;
    // A second program reads the save from disk, which proves the flag was written and not just
    // held in memory.
    const CommandOutcome stored = RunCommand(std::string(SOLEMILL_SAVETOOL_BINARY) +
                                             " --data-dir " + data + " show TutorialInfo");
    ASSERT_EQ(stored.status, 0) << stored.out;
    // The fallback is false, so a missing field fails the check instead of throwing.
    EXPECT_TRUE(nlohmann::json::parse(stored.out).value("hasFinishNewTutorial", false))
        << stored.out;
}
