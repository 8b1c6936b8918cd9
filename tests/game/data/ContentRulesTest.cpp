// The committed tuning tables hold the content the game needs and keep the player moving.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "Framework/Protos/DataTables.h"

namespace {

// Checks the real tables under assets/data against each other, so that a tuning edit which would
// stall the player fails here. The tables are loaded once for the suite into a shared static and
// only read afterwards, so the tests do not depend on their order. Helpers filter rows by worker
// kind or world and recompute prices with the growth formula; the tests then compare those results
// with starting coins, level caps and task targets.
class ContentRules : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_data = new DataSources(Kestrel::DataTables::Load(
                                     std::filesystem::path(SOLEMILL_SOURCE_DIR) / "assets" / "data")
                                     .data);
    }
    static void TearDownTestSuite() { delete s_data; }
    static const DataSources& Data() { return *s_data; }

    template <typename Row>
    static std::vector<Row> OfKind(const google::protobuf::RepeatedPtrField<Row>& rows, int kind) {
        // Rows are copied in file order, and the worker test relies on that order by using the
        // position as level or head count.
        std::vector<Row> found;
        for (const Row& row : rows) {
            if (row.workertype() == kind) found.push_back(row);
        }
        return found;
    }
    static std::vector<TaskData> World(int world) {
        std::vector<TaskData> tasks;
        for (const TaskData& t : Data().m_taskdata()) {
            if (t.worldid() == world) tasks.push_back(t);
        }
        return tasks;
    }
    // Level 1 gives start itself and level 0 lies one step below it: start - k when linear, start
    // * e^-k when exponential. The step is a float, so std::exp picks its single precision
    // overload. A type other than 1 or 2 gives 0.
    static double Growth(int type, int lv, double start, double k) {
        const float x = static_cast<float>(lv - 1) * static_cast<float>(k);
        return type == 2 ? start * std::exp(x) : type == 1 ? start + x : 0;
    }

    // Valid only between SetUpTestSuite and TearDownTestSuite, which own the allocation; Data()
    // dereferences it without a check.
    static DataSources* s_data;
};

DataSources* ContentRules::s_data = nullptr;

}  // namespace

TEST_F(ContentRules, SixAreasTwoOfEachMachineKind) {
    // Has to be an assertion that stops the test, because the loop below reads rows 0 to 5 by
    // index.
    ASSERT_EQ(Data().m_areadata_size(), 6);
    const int kinds[] = {1, 1, 2, 2, 3, 3};
    for (int i = 0; i < 6; ++i) {
        const AreaData& a = Data().m_areadata(i);
        // Other tests here find an area with m_areadata(id - 1), which holds only while ids run
        // from 1 without gaps in row order.
        EXPECT_EQ(a.id(), i + 1);
        EXPECT_EQ(a.type(), kinds[i]) << a.id();
        EXPECT_GE(a.viewevolevel_size(), 3) << a.id();
        // Multipliers pair up with the salary evolution levels by position, so both lists need the
        // same length.
        EXPECT_EQ(a.salaryevoratio_size(), a.baseevolevel_size()) << a.id();
        EXPECT_FALSE(a.name().empty());
        EXPECT_GT(a.basesalary(), 0u);
    }
}

TEST_F(ContentRules, AStartingPurchaseCostsNoMoreThanTheStartingCoins) {
    // A new world holds 100 coins and area 1 at levels 0.
    const AreaData& a = Data().m_areadata(0);
    const double salaryLevel =
        Growth(a.salarycostvartype(), 0, a.salarybasecost(), a.salarycostvarratio());
    const double timeLevel = Growth(a.timecostvartype(), 0, a.timebasecost(), a.timecostvarratio());
    // One affordable purchase is enough to get the player moving, hence the cheaper of the two.
    EXPECT_LE(std::min(salaryLevel, timeLevel), 100.0);
    // The print area of the first line is the first goal: affordable within a few minutes.
    EXPECT_LE(Data().m_areadata(2).unlockcost(), 1000u);
}

TEST_F(ContentRules, UnlockPricesRiseAlongTheUnlockOrderIntoTheHundredsOfMillions) {
    std::vector<uint64_t> prices;
    for (int id : {3, 2, 4, 5, 6}) prices.push_back(Data().m_areadata(id - 1).unlockcost());
    // Equal neighbouring prices would pass; only a drop along the order fails.
    EXPECT_TRUE(std::is_sorted(prices.begin(), prices.end()));
    EXPECT_GE(prices.back(), 100000000u);
    // Level prices at the top end run past a trillion, so the letter suffixes show.
    const AreaData& a = Data().m_areadata(5);
    // The last evolution level is also the highest salary level that can be bought, so this prices
    // the top of the curve.
    const int maxSalaryLv = a.baseevolevel(a.baseevolevel_size() - 1);
    EXPECT_GT(
        Growth(a.salarycostvartype(), maxSalaryLv, a.salarybasecost(), a.salarycostvarratio()),
        1e12);
}

TEST_F(ContentRules, EnoughWeightedOrders) {
    ASSERT_GE(Data().m_orderdata_size(), 8);
    for (const OrderData& o : Data().m_orderdata()) {
        EXPECT_GT(o.weight(), 0) << o.id();
        EXPECT_GT(o.demandper(), 0) << o.id();
        // Stops the test on a short range, since the next check reads both ends by index.
        ASSERT_EQ(o.goldrewardrange_size(), 2) << o.id();
        EXPECT_LE(o.goldrewardrange(0), o.goldrewardrange(1)) << o.id();
    }
}

TEST_F(ContentRules, SixTaskKindsWithTheirPlaceholders) {
    ASSERT_EQ(Data().m_tasktypedata_size(), 6);
    for (int i = 0; i < 6; ++i) {
        const TaskTypeData& kind = Data().m_tasktypedata(i);
        EXPECT_EQ(kind.id(), i + 1);
        const bool areaKind = kind.id() <= 2;
        // Compares two truths, so '#' is required in kinds 1 and 2 and equally forbidden in the
        // other kinds.
        EXPECT_EQ(kind.info().find('#') != std::string::npos, areaKind) << kind.info();
        if (kind.id() != 2) {
            EXPECT_NE(kind.info().find('*'), std::string::npos) << kind.info();
        }
    }
}

TEST_F(ContentRules, WorldTwoChainUsesEveryKindAndLeadsThroughEveryUnlock) {
    const auto tasks = World(2);
    ASSERT_GE(tasks.size(), 30u);
    std::set<int> kinds;
    std::vector<int> unlocks;
    int maxWorkers = 0;
    for (const auto& rows :
         {OfKind(Data().m_workernumdata(), 0), OfKind(Data().m_workernumdata(), 1)}) {
        // The rows count heads from 0, so n rows allow n - 1 workers: nine rows for each kind
        // would give 8 + 8 = 16.
        maxWorkers += static_cast<int>(rows.size()) - 1;
    }
    for (const TaskData& t : tasks) {
        kinds.insert(t.tasktype());
        EXPECT_GT(std::stod(t.rewardnum()), 0) << t.id();
        // For kind 2 the custom value is the id of the area to unlock. Collecting the ids in task
        // order lets the final check compare the whole sequence.
        if (t.tasktype() == 2) unlocks.push_back(std::stoi(t.customvalue()));
        if (t.tasktype() == 1) {
            // The custom value holds an area id starting at 1, so subtracting 1 gives the row. A
            // value that is not a number makes stoi throw and fails the test.
            const AreaData& a = Data().m_areadata(std::stoi(t.customvalue()) - 1);
            // Salary purchases stop at the last evolution level, so a higher target could never be
            // met and would block the chain.
            EXPECT_LE(t.targetvalue(), a.baseevolevel(a.baseevolevel_size() - 1)) << t.id();
        }
        if (t.tasktype() == 4) {
            EXPECT_GT(t.targetvalue(), 5) << t.id();  // a new world has 3 + 2 workers
            // A target above the sum of both kinds' head-count limits would likewise be out of
            // reach.
            EXPECT_LE(t.targetvalue(), maxWorkers) << t.id();
        }
    }
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4, 5, 6}));
    // Areas 2 to 6 in the order their groups allow: print A before dyeing A, print B before B.
    EXPECT_EQ(unlocks, (std::vector<int>{3, 2, 4, 5, 6}));
}

TEST_F(ContentRules, WorldOneChainOnlyNamesItsOwnAreas) {
    const auto tasks = World(1);
    ASSERT_GE(tasks.size(), 6u);
    for (const TaskData& t : tasks) {
        if (t.tasktype() == 1 || t.tasktype() == 2) {
            // Compared as text, so "03" would fail even though it reads as area 3.
            EXPECT_TRUE(std::set<std::string>({"1", "3", "4"}).count(t.customvalue())) << t.id();
        }
    }
}

TEST_F(ContentRules, WorkerTablesForBothKinds) {
    for (int kind : {0, 1}) {
        const auto levels = OfKind(Data().m_workerlvdata(), kind);
        ASSERT_GE(levels.size(), 21u) << kind;  // row 0 is never a current level
        // Starts at 1 because each row is compared with the one before it. Gain must rise
        // strictly, while work time may stay level but not grow.
        for (size_t lv = 1; lv < levels.size(); ++lv) {
            EXPECT_GT(levels[lv].gainperonce(), levels[lv - 1].gainperonce()) << kind << " " << lv;
            EXPECT_LE(levels[lv].worktime(), levels[lv - 1].worktime()) << kind << " " << lv;
            EXPECT_GT(levels[lv].worktime(), 0);
            EXPECT_GT(levels[lv].unlockprice(), 0);
        }
        const auto counts = OfKind(Data().m_workernumdata(), kind);
        ASSERT_GE(counts.size(), 9u) << kind;  // head counts up to at least 8
        for (size_t n = 0; n < counts.size(); ++n) {
            // Position and head count must agree, so a gap, a duplicate or a reordered row shows
            // up here.
            EXPECT_EQ(counts[n].count(), static_cast<int>(n)) << kind;
            if (n > 0) {
                EXPECT_GT(counts[n].unlockprice(), counts[n - 1].unlockprice());
            }
        }
    }
}
