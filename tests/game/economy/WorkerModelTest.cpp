// Tests of the tree-worker groups: row lookups, prices and the two purchases.
#include <gtest/gtest.h>

#include "game/economy/WorkerModel.h"
#include "tests/game/economy/EconomyFixture.h"

namespace {

// These tests drive the two worker groups of a fresh world through their public calls. Most set
// the coin balance or a level straight in the saved record, call the model, then compare the
// balance, the group's figures and, for purchases, the events that Watch collected. Watch comes
// before the purchase, since only later events are recorded.
class WorkerModelTest : public economy_test::EconomyFixture {};

TEST_F(WorkerModelTest, FreshGroupsArePaidFromTheirSecondLevelRow) {
    // Level rows pay 3 (lv + 1) + kind: row 1 pays 6 for tapping, 7 for repair.
    EXPECT_DOUBLE_EQ(world().SpiralWorker->Salary(), 6);
    EXPECT_DOUBLE_EQ(world().RepairWorker->Salary(), 7);
    EXPECT_DOUBLE_EQ(world().SpiralWorker->MinSalary(), 120);
    EXPECT_EQ(world().SpiralWorker->MaxNum(), 4);
    EXPECT_EQ(world().SpiralWorker->Name(), "Worker");
}

TEST_F(WorkerModelTest, OneWorkerCanBeBoughtUpToTheLastHeadCountRow) {
    WorkerModel& tappers = *world().SpiralWorker;
    world().Info.Coin = 10000;
    Watch({Events::OnWorkerAdd});
    // Going from 3 to 4 workers costs 800, leaving 9200. The second call finds the last row
    // reached, so it takes no coins and sends no event.
    tappers.AddNumberLV();
    EXPECT_EQ(tappers.Num(), 4);
    EXPECT_DOUBLE_EQ(world().Coin(), 10000 - 800);
    EXPECT_TRUE(tappers.IsNumMax());
    EXPECT_FALSE(tappers.CanUpNum());
    tappers.AddNumberLV();
    EXPECT_EQ(tappers.Num(), 4);
    EXPECT_DOUBLE_EQ(world().Coin(), 9200);
    EXPECT_EQ(events_, (std::vector<std::string>{"OnWorkerAdd(1,3)"}));
}

TEST_F(WorkerModelTest, LevelPurchaseSpendsTheCurrentRowsPriceUntilTheLastRow) {
    WorkerModel& repairers = *world().RepairWorker;
    world().Info.Coin = 1000;
    Watch({Events::OnWorkerLVUp});
    // The steps from level 1 to 2 and 2 to 3 cost 199.5 and 299.5, leaving 501; the third call is
    // refused although the coins would remain. Both events carry the same 2, so the argument is
    // not the new level.
    repairers.AddSalaryLV();
    repairers.AddSalaryLV();
    repairers.AddSalaryLV();
    EXPECT_EQ(repairers.CurrentSalaryLV(), 3);
    EXPECT_TRUE(repairers.IsSalaryMax());
    EXPECT_DOUBLE_EQ(world().Coin(), 1000 - 199.5 - 299.5);
    EXPECT_EQ(events_, (std::vector<std::string>{"OnWorkerLVUp(2)", "OnWorkerLVUp(2)"}));
}

TEST_F(WorkerModelTest, PriceTestDropsTheFraction) {
    WorkerModel& tappers = *world().SpiralWorker;
    world().Info.Coin = 199;
    // A balance of 199 passes and 198.9 fails, so only the price loses its fraction, not the
    // balance.
    EXPECT_TRUE(tappers.CanUpSalary());
    world().Info.Coin = 198.9;
    EXPECT_FALSE(tappers.CanUpSalary());
}

TEST_F(WorkerModelTest, MissingRowIsReportedWithTheGroup) {
    world().Info.SpiralWorker.LV = 9;
    try {
        world().SpiralWorker->Salary();
        // Without this line a lookup that throws nothing would let the test pass.
        FAIL() << "expected an error";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("worker group 1"), std::string::npos);
    }
}

}  // namespace
