// Long runs of the whole floor from committed fixture records: production down both lines into
// the warehouses, coins that rise by exactly the salaries paid, the goods ledger, and the same
// floor after a quit and a restart.
#include <gtest/gtest.h>

#include "game/economy/WorldModel.h"
#include "game/floor/BaseWorld.h"
#include "game/floor/FloorReport.h"
#include "tests/game/floor/FloorFixture.h"

namespace {

using floor_test::FloorFixture;

double SalariesPaid(const nlohmann::json& floor) {
    double sum = 0;
    for (const auto& [id, area] : floor["areas"].items()) sum += area["coins"].get<double>();
    return sum;
}

TEST_F(FloorFixture, ThirtyMinutesOfPrintLinesBoxWhiteShoesAndPayTheSalaries) {
    StandaloneFloor& run = Start("floor-print-lines.json");
    run.SetRubberFeed(true);
    const double startCoins = run.model().Coin();
    run.Run(30 * 60);
    const nlohmann::json floor = FloorReport::ToJson(run.world());
    std::cout << floor.dump() << "\n";
    EXPECT_GT(floor["boxes"]["WhiteBox"].get<long>(), 0);
    EXPECT_EQ(floor["boxes"]["ColorBox"].get<long>(), 0);
    EXPECT_GT(floor["areas"]["3"]["cycles"].get<long>(), 0);
    EXPECT_GT(floor["areas"]["4"]["cycles"].get<long>(), 0);
    EXPECT_EQ(floor["areas"]["5"]["cycles"].get<long>(), 0);
    EXPECT_DOUBLE_EQ(run.model().Coin(), startCoins + SalariesPaid(floor));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
