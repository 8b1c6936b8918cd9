// A window run without a display fails at once with an error that says what to do, instead of
// running unseen on SDL's offscreen driver; that driver runs the window only when asked for.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/CommandRun.h"
#include "tests/support/TempDir.h"

namespace {

struct DisplayCase {
    const char* name;
    const char* environment;  // put before the command by `env`
    int status;
};

class NoDisplay : public ::testing::TestWithParam<DisplayCase> {};

}  // namespace

TEST_P(NoDisplay, AWindowRunNeedsADisplayOrTheOffscreenDriverByName) {
    const DisplayCase& c = GetParam();
    TempDir dir("nodisplay");
    const CommandOutcome run = RunCommand(
        std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ") + c.environment + " " +
            SOLEMILL_GAME_BINARY + " --seconds 0.5 --data-dir " + (dir / "data").string(),
        true);
    EXPECT_EQ(run.status, c.status) << run.out;
    if (c.status == 0) return;
    for (const char* named :
         {"DISPLAY", "WAYLAND_DISPLAY", "--headless", "SDL_VIDEODRIVER=offscreen"}) {
        EXPECT_NE(run.out.find(named), std::string::npos) << named << " in:\n" << run.out;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoDisplay,
    ::testing::Values(DisplayCase{"NothingSet", "", 1},
                      DisplayCase{"ADisplayThatDoesNotAnswer", "DISPLAY=:4097", 1},
                      DisplayCase{"OffscreenAskedFor", "SDL_VIDEODRIVER=offscreen", 0}),
    [](const auto& test) { return std::string(test.param.name); });
