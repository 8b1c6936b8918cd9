// scripts/pacing-check on a report's events: the milestones of the data README, and no stretch
// of the first hour longer than three game minutes without a purchase, an unlock or a claim.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/CommandRun.h"
#include "tests/support/TempDir.h"

namespace {

// Every milestone of the README at its stated time; a salary level every `every` seconds of
// the first hour except from `quietFrom` to `quietTo`, where only `quietKind` happens.
std::string Events(int every, int quietFrom, int quietTo, const std::string& quietKind) {
    std::string csv =
        "game_seconds,kind,target,price,reward\n"
        "5,unlock,Print Area A,0,0\n"
        "540,unlock,Sole Machine B,300000,0\n"
        "1800,unlock,Print Area B,2500000,0\n"
        "2700,plot_unlock,Mine2,5000000,0\n"
        "3300,unlock,Dyeing Machine A,15000000,0\n"
        "8400,unlock,Dyeing Machine B,500000000,0\n";
    for (int t = 6; t <= 3600; t += every) {
        const bool quiet = t > quietFrom && t < quietTo;
        csv += std::to_string(t) + "," + (quiet ? quietKind : "salary_level") +
               ",Sole Machine A,10,0\n";
    }
    return csv;
}

CommandOutcome Check(const TempDir& dir, const std::string& events) {
    std::ofstream(dir / "events.csv") << events;
    return RunCommand(std::string(SOLEMILL_SOURCE_DIR) + "/scripts/pacing-check --events " +
                          (dir / "events.csv").string(),
                      true);
}

}  // namespace

TEST(PacingCheck, AQuietStretchOfMoreThanThreeMinutesInTheFirstHourFails) {
    TempDir dir("pacing");
    const CommandOutcome steady = Check(dir, Events(60, 0, 0, ""));
    EXPECT_EQ(steady.status, 0) << steady.out;
    EXPECT_NE(steady.out.find("pacing: ok"), std::string::npos) << steady.out;

    // Accepting orders is no purchase, unlock or claim: 2:06 to 7:06 stays quiet.
    const CommandOutcome quiet = Check(dir, Events(60, 160, 400, "order_accept"));
    EXPECT_EQ(quiet.status, 1) << quiet.out;
    EXPECT_NE(quiet.out.find("from 0:02:06 to 0:07:06"), std::string::npos) << quiet.out;

    // Claims fill the same stretch.
    const CommandOutcome claimed = Check(dir, Events(60, 160, 400, "task_claim"));
    EXPECT_EQ(claimed.status, 0) << claimed.out;

    // A quiet end of the first hour counts as well; the second hour is not checked.
    const CommandOutcome lateQuiet = Check(dir, Events(60, 3300, 7200, "order_accept"));
    EXPECT_EQ(lateQuiet.status, 1) << lateQuiet.out;
}
