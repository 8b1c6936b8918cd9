// Tests of the plantation plot model: tree counts, the state cycle and the unlock.
#include <gtest/gtest.h>

#include "game/economy/ProductionAreaModel.h"
#include "tests/game/economy/EconomyFixture.h"

namespace {

// Checks plots built alone over a local record and plots owned by the fixture's world. Trees move
// through numbered states that the counts are taken from, and unlocking compares the world's coins
// with the plot's price.
class ProductionAreaModelTest : public economy_test::EconomyFixture {};

TEST_F(ProductionAreaModelTest, NewPlotHasThirtyIntactTrees) {
    ProductionAreaInfo info;
    info.SetValue(30, false);
    ProductionAreaModel plot(info, 2, 5000000);
    EXPECT_EQ(plot.IntactNum(), 30);
    EXPECT_EQ(plot.GrowNum(), 0);
    EXPECT_EQ(plot.AllTreeNum(), 30);
    EXPECT_FALSE(plot.IsUnlock());
    EXPECT_EQ(plot.Name(), "Mine2");
    // The plot was built before this change, so it must read the record through a reference. A
    // negative count leaves no trees.
    info.SetValue(-3, true);
    EXPECT_EQ(plot.AllTreeNum(), 0);
}

TEST_F(ProductionAreaModelTest, ThreeStepsBringATreeBackToIntact) {
    ProductionAreaModel& plot = *world().productionAreasModels[0];
    Watch({Events::OnTreeStateChange});
    // Each call moves tree 4 one state on: intact 0, then 1, then growing 2, then back to 0. The
    // event carries the new state.
    plot.SetTreeState(4);
    EXPECT_EQ(plot.GetTreeNum(1), 1);
    plot.SetTreeState(4);
    EXPECT_EQ(plot.GrowNum(), 1);
    plot.SetTreeState(4);
    EXPECT_EQ(plot.GetTreeState(4), 0);
    EXPECT_EQ(events_, (std::vector<std::string>{"OnTreeStateChange(1)", "OnTreeStateChange(2)",
                                                 "OnTreeStateChange(0)"}));
    // Thirty trees have indexes 0 to 29, so 30 is the first one refused.
    EXPECT_THROW(plot.SetTreeState(30), std::out_of_range);
}

TEST_F(ProductionAreaModelTest, UnlockNeedsTheWholePriceInHandAndTakesNothing) {
    ProductionAreaModel& plot = *world().productionAreasModels[1];
    world().Info.Coin = 4999999.9;
    EXPECT_FALSE(plot.CanUnlock());
    world().Info.Coin = 5000000;
    EXPECT_TRUE(plot.CanUnlock());
    Watch({Events::OnProductionAreaUnlock, Events::OnMoneyChange});
    plot.Unlock();
    // The second call must not raise the event again.
    plot.Unlock();
    EXPECT_TRUE(plot.IsUnlock());
    EXPECT_DOUBLE_EQ(world().Coin(), 5000000);
    EXPECT_EQ(events_, (std::vector<std::string>{"OnProductionAreaUnlock(2)"}));
}

TEST_F(ProductionAreaModelTest, FractionOfThePriceIsDropped) {
    ProductionAreaInfo info;
    ProductionAreaModel plot(info, 3, 1000.75);
    // This plot was not made by the world, so it is given the world whose coins CanUnlock
    // compares.
    plot.SetWorld(world());
    // The price of 1000.75 counts as 1000, so exactly 1000 coins are enough.
    world().Info.Coin = 1000;
    EXPECT_TRUE(plot.CanUnlock());
}

}  // namespace
