// Long runs of the whole floor from committed fixture records: production down both lines into
// the warehouses, coins that rise by exactly the salaries paid, the goods ledger, and the same
// floor after a quit and a restart.
#include <gtest/gtest.h>

#include "game/economy/WorldInfo.h"
#include "game/economy/WorldModel.h"
#include "game/floor/BaseArea.h"
#include "game/floor/BaseWorld.h"
#include "game/floor/FloorReport.h"
#include "game/floor/Shelf.h"
#include "game/floor/Warehouse.h"
#include "tests/game/floor/FloorFixture.h"
#include "tests/support/FloorCoins.h"

namespace {

using floor_test::FloorFixture;

TEST_F(FloorFixture, ThirtyMinutesOfPrintLinesBoxWhiteShoesAndPayTheSalaries) {
    // No rubber is fed: the plantation, the truck and the belt supply the sole machines.
    StandaloneFloor& run = Start("floor-print-lines.json");
    const double startCoins = run.model().Coin();
    run.Run(30 * 60);
    const nlohmann::json floor = FloorReport::ToJson(run.world());
    EXPECT_GE(floor["boxes"]["WhiteBox"].get<long>(), 30);
    EXPECT_EQ(floor["boxes"]["ColorBox"].get<long>(), 0);
    EXPECT_GT(floor["areas"]["3"]["cycles"].get<long>(), 0);
    EXPECT_GT(floor["areas"]["4"]["cycles"].get<long>(), 0);
    EXPECT_EQ(floor["areas"]["5"]["cycles"].get<long>(), 0);
    EXPECT_DOUBLE_EQ(run.model().Coin(), startCoins + FloorCoinsPaid(floor));
    EXPECT_TRUE(errors.empty()) << errors.front();

    // The ledger balances: every good made is somewhere or has become its product, and what is
    // neither on a shelf nor in a warehouse is the little a worker or a machine holds.
    const auto alive = FloorReport::Alive();
    const auto transit = FloorReport::InTransit(run.world());
    long inTransit = 0;
    for (int k = 0; k < kResourcesTypeCount; ++k) {
        const auto kind = static_cast<ResourcesType>(k);
        EXPECT_EQ(alive[k], run.world().ledger.Expected(kind)) << ResourcesTypeName(kind);
        inTransit += transit[k];
    }
    EXPECT_LE(inTransit, 20);
    const auto& made = run.world().ledger.made();
    const auto& consumed = run.world().ledger.consumed();
    EXPECT_EQ(made[int(ResourcesType::WhiteBox)], consumed[int(ResourcesType::Shoes)]);
    EXPECT_EQ(made[int(ResourcesType::Sole)], floor["areas"]["1"]["cycles"].get<long>() +
                                                  floor["areas"]["2"]["cycles"].get<long>());
}

// What the floor holds, by holder and kind, and what its models say.
std::vector<int> Stock(BaseWorld& world, bool fromModels) {
    std::vector<int> counts;
    for (int k = 0; k < kResourcesTypeCount; ++k) {
        const auto kind = static_cast<ResourcesType>(k);
        for (Shelf* s : world.shelfs) {
            counts.push_back(fromModels ? s->shelfModel->GetResourcesNum(kind)
                                        : s->GetResourcesNum(kind));
        }
        for (Warehouse* w : world.warehouses) {
            counts.push_back(fromModels ? w->shelfModel->GetResourcesNum(kind)
                                        : w->GetResourcesNum(kind));
        }
    }
    return counts;
}

TEST_F(FloorFixture, AQuitAtAnyMomentComesBackWithTheSavedShelvesWarehousesAndMachines) {
    for (double quitAt : {7.3, 41.9, 95.0}) {
        StandaloneFloor& run = Start("floor-print-lines.json");
        run.SetRubberFeed(StandaloneFloor::RubberFeed::EveryFreeMachine);
        run.Run(quitAt);
        const std::vector<int> held = Stock(run.world(), false);
        EXPECT_EQ(Stock(run.world(), true), held) << "at " << quitAt;
        // What the autosave would store right now; goods in hands and on belts are not in it.
        const Kestrel::SaveJson saved = run.record().ToJson();
        const nlohmann::json record = nlohmann::json::parse(saved.dump());
        floor.reset();
        StandaloneFloor& again = *(floor = std::make_unique<StandaloneFloor>(record));
        EXPECT_EQ(Stock(again.world(), false), held) << "at " << quitAt;
        EXPECT_EQ(nlohmann::json::parse(again.record().ToJson().dump()), record);
        for (BaseArea* area : again.world().Areas) {
            EXPECT_FALSE(area->IsWork) << "area " << area->ID();
            EXPECT_EQ(area->UnlockObj->activeSelf(), area->IsUnlock()) << "area " << area->ID();
        }
        again.SetRubberFeed(StandaloneFloor::RubberFeed::EveryFreeMachine);
        again.Run(30);
        EXPECT_GT(again.world().Areas[0]->cycles, 0);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FloorFixture, TheSameSeedGivesTheSameFloor) {
    std::string first;
    for (int round = 0; round < 2; ++round) {
        RandomUtils::Seed(42);
        StandaloneFloor& run = Start("floor-print-lines.json");
        run.SetRubberFeed(StandaloneFloor::RubberFeed::EveryFreeMachine);
        run.Run(60);
        const std::string line = FloorReport::ToJson(run.world()).dump();
        if (round == 0) first = line;
        EXPECT_EQ(line, first);
    }
}

}  // namespace
