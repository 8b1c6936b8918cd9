// The whole chain on the world-2 floor: a new game's plantation feeding the sole machine
// through the store, the truck and the belt; orders loaded by the forklift; plots and workers
// bought through their models.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/economy/WorldModel.h"
#include "game/floor/BaseWorld.h"
#include "game/floor/FloorReport.h"
#include "game/floor/Forklift.h"
#include "game/floor/SoleProduction.h"
#include "tests/game/floor/FloorFixture.h"
#include "tests/support/FloorCoins.h"

namespace {

using floor_test::FloorFixture;

TEST_F(FloorFixture, ANewGameTapsAndRepairsTreesAndFeedsItsSoleMachineFromTheStoreTruckAndBelt) {
    StandaloneFloor& run = StartFresh();
    const double start = run.model().Coin();
    run.Run(30 * 60);
    const nlohmann::json floor = FloorReport::ToJson(run.world());
    const nlohmann::json& plantation = floor["plantation"];
    EXPECT_GT(plantation["jobs"]["spiral"].get<int>(), 50);
    EXPECT_GT(plantation["jobs"]["repair"].get<int>(), 50);
    EXPECT_EQ(plantation["workers"]["spiral"], 3);
    EXPECT_EQ(plantation["workers"]["repair"], 2);
    EXPECT_EQ(plantation["plots_unlocked"], 1);
    EXPECT_EQ(plantation["trees"]["intact"].get<int>() + plantation["trees"]["tapped"].get<int>() +
                  plantation["trees"]["regrowing"].get<int>(),
              30);
    EXPECT_GT(floor["truck"]["delivered"].get<int>(), 20);
    // The one sole machine sets the pace: each rubber the belt hands over is one cycle, the
    // last perhaps still running.
    const int cycles = floor["areas"]["1"]["cycles"].get<int>();
    EXPECT_GE(cycles, 15);
    EXPECT_GE(floor["belt"]["taken"].get<int>(), cycles);
    EXPECT_LE(floor["belt"]["taken"].get<int>(), cycles + 1);
    EXPECT_DOUBLE_EQ(run.model().Coin(), start + FloorCoinsPaid(floor));
    // The rubber ledger balances: every rubber made and not consumed is still on the floor.
    const int rubber = static_cast<int>(ResourcesType::Rubber);
    EXPECT_EQ(run.world().ledger.Expected(ResourcesType::Rubber), FloorReport::Alive()[rubber]);
    EXPECT_EQ(run.model().GetRubberNum(), floor["rubber_store"]["rubbers"].get<int>());
    EXPECT_EQ(run.model().GetRotaryBeltRubberNum(), floor["belt"]["rubbers"].get<int>());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FloorFixture, AnAcceptedOrderBringsTheCarAndTheForkliftLoadsItFromTheWarehouses) {
    StandaloneFloor& run = Start("floor-full.json");
    run.Run(1);
    const auto held = [&] { return run.model().WarehouseResourcesNum(ResourcesType::WhiteBox); };
    const auto delivered = [&] {
        return run.world().boxesDelivered()[static_cast<int>(ResourcesType::WhiteBox)];
    };
    const int before = held();
    const long deliveredBefore = delivered();
    ASSERT_GE(before, 8);
    OrderModel& orders = *run.model().orderModel;
    orders.SetOrder(OrderItem(ResourcesType::WhiteBox, 0, 8, 100, 1, "order"));
    OrderCar* car = run.world().chain.orderCar;
    ASSERT_NE(car, nullptr);
    for (int i = 0; i < 120 * 60 && orders.GetOrderItem()->OrderState != OrderState::Completion;
         ++i) {
        run.Step();
    }
    EXPECT_EQ(orders.GetOrderItem()->OrderState, OrderState::Completion);
    // The lines go on boxing meanwhile.
    EXPECT_EQ(held(), before + (delivered() - deliveredBefore) - 8);
    run.Run(5);
    EXPECT_EQ(car->GetAllResourcesNum(), 0);  // left with them
    EXPECT_EQ(orders.shelfModel->GetAllResourcesNum(), 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FloorFixture, UnlockingTheSecondPlotSendsWorkersToItsTreesAndAHireWalksToATree) {
    StandaloneFloor& run = StartFresh();
    run.Run(1);
    WorldModel& world = run.model();
    world.SetCoin(1e9);
    world.productionAreasModels[1]->Unlock();
    EXPECT_EQ(run.world().ProductionAreasCount(), 2);
    EXPECT_EQ(run.world().chain.trees.TreeObjs.size(), 60u);
    run.Run(60);
    int workedSecondPlot = 0;
    for (TreeObj* tree : run.world().chain.productionAreas[1]->GetTrees()) {
        workedSecondPlot += tree->CurrentState != 0 || tree->IsWork;
    }
    EXPECT_GT(workedSecondPlot, 0);

    world.SpiralWorker->AddNumberLV();
    ASSERT_EQ(run.world().chain.crew.spiralWorkers.size(), 4u);
    SpiralWorker* hired = run.world().chain.crew.spiralWorkers.back();
    const glm::vec3 from = hired->transform().position();
    run.Run(20);
    EXPECT_GT(hired->jobsDone(), 0);
    EXPECT_GT(glm::distance(hired->transform().position(), from), 1.0f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
