// Tests of the world model: both first-run layouts, coins, groups, rubber, warehouse totals,
// the order price base and the saved record.
#include <gtest/gtest.h>

#include <cmath>

#include "Framework/Save/SaveManager.h"
#include "game/economy/WorldModel.h"
#include "tests/game/economy/EconomyFixture.h"

namespace {

using economy_test::EconomyFixture;
using Kestrel::SaveManager;

// These tests compare what the world models build from a first-run record, how their totals and
// coin rules react to changes, and what survives a save and reload. A change is made through a
// model or directly in its Info record, and the result is read back through the world, so both
// views must stay in step. Tests of events call Watch first and then compare the whole list, which
// also catches extra or missing events. The record can hold more entries than there are models,
// and several tests depend on that difference.
class WorldModelTest : public EconomyFixture {
protected:
    WorldModel& world1() { return *DataStatic::worldModels[0]; }
    WorldModel& world2() { return *DataStatic::worldModels[1]; }
    // Keeps the order of Areas, so the comparisons check the sequence of IDs as well as the set.
    static std::vector<int> Ids(const WorldModel& w) {
        std::vector<int> ids;
        for (const auto& a : w.Areas) ids.push_back(a->ID);
        return ids;
    }
};

TEST_F(WorldModelTest, FreshWorldTwoHasTheFirstRunLayout) {
    WorldModel& w = world2();
    // The fixture's world() is the second model in the list, so the tests that use it run on world
    // 2.
    EXPECT_EQ(&w, &world());
    EXPECT_DOUBLE_EQ(w.Coin(), 100);
    EXPECT_EQ(w.MapCoin(), 0);
    EXPECT_EQ(w.SpiralWorker->Num(), 3);
    EXPECT_EQ(w.RepairWorker->Num(), 2);
    EXPECT_EQ(w.SpiralWorker->CurrentSalaryLV(), 1);
    EXPECT_EQ(w.RepairWorker->CurrentSalaryLV(), 1);
    EXPECT_EQ(Ids(w), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    for (const auto& a : w.Areas) {
        // Only area 1 starts at rank 1; the other areas start locked at rank 0.
        EXPECT_EQ(a->Rank(), a->ID == 1 ? 1 : 0) << a->ID;
        EXPECT_EQ(a->Info.TimeLV, 0);
        EXPECT_EQ(a->Info.SalaryLV, 0);
    }
    const WorldInfo& info = w.Info;
    EXPECT_EQ(info.soleProductionInfos.size(), 2u);
    EXPECT_EQ(info.printAreaInfos.size(), 2u);
    EXPECT_EQ(info.dyeingMachineInfos.size(), 2u);
    ASSERT_EQ(info.productionAreaInfos.size(), 3u);
    EXPECT_EQ(info.productionAreaInfos[0].TreeInfos.value().size(), 30u);
    EXPECT_TRUE(info.productionAreaInfos[0].IsUnlock);
    EXPECT_EQ(info.productionAreaInfos[1].TreeInfos.value().size(), 30u);
    EXPECT_FALSE(info.productionAreaInfos[1].IsUnlock);
    // The third plot has no tree list at all, in the record and in the saved JSON.
    EXPECT_FALSE(info.productionAreaInfos[2].TreeInfos.has_value());
    const auto saved = info.ToJson()["productionAreaInfos"];
    EXPECT_TRUE(saved[2]["TreeInfos"].is_null()) << saved[2].dump();
    EXPECT_EQ(saved[1]["TreeInfos"].size(), 30u);
    EXPECT_EQ(info.shelfInfos.size(), 5u);
    EXPECT_EQ(info.warehouses.size(), 5u);
    // The models cover less than the record: two of its three plots and three of its five
    // warehouses.
    ASSERT_EQ(w.productionAreasModels.size(), 2u);
    EXPECT_EQ(w.productionAreasModels[1]->UnlockPrice, 5000000);
    EXPECT_EQ(w.shelfModels.size(), 5u);
    ASSERT_EQ(w.warehouses.size(), 3u);
    EXPECT_EQ(w.warehouses[2]->ID, 3);
    // This is the reverse lookup of the groups {1,2}, {3,5} and {4,6}, with group indexes counted
    // from 0: area 5 belongs to group 1.
    EXPECT_EQ(w.AreaToGroup, (std::map<int, int>{{1, 0}, {2, 0}, {3, 1}, {5, 1}, {4, 2}, {6, 2}}));
}

TEST_F(WorldModelTest, FreshWorldOneHasTheFirstRunLayout) {
    WorldModel& w = world1();
    // World 1 has no areas 2, 5 and 6, which matters for the group checks at the end.
    EXPECT_EQ(Ids(w), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(w.soleProductionModels[0]->Rank(), 1);
    EXPECT_TRUE(w.dyeingMachineModels.empty());
    ASSERT_EQ(w.productionAreasModels.size(), 3u);
    // Prices are in plot order and do not rise with the ID: the third plot costs 1000, the second
    // 5000000. Only the free first plot starts unlocked.
    const double prices[] = {0, 5000000, 1000};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w.productionAreasModels[i]->ID, i + 1);
        EXPECT_EQ(w.productionAreasModels[i]->UnlockPrice, prices[i]);
        EXPECT_EQ(w.productionAreasModels[i]->AllTreeNum(), 30);
        EXPECT_EQ(w.productionAreasModels[i]->IsUnlock(), i == 0);
    }
    EXPECT_EQ(w.shelfModels.size(), 3u);
    EXPECT_TRUE(w.warehouses.empty());
    EXPECT_TRUE(w.Info.warehouses.empty());
    EXPECT_EQ(w.GroupToArea, (std::vector<std::vector<int>>{{1, 2}, {3, 5}, {4, 6}}));
    // World 1 also answers group queries; areas it lacks are left out of a group.
    EXPECT_TRUE(w.GetGroupAreaState(3));
    // Area 5 comes after area 3 in its group, and area 3 is still at rank 0.
    EXPECT_FALSE(w.GetGroupAreaState(5));
    // Group {1,2} shrinks to area 1 alone, because world 1 has no area 2.
    EXPECT_EQ(w.GetGroupArea(1).size(), 1u);
}

// One balance step: the change is signed and is added to start, and expected is the balance after
// clamping or refusal.
struct CoinCase {
    double start;
    double change;
    double expected;
};

// GoogleTest finds this overload by argument type and prints the sum in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const CoinCase& c, std::ostream* os) {
    *os << c.start << " + " << c.change;
}

class SetCoin : public EconomyFixture, public ::testing::WithParamInterface<CoinCase> {};

// The event carries the resulting balance, not the change, and it is sent once even when the
// change is refused. The expected text goes through std::to_string, so a balance of 150.5 must
// appear as 150.500000.
TEST_P(SetCoin, ClampsAtZeroAndReportsTheNewBalance) {
    world().Info.Coin = GetParam().start;
    Watch({Events::OnMoneyChange});
    world().SetCoin(GetParam().change);
    EXPECT_DOUBLE_EQ(world().Coin(), GetParam().expected);
    EXPECT_EQ(events_, (std::vector<std::string>{"OnMoneyChange(" +
                                                 std::to_string(GetParam().expected) + ")"}));
}

// In the last case both numbers are finite but their sum overflows a double to infinity, so the
// balance has to stay at 1.5e308.
INSTANTIATE_TEST_SUITE_P(Balances, SetCoin,
                         ::testing::Values(CoinCase{100, -1e9, 0}, CoinCase{100, -100, 0},
                                           CoinCase{100, 50.5, 150.5}, CoinCase{0, -1, 0},
                                           // Non-finite changes are refused: the balance stays.
                                           CoinCase{100, std::nan(""), 100},
                                           CoinCase{100, HUGE_VAL, 100},
                                           CoinCase{100, -HUGE_VAL, 100},
                                           CoinCase{1.5e308, 1.5e308, 1.5e308}));

TEST_F(WorldModelTest, OnlySetCoinIsSilentAndIsEnoughIncludesTheBalance) {
    Watch({Events::OnMoneyChange});
    // The balance goes from 100 to 125 without an event, so exactly 125 is enough and 125.01 is
    // not.
    world().OnlySetCoin(25);
    EXPECT_TRUE(events_.empty());
    EXPECT_TRUE(world().IsEnough(125));
    EXPECT_FALSE(world().IsEnough(125.01));
}

// The first area of a group, such as 3, is open from the start. A later one waits until the area
// before it has left rank 0: area 2 is open because area 1 starts at rank 1, while area 5 opens
// only after area 3 advances. Area 6 stays closed, as it depends on area 4.
TEST_F(WorldModelTest, GroupStateFollowsThePreviousAreaOfTheGroup) {
    EXPECT_TRUE(world().GetGroupAreaState(3));
    EXPECT_FALSE(world().GetGroupAreaState(5));
    EXPECT_TRUE(world().GetGroupAreaState(2));
    world().GetAreaModel(3)->Advance();
    EXPECT_TRUE(world().GetGroupAreaState(5));
    EXPECT_FALSE(world().GetGroupAreaState(6));
    // Asking with any member gives the whole group in group order, so area 3 comes first although
    // 5 was asked for.
    const auto group = world().GetGroupArea(5);
    ASSERT_EQ(group.size(), 2u);
    EXPECT_EQ(group[0]->ID, 3);
    EXPECT_EQ(group[1]->ID, 5);
}

// The argument is a direction, not a difference: 0 to 5 sends 1, while both the unchanged 5 and
// the drop to 2 send -1. Every call sends an event, even when the count stays the same.
TEST_F(WorldModelTest, RubberCountReportsOnlyARiseAsPlusOne) {
    Watch({Events::OnRubberNumChange});
    world().SetRubber(5);
    world().SetRubber(5);
    world().SetRubber(2);
    EXPECT_EQ(events_, (std::vector<std::string>{"OnRubberNumChange(1)", "OnRubberNumChange(-1)",
                                                 "OnRubberNumChange(-1)"}));
    EXPECT_EQ(world().GetRubberNum(), 2);
}

TEST_F(WorldModelTest, WarehouseTotalsCountOnlyModelledWarehouses) {
    EXPECT_EQ(world().AllWarehouseScale(), "0/60");
    world().warehouses[0]->SetResourcesNum(ResourcesType::WhiteBox, 40);
    world().warehouses[2]->SetResourcesNum(ResourcesType::ColorBox, 35);
    // The fifth warehouse exists only in the record, so these 9 boxes must not show in the 40 or
    // the 75 below.
    world().Info.warehouses[4].ResourcesNum["WhiteBox"] = 9;
    EXPECT_EQ(world().WarehouseResourcesNum(ResourcesType::WhiteBox), 40);
    EXPECT_EQ(world().AllWarehouseResourcesNum(), 75);
    EXPECT_EQ(world().AllWarehouseScale(), "75/60");
    // Progress is not capped at 1: 75 of 60 gives 1.25.
    EXPECT_FLOAT_EQ(world().AllWarehouseProgress(), 1.25f);
}

TEST_F(WorldModelTest, OrderCoinAveragesOnlyUnlockedAreas) {
    world().GetAreaModel(1)->Info.SalaryLV = 1;
    // Area 5 is still locked, so its high level must not raise the average above the 10 that area
    // 1 gives.
    world().GetAreaModel(5)->Info.SalaryLV = 40;
    EXPECT_DOUBLE_EQ(world().GetOrderCoin(7), 10);
    BaseAreaModel& second = *world().GetAreaModel(2);
    // Advancing area 2 from rank 0 brings it into the average; at the same salary level as area 1
    // it leaves the result at 10.
    second.Advance();
    second.Info.SalaryLV = 1;
    EXPECT_DOUBLE_EQ(world().GetOrderCoin(0), 10);
    // With both areas back at rank 0 there is nothing to average, and the result is 0 rather than
    // a division by zero.
    world().GetAreaModel(1)->Info.Rank = 0;
    second.Info.Rank = 0;
    EXPECT_EQ(world().GetOrderCoin(0), 0);
}

TEST_F(WorldModelTest, TreeStateGoesThroughTheWorld) {
    Watch({Events::OnTreeStateChange});
    world().CurrentTreeState(2, 7);
    // No plot has ID 9, so this call is ignored: it neither throws nor adds a second event.
    world().CurrentTreeState(9, 0);
    EXPECT_EQ(world().productionAreasModels[1]->GetTreeState(7), 1);
    EXPECT_EQ(events_, (std::vector<std::string>{"OnTreeStateChange(1)"}));
}

TEST_F(WorldModelTest, SavedRecordUsesTheFieldNamesAndReloadsIntoTheSameWorld) {
    WorldModel& w = world();
    w.Info.Coin = 1234.5;
    w.GetAreaModel(3)->Advance();
    w.GetAreaModel(3)->Info.TimeLV = 4;
    w.productionAreasModels[0]->SetTreeState(3);
    w.warehouses[1]->SetResourcesNum(ResourcesType::ColorBox, 2);
    // The reload further down reads this save, so every change to the record has to come before
    // it.
    w.Save();

    const Kestrel::SaveJson json = w.Info.ToJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    // The comparison includes the order of the keys, so moving a field in the record fails here as
    // well as renaming one.
    EXPECT_EQ(keys,
              (std::vector<std::string>{
                  "soleProductionInfos", "printAreaInfos", "dyeingMachineInfos",
                  "productionAreaInfos", "shelfInfos", "warehouses", "SpiralWorker", "RepairWorker",
                  "RubberNum", "Coin", "MapCoin", "orderInfo", "RotaryBeltRubberNum", "taskInfo"}));
    EXPECT_EQ(json["printAreaInfos"][0].dump(), R"({"Rank":1,"SalaryLV":0,"TimeLV":4})");
    EXPECT_EQ(json["warehouses"][1].dump(), R"({"ResourcesNum":{"ColorBox":2}})");
    EXPECT_EQ(json["orderInfo"]["orderItem"], nullptr);

    // Each world's record is stored under its own type, so saving world 2 must not create a save
    // for world 1.
    EXPECT_FALSE(SaveManager::IsExist<WorldInfo1>());
    auto loaded = std::make_shared<WorldInfo2>(SaveManager::Load<WorldInfo2>());
    WorldModel2 again(loaded, 2);
    EXPECT_DOUBLE_EQ(again.Coin(), 1234.5);
    EXPECT_EQ(again.GetAreaModel(3)->Rank(), 1);
    EXPECT_EQ(again.GetAreaModel(3)->Info.TimeLV, 4);
    EXPECT_EQ(again.productionAreasModels[0]->GetTreeState(3), 1);
    EXPECT_EQ(again.warehouses[1]->GetResourcesNum(ResourcesType::ColorBox), 2);
    // The third plot has no model, yet its entry must survive the round trip.
    EXPECT_EQ(again.Info.productionAreaInfos.size(), 3u);
}

// The list of sole machines is cut from two entries to one. The entry that is left keeps its rank
// of 2, and the lost one is filled in at rank 0, so area 2 still gets a model.
TEST_F(WorldModelTest, RecordThatLostEntriesIsCompletedAndReported) {
    auto info = std::make_shared<WorldInfo2>();
    info->InitDefault();
    info->soleProductionInfos.resize(1);
    info->soleProductionInfos[0].SetRank(2);
    WorldModel2 w(info, 2);
    EXPECT_EQ(w.GetAreaModel(1)->Rank(), 2);
    EXPECT_EQ(w.GetAreaModel(2)->Rank(), 0);
    EXPECT_EQ(w.warehouses.size(), 3u);
    // Listed for RecordRepair, which logs one line per list with the world's other repairs.
    ASSERT_FALSE(w.layoutRepairs.empty());
    const Kestrel::FieldRepair& first = w.layoutRepairs.all().front();
    EXPECT_EQ(first.field, "soleProductionInfos");
    EXPECT_EQ(first.problem, "has 1 entries, the layout has 2");
    EXPECT_EQ(first.fix, "the missing ones start as on a first run");
}

}  // namespace
