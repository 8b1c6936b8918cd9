// A fixed save run for a fixed time with a fixed seed and clock ends in a known state. When a
// change alters the outcome on purpose, rewrite the golden file (README: "fixed-save run") and
// commit its diff with the change.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/CommandRun.h"
#include "tests/support/TempDir.h"

namespace {

const std::string kFixtures = std::string(SOLEMILL_SOURCE_DIR) + "/tests/fixtures/saves/";
const std::string kFixture = kFixtures + "world2-mid-game.save";
const std::string kGolden = kFixtures + "world2-mid-game.golden.json";
const std::string kRunFlags =
    "--headless --seconds 120 --seed 11 --start-date '2026-01-01 12:10:00'";

std::string Capture(const std::string& command, int& status) {
    CommandOutcome run = RunCommand(command);
    status = run.status;
    return run.out;
}

TEST(FixedSaveRunTest, TheFixtureSaveEndsAsTheGoldenFileSays) {
    TempDir dir("fixed-save");
    const std::string tool =
        std::string(SOLEMILL_SAVETOOL_BINARY) + " --data-dir " + dir.path().string();
    int status = -1;
    Capture(tool + " import " + kFixture, status);
    ASSERT_EQ(status, 0) << "cannot import " << kFixture;

    const std::string out = Capture(
        std::string(SOLEMILL_GAME_BINARY) + " " + kRunFlags + " --data-dir " + dir.path().string(),
        status);
    ASSERT_EQ(status, 0) << out;
    const auto end = out.find_last_not_of('\n');
    const auto start = out.rfind('\n', end);
    auto summary = nlohmann::json::parse(out.substr(start == std::string::npos ? 0 : start + 1));
    // What depends on the machine rather than on the game: the folder, the time spent, and
    // the boot's first frame in play (a sanitizer build on a busy two-core machine reached it a
    // frame sooner while all else stayed the same).
    summary.erase("data_dir");
    summary.erase("rss_kib");
    summary.erase("first_playable_frame");
    if (summary.contains("render")) summary["render"].erase("submit_ms");
    const std::string world = Capture(tool + " show WorldInfo2", status);
    ASSERT_EQ(status, 0);
    const nlohmann::json actual = {
        {"flags", kRunFlags}, {"summary", summary}, {"world", nlohmann::json::parse(world)}};

    if (std::getenv("SOLEMILL_UPDATE_GOLDEN")) {
        std::ofstream(kGolden, std::ios::trunc) << actual.dump(2) << "\n";
        GTEST_SKIP() << "rewrote " << kGolden;
    }
    std::ifstream in(kGolden);
    ASSERT_TRUE(in) << kGolden << " is missing; rewrite it as README says";
    const auto golden = nlohmann::json::parse(in);
    EXPECT_EQ(actual["summary"], golden["summary"])
        << "the run's summary differs from " << kGolden << " (rewrite it if intended)";
    EXPECT_EQ(actual["world"], golden["world"])
        << "the stored world differs from " << kGolden << ":\n"
        << nlohmann::json::diff(golden["world"], actual["world"]).dump(1);
    EXPECT_EQ(actual["flags"], golden["flags"]);
}

}  // namespace
