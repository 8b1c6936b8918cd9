// The order desk played by taps in the built game: the HUD's order button opens the panel over
// a world whose warehouses hold boxes, the middle offer is accepted, the floor's car and forklift
// fill it, and the claim flies the reward to the coin counter, which credits it when the coins
// land and not before. Three runs from copies of one save with the same seed share their start.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/CommandRun.h"
#include "tests/support/TempDir.h"

namespace {

const std::string kFixture =
    std::string(SOLEMILL_SOURCE_DIR) + "/tests/fixtures/saves/order-desk.json";
const std::string kRunFlags = "--headless --seed 5 --start-date '2026-01-01 12:00:00' --lang en";
// The car is full well before this second; the claim is tapped at it.
constexpr double kClaimAt = 25.0;

class OrderPanelRun : public ::testing::Test {
protected:
    void SetUp() override {
        // A first short run makes the save; the fixture world then replaces the stored one.
        const std::string data = (dir / "base").string();
        ASSERT_EQ(RunCommand(std::string(SOLEMILL_GAME_BINARY) +
                             " --headless --seconds 1 --data-dir " + data)
                      .status,
                  0);
        ASSERT_EQ(RunCommand(std::string(SOLEMILL_FIXTURESAVE_BINARY) + " --data-dir " + data +
                             " WorldInfo2 " + kFixture)
                      .status,
                  0);
        std::ofstream(dir / "play.input") << "screen 450 800\n"
                                             "5.0 tap MainPanel/BottomRoot/Right/Order\n"
                                             "5.5 tap OrderPanel/Root/DataRoot/OrderStates/"
                                             "Default/Accept\n"
                                          << kClaimAt
                                          << " tap OrderPanel/Root/DataRoot/OrderStates/"
                                             "Completion/Completion\n";
    }
    // Plays the script on a copy of the save until `seconds`; the summary line and the stored
    // world afterwards.
    std::pair<nlohmann::json, nlohmann::json> PlayUntil(double seconds, const std::string& name) {
        const auto data = dir / name;
        std::filesystem::copy(dir / "base", data, std::filesystem::copy_options::recursive);
        const CommandOutcome run =
            RunCommand(std::string(SOLEMILL_GAME_BINARY) + " " + kRunFlags + " --seconds " +
                       std::to_string(seconds) + " --data-dir " + data.string() + " --input " +
                       (dir / "play.input").string());
        EXPECT_EQ(run.status, 0) << run.out;
        const CommandOutcome world =
            RunCommand(std::string(SOLEMILL_SAVETOOL_BINARY) + " --data-dir " + data.string() +
                       " show WorldInfo2");
        EXPECT_EQ(world.status, 0);
        return {LastJsonLine(run.out), nlohmann::json::parse(world.out)};
    }
    TempDir dir{"order-run"};
};

TEST_F(OrderPanelRun, AnAcceptedOrderIsFilledByTheFloorAndItsClaimCreditsWhenTheCoinsLand) {
    const auto [beforeClaim, filled] = PlayUntil(kClaimAt - 0.1, "filled");
    ASSERT_EQ(beforeClaim["ui"]["panels"].size(), 2u) << beforeClaim["ui"].dump();
    EXPECT_EQ(beforeClaim["ui"]["panels"][1]["name"], "OrderPanel");
    const auto& order = filled["orderInfo"]["orderItem"];
    ASSERT_TRUE(order.is_object()) << filled["orderInfo"].dump();
    EXPECT_EQ(order["OrderState"], 3) << "the floor has loaded the accepted order";
    EXPECT_EQ(beforeClaim["floor"]["order"]["state"], 3);
    const double reward = order["RewardCoinNum"].get<double>();
    ASSERT_GT(reward, 0);
    const double coins = beforeClaim["coins"].get<double>();

    // Just after the tap the coins are in the air: claimed, but not credited yet.
    const auto [inFlight, claimed] = PlayUntil(kClaimAt + 0.2, "in-flight");
    EXPECT_TRUE(claimed["orderInfo"]["orderItem"].is_null());
    EXPECT_TRUE(claimed["orderInfo"]["IsSleep"]);
    EXPECT_LT(inFlight["coins"].get<double>(), coins + reward);

    // Once they have landed the reward is in the balance (with what the floor earned meanwhile).
    const auto [landed, rested] = PlayUntil(kClaimAt + 3, "landed");
    EXPECT_GE(landed["coins"].get<double>(), coins + reward);
    EXPECT_LT(landed["coins"].get<double>(), coins + reward + 20) << "credited once";
    EXPECT_TRUE(rested["orderInfo"]["IsSleep"]);
    EXPECT_EQ(landed["ui"]["panels"][1]["name"], "OrderPanel");
}

}  // namespace
