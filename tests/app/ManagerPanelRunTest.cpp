// The built game driven through --input from the mid-game save (12,345.5 coins, tapping workers
// at level 3 with 4 hired, the second plot locked): a tap on a plot opens the manager panel, and
// its buttons level and hire a worker group and unlock a plot. Each run is set against the same
// run without the last tap (the floor is seeded), so the coins a purchase took are exact; the
// model is read back from the save.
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

// Brings the plantation into view and taps the first plot.
const std::string kOpen =
    "screen 450 800\n"
    "3.0 drag 225 700 225 150 0.5\n"
    "3.8 drag 225 700 225 150 0.5\n"
    "5.0 tap-floor -10 19\n";
const std::string kRow1 = "WorkerPanel/Root/DataRoot/WorkerData/WorkerDataItem1/WorkerRoot/";
const std::string kPlotTab = "6.0 tap WorkerPanel/Root/TopRoot/BtnList/AreaTitle\n";
const std::string kUnlock2 =
    "7.0 tap WorkerPanel/Root/DataRoot/AreaData/AreaRoot/AreaItem2/UnlockBtn\n";

struct Outcome {
    nlohmann::json line;
    nlohmann::json world;
};

class ManagerPanelRunTest : public ::testing::Test {
protected:
    // A run of `seconds` from a fresh copy of the save playing `script`; the world record after.
    Outcome Run(double seconds, const std::string& script, const std::string& flags = "") {
        const auto data = dir.path() / ("run" + std::to_string(runs++));
        const std::string tool =
            std::string(SOLEMILL_SAVETOOL_BINARY) + " --data-dir " + data.string();
        EXPECT_EQ(RunCommand(tool + " import " + kSave).status, 0) << "cannot import " << kSave;
        const auto file = dir.path() / ("script" + std::to_string(runs) + ".txt");
        std::ofstream(file) << script;
        const auto [status, out] = RunCommand(
            std::string(SOLEMILL_GAME_BINARY) +
            " --headless --seed 11 --start-date '2026-01-01 12:10:00' --lang en --seconds " +
            std::to_string(seconds) + " --data-dir " + data.string() + " --input " + file.string() +
            " " + flags);
        EXPECT_EQ(status, 0) << out;
        Outcome o{LastJsonLine(out), {}};
        EXPECT_FALSE(o.line.contains("error")) << o.line.dump();
        const auto [shown, world] = RunCommand(tool + " show WorldInfo2");
        EXPECT_EQ(shown, 0);
        o.world = nlohmann::json::parse(world);
        return o;
    }

    TempDir dir{"manager-run"};
    int runs = 0;
};

TEST_F(ManagerPanelRunTest, ATapOnAPlotOpensThePanelAndItsButtonsLevelAndHire) {
    const Outcome opened = Run(6.2, kOpen);
    ASSERT_EQ(OpenPanels(opened.line), (std::vector<std::string>{"MainPanel", "WorkerPanel"}));

    // Level 3 to 4 costs 96.1; the fifth tapping worker 4,980.
    const Outcome levelled = Run(6.2, kOpen + "6.0 tap " + kRow1 + "SalaryItem/SalaryBtn\n");
    EXPECT_EQ(levelled.world["SpiralWorker"]["LV"], 4);
    EXPECT_EQ(levelled.world["SpiralWorker"]["Num"], 4);
    EXPECT_NEAR(levelled.line["coins"].get<double>(), opened.line["coins"].get<double>() - 96.1,
                1e-6);

    const Outcome hired = Run(6.2, kOpen + "6.0 tap " + kRow1 + "NumItem/NumBtn\n");
    EXPECT_EQ(hired.world["SpiralWorker"]["Num"], 5);
    EXPECT_EQ(hired.world["SpiralWorker"]["LV"], 3);
    EXPECT_EQ(hired.line["floor"]["plantation"]["workers"]["spiral"], 5) << "on the floor too";
    EXPECT_NEAR(hired.line["coins"].get<double>(), opened.line["coins"].get<double>() - 4980, 1e-6);
    EXPECT_EQ(OpenPanels(hired.line), (std::vector<std::string>{"MainPanel", "WorkerPanel"}));
}

TEST_F(ManagerPanelRunTest, APlotUnlocksWithFiveMillionHeldAndTakesNone) {
    // 12,345.5 coins: the grey button says why and nothing changes.
    const Outcome refused = Run(7.2, kOpen + kPlotTab + kUnlock2);
    const Outcome tabOnly = Run(7.2, kOpen + kPlotTab);
    EXPECT_FALSE(refused.world["productionAreaInfos"][1]["IsUnlock"]);
    EXPECT_EQ(OpenPanels(refused.line),
              (std::vector<std::string>{"MainPanel", "WorkerPanel", "TipPanel"}));
    EXPECT_EQ(refused.line["coins"], tabOnly.line["coins"]);

    // The developer grant (Space) puts far more than the price in hand.
    const std::string grant = "5.5 key Space\n";
    const Outcome unlocked = Run(7.2, kOpen + grant + kPlotTab + kUnlock2, "--dev");
    const Outcome held = Run(7.2, kOpen + grant + kPlotTab, "--dev");
    EXPECT_TRUE(unlocked.world["productionAreaInfos"][1]["IsUnlock"]);
    EXPECT_EQ(unlocked.line["floor"]["plantation"]["plots_unlocked"], 2);
    EXPECT_EQ(unlocked.line["coins"], held.line["coins"]) << "an unlock takes no coins";
    EXPECT_EQ(OpenPanels(unlocked.line), (std::vector<std::string>{"MainPanel", "WorkerPanel"}));
}

}  // namespace
