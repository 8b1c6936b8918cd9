// The built game driven by --input: a tap on the gallery's button runs its handler (the tip
// panel opens and the press is counted), a broken script fails the run naming its line, and an
// unknown --lang lists the languages.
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

CommandOutcome RunGame(const std::string& args, bool keepStderr = false) {
    return RunCommand(std::string(SOLEMILL_GAME_BINARY) + " " + args, keepStderr);
}

TEST(ScriptedInputRun, ATapOnTheGalleryButtonRunsItsHandler) {
    TempDir dir("input-run");
    const auto script = dir.path() / "tap.txt";
    std::ofstream(script) << "# the gallery's press button, then nothing more\n"
                             "3.0 tap WidgetGalleryPanel/Root/Buttons/PressButton\n";
    const CommandOutcome run = RunGame("--headless --seconds 4 --gallery --lang en --data-dir " +
                                       dir.path().string() + " --input " + script.string());
    ASSERT_EQ(run.status, 0) << run.out;
    const auto ui = LastJsonLine(run.out)["ui"];
    EXPECT_EQ(ui["gallery_presses"], 1);
    EXPECT_EQ(ui["input_actions"], 1);
    // The HUD opens with the world, the gallery over it, the tip over both.
    ASSERT_EQ(ui["panels"].size(), 3u) << ui.dump();
    EXPECT_EQ(ui["panels"][0]["name"], "MainPanel");
    EXPECT_EQ(ui["panels"][1]["name"], "WidgetGalleryPanel");
    EXPECT_EQ(ui["panels"][2]["name"], "TipPanel");
    EXPECT_EQ(ui["panels"][0]["layer"], 4) << "the loading panel had 2";
    EXPECT_EQ(ui["panels"][1]["layer"], 6);
    EXPECT_EQ(ui["panels"][2]["layer"], 8);
}

TEST(ScriptedInputRun, ABrokenScriptFailsTheRunNamingItsLine) {
    TempDir dir("input-bad");
    const auto script = dir.path() / "bad.txt";
    std::ofstream(script) << "1 tap A\n1 wave\n";
    const CommandOutcome run =
        RunGame("--headless --data-dir " + dir.path().string() + " --input " + script.string());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(LastJsonLine(run.out)["error"],
              script.string() +
                  " line 2: unknown action \"wave\" (tap, "
                  "tap-screen, tap-floor, hold, hold-screen, drag, key)");
}

TEST(ScriptedInputRun, AnUnknownLanguageListsTheCodes) {
    const CommandOutcome run = RunGame("--headless --lang xx", true);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find("unknown language \"xx\"; the languages are en, de, es, fr, it, ja, ko, "
                           "pt, ru, zh, zh-HK"),
              std::string::npos)
        << run.out;
}

}  // namespace
