// The autoplay policy on the real floor from a fresh world-2 record, rubber fed to the sole
// machines: it buys and unlocks, repeats itself under one seed, and a player who first spends
// every coin on the first machine is not stranded before Print Area A.
#include <gtest/gtest.h>

#include <sstream>

#include "game/autoplay/AutoplayPolicy.h"
#include "game/economy/WorldModel.h"
#include "game/floor/FloorReport.h"
#include "tests/game/floor/FloorFixture.h"

namespace {

using floor_test::FloorFixture;

// Every action as one line with its game second, so two runs compare as text.
std::string Play(StandaloneFloor& run, int seconds, AutoplayPolicy& policy) {
    std::ostringstream log;
    for (int s = 1; s <= seconds; ++s) {
        run.Run(1.0);
        for (const AutoplayAction& a : policy.Step(run.model(), nullptr)) {
            log << s << ' ' << a.kind << ' ' << a.target << ' ' << a.price << '\n';
        }
    }
    return log.str();
}

BaseAreaModel& Area(WorldModel& world, int id) {
    BaseAreaModel* area = world.GetAreaModel(id);
    EXPECT_NE(area, nullptr) << "area " << id;
    return *area;
}

constexpr int kPrintAreaA = 3;

class AutoplayPolicyTest : public FloorFixture {};

TEST_F(AutoplayPolicyTest, TenMinutesFromAFreshSaveBuyAndUnlockTheSameWayTwice) {
    std::string first;
    for (int round = 0; round < 2; ++round) {
        RandomUtils::Seed(7);
        StandaloneFloor& run = Start("floor-fresh.json");
        run.SetRubberFeed(StandaloneFloor::RubberFeed::EveryFreeMachine);
        AutoplayPolicy policy;
        const std::string log = Play(run, 10 * 60, policy);
        if (round == 0) {
            first = log;
            std::cout << "coins " << run.model().Coin() << " floor "
                      << FloorReport::ToJson(run.world()).dump() << "\n";
            std::cout << log.substr(0, 2000) << "\n";
            EXPECT_NE(log.find("salary_level"), std::string::npos);
            EXPECT_NE(log.find("time_level"), std::string::npos);
            EXPECT_TRUE(Area(run.model(), kPrintAreaA).IsUnlock());
            EXPECT_GE(run.model().Coin(), 0.0);
        } else {
            EXPECT_EQ(log, first);
        }
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

// A careless start: for the first minutes every coin goes into the first machine's levels as
// soon as it is held, so the balance sits below the next price whenever the sole shelf fills and
// the floor stops earning. Whatever level that leaves, the autoplay player taking over afterwards
// must still unlock Print Area A and get the line running again.
struct CarelessStart {
    const char* name;
    int carelessSeconds;
    bool salary;
    bool time;
};

class CarelessStartTest : public FloorFixture,
                          public ::testing::WithParamInterface<CarelessStart> {};

TEST_P(CarelessStartTest, StillUnlocksPrintAreaAAndRunsTheLine) {
    const CarelessStart start = GetParam();
    StandaloneFloor& run = Start("floor-fresh.json");
    run.SetRubberFeed(StandaloneFloor::RubberFeed::EveryFreeMachine);
    BaseAreaModel& soleA = Area(run.model(), 1);
    auto spendAll = [&] {
        bool bought = true;
        while (bought) {
            bought = (start.salary && soleA.PurchaseSalaryLV(PurchaseStep::Buy).done);
            bought = (start.time && soleA.PurchaseTimeLV(PurchaseStep::Buy).done) || bought;
        }
    };
    spendAll();
    ASSERT_GT(soleA.Info.SalaryLV + soleA.Info.TimeLV, 0) << "the start bought nothing";
    for (int s = 0; s < start.carelessSeconds; ++s) {
        run.Run(1.0);
        spendAll();
    }
    AutoplayPolicy policy;
    const std::string log = Play(run, 8 * 60, policy);
    EXPECT_TRUE(Area(run.model(), kPrintAreaA).IsUnlock()) << log;
    // The line runs on: the print area has taken soles and paid for them since.
    const nlohmann::json floorNow = FloorReport::ToJson(run.world());
    EXPECT_GT(floorNow["areas"]["3"]["cycles"].get<long>(), 0) << floorNow.dump() << "\n" << log;
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    FirstMachineLevels, CarelessStartTest,
    ::testing::Values(CarelessStart{"SalaryLevelsOnce", 0, true, false},
                      CarelessStart{"TimeLevelsOnce", 0, false, true},
                      CarelessStart{"BothForThreeMinutes", 180, true, true},
                      CarelessStart{"SalaryForThreeMinutes", 180, true, false}),
    [](const ::testing::TestParamInfo<CarelessStart>& param) { return param.param.name; });

}  // namespace
