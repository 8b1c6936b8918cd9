// Tests of the machine area model: the growth formula, derived numbers, salary steps, the
// purchases with their events and the unlock by evolution.
#include <gtest/gtest.h>

#include <cmath>

#include "game/economy/BaseAreaModel.h"
#include "game/economy/StringUtils.h"
#include "tests/game/economy/EconomyFixture.h"

namespace {

using economy_test::EconomyFixture;

// Tests the growth formula by itself first, then area models taken from the fixture's world 2.
// Tests write levels and coins straight into the Info records, call a purchase or Advance, and
// check balance, rank and the events logged by Watch, which must be called before the action
// because it records only later raises. Where a test sets SalaryLV by hand it may call
// GetSalaryIndex next: that call refreshes CurrentSalaryIndex, the step the salary multiplier
// depends on.
struct FormulaCase {
    int mathType;
    int lv;
    double start;
    float k;
    double expected;
};

void PrintTo(const FormulaCase& c, std::ostream* os) {
    *os << "type " << c.mathType << " level " << c.lv;
}

class GrowthFormula : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(GrowthFormula, GivesTheStartAtLevelOneAndStepsByK) {
    const FormulaCase c = GetParam();
    // The tolerance covers both the float ratio and the expected values, which are rounded to five
    // decimals.
    EXPECT_NEAR(BaseAreaModel::GetValue(c.mathType, c.lv, c.start, c.k), c.expected, 1e-4);
}

// Level 0 steps backwards: 5 + (0 - 1) * -0.1 = 5.1. Level 11 is ten steps up: 10 * e^(10 * 0.1) =
// 27.18282. Growth types 0 and 3 are unknown and give 0.
INSTANTIATE_TEST_SUITE_P(
    Levels, GrowthFormula,
    ::testing::Values(FormulaCase{1, 0, 5, -0.1f, 5.1}, FormulaCase{1, 1, 5, -0.1f, 5.0},
                      FormulaCase{1, 5, 5, -0.1f, 4.6}, FormulaCase{1, 11, 5, -0.1f, 4.0},
                      FormulaCase{2, 0, 10, 0.1f, 9.04837}, FormulaCase{2, 1, 10, 0.1f, 10.0},
                      FormulaCase{2, 5, 10, 0.1f, 14.91825}, FormulaCase{2, 11, 10, 0.1f, 27.18282},
                      FormulaCase{0, 5, 10, 0.1f, 0.0}, FormulaCase{3, 5, 10, 0.1f, 0.0}));

TEST(GrowthFormulaPrecision, TakesTheExponentInSinglePrecision) {
    // At level 1 the exponent is 0 and e^0 is exactly 1, so exact equality can be asked for.
    EXPECT_EQ(BaseAreaModel::GetValue(2, 1, 10, 0.1f), 10.0);
    const double single = 10.0 * static_cast<double>(std::exp(0.4f));
    EXPECT_EQ(BaseAreaModel::GetValue(2, 5, 10, 0.1f), single);
    // Makes sure single and double precision really differ for this input; if they did not, the
    // check above would prove nothing.
    EXPECT_NE(single, 10.0 * std::exp(0.4));
}

class BaseAreaModelTest : public EconomyFixture {
protected:
    // Dereferences the lookup directly, so the id must be one that world 2 holds.
    BaseAreaModel& area(int id) { return *world().GetAreaModel(id); }
};

TEST_F(BaseAreaModelTest, DerivedNumbersMatchTheWorkedExample) {
    BaseAreaModel& a = area(1);
    // Ten steps of 0.1 s below the base of 5 s give the cycle time of 4.0 s expected below.
    a.Info.TimeLV = 11;
    a.Info.SalaryLV = 5;
    // Doubles the first step's multiplier, which applies because salary level 5 is under the first
    // evolution level of 10. Salary becomes 10 * e^0.4 * 2 = 29.8365, and at 4 s a cycle that is
    // 15 cycles or 447.55 a minute.
    a.Data.set_salaryevoratio(0, 2.0f);
    a.GetSalaryIndex();
    EXPECT_FLOAT_EQ(a.Time(), 4.0f);
    EXPECT_NEAR(a.Salary(), 29.8365, 1e-3);
    EXPECT_NEAR(a.MinSalary(), 447.55, 1e-2);
    EXPECT_NEAR(a.UpTimeCoat(), 100 * std::exp(2.0), 1e-3);
    EXPECT_DOUBLE_EQ(a.UpSalaryCoat(), 50 + 4 * 25);
    EXPECT_EQ(a.UnlockCoat(), "1.00K");
    EXPECT_EQ(a.SalaryStr(), "30");
    // The text is kept between cycles; a salary level up must show at once.
    a.Info.SalaryLV = 40;
    EXPECT_EQ(a.SalaryStr(), StringUtils::GetNumStr(a.Salary()));
    EXPECT_NE(a.SalaryStr(), "30");
}

struct SalaryStep {
    int salaryLV;
    int index;
    float progress;
};

void PrintTo(const SalaryStep& c, std::ostream* os) {
    *os << "salary level " << c.salaryLV;
}

class SalaryIndex : public EconomyFixture, public ::testing::WithParamInterface<SalaryStep> {};

TEST_P(SalaryIndex, FindsTheStepAndTheProgressWithinIt) {
    BaseAreaModel& a = *world().GetAreaModel(1);
    a.Info.SalaryLV = GetParam().salaryLV;
    // Called before the progress check because it also stores the step it finds in
    // CurrentSalaryIndex.
    EXPECT_EQ(a.GetSalaryIndex(), GetParam().index);
    EXPECT_EQ(a.CurrentSalaryIndex, GetParam().index);
    EXPECT_NEAR(a.GetSalaryProgress(), GetParam().progress, 1e-6);
}

// Progress runs from one evolution level to the next: level 20 is (20 - 10) / (30 - 10) = 0.5 and
// level 59 is (59 - 30) / (60 - 30). From level 60 on, the index stays at the last step and
// progress stays at 1.
INSTANTIATE_TEST_SUITE_P(EvoLevels10_30_60, SalaryIndex,
                         ::testing::Values(SalaryStep{0, 0, 0.0f}, SalaryStep{9, 0, 0.9f},
                                           SalaryStep{10, 1, 0.0f}, SalaryStep{20, 1, 0.5f},
                                           SalaryStep{59, 2, 29.0f / 30.0f},
                                           SalaryStep{60, 2, 1.0f}, SalaryStep{75, 2, 1.0f}));

TEST_F(BaseAreaModelTest, TimeLevelReachingTheEvolutionRaisesRankThenTimeEvent) {
    BaseAreaModel& a = area(1);
    // One below the first time evolution level of 5, so a single purchase crosses it.
    a.Info.TimeLV = 4;
    world().Info.Coin = 1000;
    // Read before buying, because the price rises with the level.
    const double price = a.UpTimeCoat();
    Watch({Events::OnMoneyChange, Events::OnRankAdd, Events::OnAreaTimeUp});
    a.AddTimeLV();
    EXPECT_EQ(a.Info.TimeLV, 5);
    EXPECT_EQ(a.Rank(), 2);
    EXPECT_DOUBLE_EQ(world().Coin(), 1000 - price);
    ASSERT_EQ(events_.size(), 3u);
    // The rank event must come before the time event; the entry ahead of them is the money change.
    EXPECT_EQ(events_[1], "OnRankAdd(1)");
    EXPECT_EQ(events_[2], "OnAreaTimeUp(1)");
}

TEST_F(BaseAreaModelTest, PurchasesAtTheMaximumSpendNothingAndStaySilent) {
    BaseAreaModel& a = area(1);
    // 15 and 60 are the last time and salary levels in the fixture's rows, so neither can be
    // raised further.
    a.Info.TimeLV = 15;
    a.Info.SalaryLV = 60;
    a.GetSalaryIndex();
    Watch({Events::OnMoneyChange, Events::OnAreaTimeUp, Events::OnAreaSalaryUp});
    EXPECT_FALSE(a.CanUpTime());
    EXPECT_FALSE(a.CanUpSalary());
    a.AddTimeLV();
    a.AddSalaryLV();
    EXPECT_EQ(a.Info.TimeLV, 15);
    EXPECT_EQ(a.Info.SalaryLV, 60);
    EXPECT_DOUBLE_EQ(world().Coin(), 100);
    EXPECT_TRUE(events_.empty());
}

TEST_F(BaseAreaModelTest, SalaryPurchaseSpendsTheOldPriceAndMovesTheStep) {
    BaseAreaModel& a = area(1);
    // The purchase takes the level from 9 to 10, the first salary evolution level. It costs the
    // level 9 price, 50 + 8 * 25 = 250, and leaves 250 of the 500 coins.
    a.Info.SalaryLV = 9;
    a.GetSalaryIndex();
    world().Info.Coin = 500;
    Watch({Events::OnMoneyChange, Events::OnAreaSalaryUp});
    a.AddSalaryLV();
    EXPECT_DOUBLE_EQ(world().Coin(), 500 - (50 + 8 * 25));
    // No GetSalaryIndex call comes in between, so AddSalaryLV has to move the step by itself.
    EXPECT_EQ(a.CurrentSalaryIndex, 1);
    EXPECT_FLOAT_EQ(a.SalaryMultiple(), 2.0f);
    EXPECT_EQ(events_.back(), "OnAreaSalaryUp(1)");
}

TEST_F(BaseAreaModelTest, SpendingPastTheBalanceLeavesZero) {
    BaseAreaModel& a = area(1);
    a.Info.TimeLV = 1;
    ASSERT_GT(a.UpTimeCoat(), 0);
    world().Info.Coin = 1;
    a.AddTimeLV();
    // The price at level 1 is 100 against a balance of 1, so plain subtraction would leave -99.
    EXPECT_EQ(world().Coin(), 0);
}

TEST_F(BaseAreaModelTest, AdvanceUnlocksAndStopsAtRankThree) {
    BaseAreaModel& a = area(3);
    EXPECT_FALSE(a.IsUnlock());
    Watch({Events::OnRankAdd});
    a.Advance();
    EXPECT_TRUE(a.IsUnlock());
    a.Advance();
    a.Advance();
    // The fourth call finds rank 3 already reached, so it adds neither rank nor event; the log
    // holds three entries for four calls.
    a.Advance();
    EXPECT_EQ(a.Rank(), 3);
    EXPECT_TRUE(a.IsRankMax());
    EXPECT_EQ(events_, (std::vector<std::string>{"OnRankAdd(3)", "OnRankAdd(3)", "OnRankAdd(3)"}));
    // Still the starting 100 coins: Advance itself charges nothing.
    EXPECT_DOUBLE_EQ(world().Coin(), 100);
}

TEST_F(BaseAreaModelTest, TestsReadTheCurrentWorldsBalance) {
    BaseAreaModel& a = area(3);
    a.Info.TimeLV = 1;
    a.Info.SalaryLV = 1;
    world().Info.Coin = 999;
    EXPECT_FALSE(a.ChackCanUnlock());
    // Exactly the unlock cost is enough, so the comparison includes equality.
    world().Info.Coin = 1000;
    EXPECT_TRUE(a.ChackCanUnlock());
    EXPECT_TRUE(a.CanUpTime());
    // Falls between the two level 1 prices, 100 for time and 50 for salary, so only salary stays
    // affordable.
    world().Info.Coin = 99;
    EXPECT_FALSE(a.CanUpTime());
    EXPECT_TRUE(a.CanUpSalary());
}

TEST_F(BaseAreaModelTest, TimePurchaseOnALockedAreaDoesNotEvolveIt) {
    BaseAreaModel& a = area(4);
    world().Info.Coin = 1e6;
    // Six purchases pass time level 5, where an unlocked area would gain a rank; a locked one
    // stays at rank 0.
    for (int i = 0; i < 6; ++i) a.AddTimeLV();
    EXPECT_EQ(a.Info.TimeLV, 6);
    EXPECT_EQ(a.Rank(), 0);
    // At rank 0 there is no evolution level to aim for, so callers must check that the area is
    // unlocked first.
    EXPECT_THROW(a.NextTimeLV(), std::out_of_range);
}

TEST_F(BaseAreaModelTest, InfoTextFollowsTheAreaType) {
    EXPECT_EQ(area(1).InfoStr(), "Making soles");
    EXPECT_EQ(area(3).InfoStr(), "Making upper");
    EXPECT_EQ(area(5).InfoStr(), "Shoe dyeing");
    // Type 4 has no text of its own and gives an empty string instead of an error.
    area(5).Data.set_type(4);
    EXPECT_EQ(area(5).InfoStr(), "");
}

TEST_F(BaseAreaModelTest, MissingStaticRowIsReportedWithTheId) {
    BaseAreaInfo info;
    BaseAreaModel orphan(info, 42);
    try {
        // The missing row surfaces here and not in the constructor, which runs outside the try
        // block. The fixture's areas end at id 6.
        orphan.SetWorldID(2);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("id 42"), std::string::npos);
    }
}

}  // namespace
