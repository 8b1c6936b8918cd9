// Every command that costs coins, as a table of (state, coins) -> (allowed, cost, events): the
// answer changes nothing, and buying does exactly what the answer said.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/orders/OrderModel.h"
#include "tests/game/economy/EconomyFixture.h"

namespace {

// Runs each coin command through one table-driven test. A row prepares the world and sets its
// balance; Carry then sends the command to the model that owns it, first to ask and then to buy.
// Both calls use the same world, so an Ask that changed anything would show in the events, the
// balance or the later answer. A separate test covers Spend, which skips the balance test but
// keeps the level cap.
enum class Command {
    TimeLevel,
    SalaryLevel,
    AreaUnlock,
    WorkerLevel,
    WorkerHire,
    PlotUnlock,
    Claim
};

// One row of the table. An expected refusal still has a cost to check, and the cap flag separates
// "cannot go higher" from "cannot pay".
struct Case {
    const char* name;
    Command command;
    // Puts the world in the state of the case (levels, an order) before the coins are set.
    std::function<void(WorldModel&)> prepare;
    // Written straight into the record, so setting it raises no money event.
    double coins;
    bool allowed;
    // The quoted price, not always what is taken. Unlocks quote 0 because their price only has to
    // be held. At the cap an area level still quotes its price, such as 50 + 59 * 25 = 1525 for
    // salary, while a worker quotes 0.
    double cost;
    // Raised by buying, in order; none when it is not allowed.
    std::vector<std::string> events;
    // Refused because a cap is reached (what the refusal tip names), not for the balance.
    bool capped = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name; otherwise it would
// fall back to dumping the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Ties each command to a fixed target: area 1 for levels, area 3 for the area unlock and the
// second plot for the plot unlock. The event arguments expected in the table depend on these ids.
Purchase Carry(Command command, WorldModel& world, PurchaseStep step) {
    switch (command) {
        case Command::TimeLevel:
            return world.GetAreaModel(1)->PurchaseTimeLV(step);
        case Command::SalaryLevel:
            return world.GetAreaModel(1)->PurchaseSalaryLV(step);
        case Command::AreaUnlock:
            return world.GetAreaModel(3)->PurchaseUnlock(step);
        case Command::WorkerLevel:
            return world.SpiralWorker->PurchaseSalaryLV(step);
        case Command::WorkerHire:
            return world.SpiralWorker->PurchaseNumberLV(step);
        case Command::PlotUnlock:
            return world.productionAreasModels[1]->PurchaseUnlock(step);
        case Command::Claim:
            return world.orderModel->PurchaseClaim(step);
    }
    // Reached only by a value outside the enumerators; it yields a default Purchase.
    return {};
}

// Writes the level directly, so no coins are spent and no level-up event is raised. Starting at 4
// lets the purchase reach level 5, where the table expects OnRankAdd before OnAreaTimeUp.
void TimeLV(WorldModel& w, int lv) {
    w.GetAreaModel(1)->Info.TimeLV = lv;
}
void SalaryLV(WorldModel& w, int lv) {
    w.GetAreaModel(1)->Info.SalaryLV = lv;
    w.GetAreaModel(1)->GetSalaryIndex();
}
// Leaves an accepted order either running or finished; only the finished one can be claimed.
void AcceptOrder(WorldModel& w, bool finish) {
    w.orderModel->SetOrder(OrderItem(ResourcesType::WhiteBox, 1, 5, 300, 2, "text"));
    if (finish) w.orderModel->OrderFinish();
}

class PurchaseTest : public economy_test::EconomyFixture,
                     public ::testing::WithParamInterface<Case> {};

// Order matters here: base levels, the row's own state, the balance, and only then the event
// watch. Events raised while preparing, such as those of an accepted order, would otherwise be
// counted as the purchase's.
TEST_P(PurchaseTest, AnswerAndPurchaseAgree) {
    const Case& c = GetParam();
    // Level 1 is the base of the price formulas, giving 100 for time and 50 for salary. It is set
    // before prepare so that a row can replace it.
    world().GetAreaModel(1)->Info.TimeLV = 1;
    SalaryLV(world(), 1);
    // Rows without preparation pass nullptr, and calling an empty std::function would throw.
    if (c.prepare) c.prepare(world());
    world().Info.Coin = c.coins;
    Watch({Events::OnMoneyChange, Events::OnRankAdd, Events::OnAreaTimeUp, Events::OnAreaSalaryUp,
           Events::OnWorkerLVUp, Events::OnWorkerAdd, Events::OnProductionAreaUnlock,
           Events::OnOrderStateChange, Events::OnOrderGetReward});

    const Purchase asked = Carry(c.command, world(), PurchaseStep::Ask);
    EXPECT_EQ(asked.allowed, c.allowed);
    // The tolerance lets rows give a rounded price: time level 4 costs 100 e^0.6, written as
    // 182.2119.
    EXPECT_NEAR(asked.cost, c.cost, 1e-3);
    EXPECT_FALSE(asked.done);
    EXPECT_EQ(asked.capped, c.capped);
    EXPECT_TRUE(events_.empty()) << "asking changes nothing";
    EXPECT_EQ(world().Coin(), c.coins);

    // The event list is not cleared after asking, so the later comparison covers both steps and
    // relies on Ask having raised nothing.
    const Purchase bought = Carry(c.command, world(), PurchaseStep::Buy);
    EXPECT_EQ(bought.allowed, asked.allowed);
    // Buy must report the price from before the level rises. Time level 1 costs 100; read after
    // the purchase it would be 100 e^0.2, about 122.14.
    EXPECT_EQ(bought.cost, asked.cost);
    EXPECT_EQ(bought.done, c.allowed);
    EXPECT_EQ(events_, c.events);
    // SetCoin clamps at 0: a worker price tested without its fraction may take a little more.
    const double paid = c.allowed ? std::min(asked.cost, c.coins) : 0;
    // With 199 coins and a quoted price of 199.5, the smaller amount is taken and the balance ends
    // at 0, not at -0.5. A refused purchase must leave the balance as it was.
    EXPECT_NEAR(world().Coin(), c.coins - paid, 1e-6);
}

// Area rows price a time level 100 e^(0.2 (lv - 1)) and a salary level 50 + 25 (lv - 1) and
// unlock at 1000 held; tapping workers cost 99.5 + 100 lv a level and 800 for the fourth head;
// the second plot unlocks at 5,000,000 held.
INSTANTIATE_TEST_SUITE_P(
    Commands, PurchaseTest,
    ::testing::Values(
        Case{"TimeLevel",
             Command::TimeLevel,
             nullptr,
             100,
             true,
             100,
             {"OnMoneyChange(0.000000)", "OnAreaTimeUp(1)"}},
        Case{"TimeLevelShort", Command::TimeLevel, nullptr, 99.9, false, 100, {}},
        Case{"TimeLevelReachingTheEvolution",
             Command::TimeLevel,
             [](auto& w) { TimeLV(w, 4); },
             1000,
             true,
             182.2119,
             {"OnMoneyChange(817.788112)", "OnRankAdd(1)", "OnAreaTimeUp(1)"}},
        Case{"TimeLevelAtTheMaximum",
             Command::TimeLevel,
             [](auto& w) { TimeLV(w, 15); },
             1e9,
             false,
             100 * std::exp(2.8f),
             {},
             true},
        Case{"SalaryLevel",
             Command::SalaryLevel,
             nullptr,
             50,
             true,
             50,
             {"OnMoneyChange(0.000000)", "OnAreaSalaryUp(1)"}},
        Case{"SalaryLevelAtTheMaximum",
             Command::SalaryLevel,
             [](auto& w) { SalaryLV(w, 60); },
             1e9,
             false,
             50 + 59 * 25,
             {},
             true},
        Case{"AreaUnlock", Command::AreaUnlock, nullptr, 1000, true, 0, {"OnRankAdd(3)"}},
        Case{"AreaUnlockShort", Command::AreaUnlock, nullptr, 999.9, false, 0, {}},
        Case{"AreaUnlockWhenUnlocked",
             Command::AreaUnlock,
             [](auto& w) { w.GetAreaModel(3)->Advance(); },
             1e9,
             false,
             0,
             {},
             true},
        Case{"WorkerLevelPriceWithoutItsFraction",
             Command::WorkerLevel,
             nullptr,
             199,
             true,
             199.5,
             {"OnMoneyChange(0.000000)", "OnWorkerLVUp(1)"}},
        Case{"WorkerLevelShort", Command::WorkerLevel, nullptr, 198.9, false, 199.5, {}},
        Case{"WorkerLevelAtTheMaximum",
             Command::WorkerLevel,
             [](auto& w) { w.Info.SpiralWorker.LV = 3; },
             1e9,
             false,
             0,
             {},
             true},
        Case{"WorkerHire",
             Command::WorkerHire,
             nullptr,
             1000,
             true,
             800,
             {"OnMoneyChange(200.000000)", "OnWorkerAdd(1,3)"}},
        Case{"WorkerHireAtTheMaximum",
             Command::WorkerHire,
             [](auto& w) { w.Info.SpiralWorker.Num = 4; },
             1e9,
             false,
             0,
             {},
             true},
        Case{"PlotUnlock",
             Command::PlotUnlock,
             nullptr,
             5e6,
             true,
             0,
             {"OnProductionAreaUnlock(2)"}},
        Case{"PlotUnlockShort", Command::PlotUnlock, nullptr, 4999999.9, false, 0, {}},
        Case{"PlotUnlockWhenUnlocked",
             Command::PlotUnlock,
             [](auto& w) { w.productionAreasModels[1]->Info.IsUnlock = true; },
             1e9,
             false,
             0,
             {},
             true},
        Case{"ClaimOfAFinishedOrder",
             Command::Claim,
             [](auto& w) { AcceptOrder(w, true); },
             0,
             true,
             0,
             {"OnOrderStateChange", "OnOrderGetReward", "OnOrderStateChange"}},
        Case{"ClaimOfAnOrderStillRunning",
             Command::Claim,
             [](auto& w) { AcceptOrder(w, false); },
             0,
             false,
             0,
             {}},
        Case{"ClaimWithoutAnOrder", Command::Claim, nullptr, 0, false, 0, {}}),
    [](const auto& test) { return std::string(test.param.name); });

// Uses the plain fixture, because the table test only asks and buys.
class SpendTest : public economy_test::EconomyFixture {};

TEST_F(SpendTest, SpendingWithoutTheTestTakesWhatThereIsButStopsAtTheCap) {
    BaseAreaModel& area = *world().GetAreaModel(1);
    area.Info.TimeLV = 1;
    // One coin against a price of 100: Buy would refuse, but Spend goes through and the balance
    // stops at 0 instead of -99.
    world().Info.Coin = 1;
    EXPECT_TRUE(area.PurchaseTimeLV(PurchaseStep::Spend).done);
    EXPECT_EQ(world().Coin(), 0);
    EXPECT_EQ(area.Info.TimeLV, 2);
    // The time level ends at 15, so even Spend reports not done and leaves the level alone.
    area.Info.TimeLV = 15;
    EXPECT_FALSE(area.PurchaseTimeLV(PurchaseStep::Spend).done);
    EXPECT_EQ(area.Info.TimeLV, 15);
}

}  // namespace
