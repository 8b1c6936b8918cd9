// Loaded records with values out of range are repaired to the nearest valid value, with one
// error line naming the record and the field, and saved repaired; the game then plays on.
#include <gtest/gtest.h>

#include <functional>

#include "Framework/Save/SaveManager.h"
#include "game/economy/EconomyState.h"
#include "game/state/RecordRepair.h"
#include "tests/game/economy/EconomyFixture.h"

namespace {

using Kestrel::SaveManager;

// World 2 has tasks 0 to 3; the fixture's levels cap at time 15 and salary 60, ranks at 3,
// worker levels at 3 (four rows) and head counts at 4 (five rows).
class RecordRepairTest : public economy_test::EconomyFixture {
protected:
    void PrepareTables(DataSources& data) override {
        for (int id = 0; id < 4; ++id) {
            TaskData* row = data.add_m_taskdata();
            row->set_worldid(2);
            row->set_id(id);
            row->set_tasktype(3);
            row->set_targetvalue(5);
            row->set_rewardnum("10");
        }
    }
};

std::vector<std::pair<int, std::string>> Tasks(const WorldInfo& info) {
    std::vector<std::pair<int, std::string>> tasks;
    for (const TaskProgress& task : info.taskInfo.currentTasks) {
        tasks.emplace_back(task.id, task.progress);
    }
    return tasks;
}

struct RepairCase {
    const char* field;
    std::function<void(WorldInfo&)> damage;
    std::function<void(const WorldInfo&)> expectRepaired;
};

TEST_F(RecordRepairTest, EachValueOutOfRangeIsRepairedNamedAndSaved) {
    using TaskList = std::vector<std::pair<int, std::string>>;
    const RepairCase cases[] = {
        {"Coin", [](WorldInfo& w) { w.Coin = -5; },
         [](const WorldInfo& w) { EXPECT_EQ(w.Coin, 0.0); }},
        {"MapCoin", [](WorldInfo& w) { w.MapCoin = -1; },
         [](const WorldInfo& w) { EXPECT_EQ(w.MapCoin, 0); }},
        {"RubberNum", [](WorldInfo& w) { w.RubberNum = -4; },
         [](const WorldInfo& w) { EXPECT_EQ(w.RubberNum, 0); }},
        {"soleProductionInfos[0].Rank", [](WorldInfo& w) { w.soleProductionInfos[0].Rank = 9; },
         [](const WorldInfo& w) { EXPECT_EQ(w.soleProductionInfos[0].Rank, 3); }},
        {"printAreaInfos[1].Rank", [](WorldInfo& w) { w.printAreaInfos[1].Rank = -2; },
         [](const WorldInfo& w) { EXPECT_EQ(w.printAreaInfos[1].Rank, 0); }},
        {"dyeingMachineInfos[0].TimeLV", [](WorldInfo& w) { w.dyeingMachineInfos[0].TimeLV = 99; },
         [](const WorldInfo& w) { EXPECT_EQ(w.dyeingMachineInfos[0].TimeLV, 15); }},
        {"soleProductionInfos[1].SalaryLV",
         [](WorldInfo& w) { w.soleProductionInfos[1].SalaryLV = 1000; },
         [](const WorldInfo& w) { EXPECT_EQ(w.soleProductionInfos[1].SalaryLV, 60); }},
        {"SpiralWorker.LV", [](WorldInfo& w) { w.SpiralWorker.LV = 7; },
         [](const WorldInfo& w) { EXPECT_EQ(w.SpiralWorker.LV, 3); }},
        {"RepairWorker.LV", [](WorldInfo& w) { w.RepairWorker.LV = 0; },
         [](const WorldInfo& w) { EXPECT_EQ(w.RepairWorker.LV, 1); }},
        {"RepairWorker.Num", [](WorldInfo& w) { w.RepairWorker.Num = 12; },
         [](const WorldInfo& w) { EXPECT_EQ(w.RepairWorker.Num, 4); }},
        {"SpiralWorker.Num", [](WorldInfo& w) { w.SpiralWorker.Num = -1; },
         [](const WorldInfo& w) { EXPECT_EQ(w.SpiralWorker.Num, 0); }},
        {"taskInfo.currentTasks[1].id",
         [](WorldInfo& w) {
             w.taskInfo.currentTasks = {{0, "1"}, {99, "0"}, {2, "0"}};
         },
         [](const WorldInfo& w) {
             EXPECT_EQ(Tasks(w), (TaskList{{0, "1"}, {2, "0"}}));
         }},
        {"taskInfo.currentTasks[0].progress",
         [](WorldInfo& w) {
             w.taskInfo.currentTasks = {{1, "x"}};
         },
         [](const WorldInfo& w) {
             EXPECT_EQ(Tasks(w), (TaskList{{1, "0"}}));
         }},
        {"taskInfo.currentTasks[0].progress",
         [](WorldInfo& w) {
             w.taskInfo.currentTasks = {{1, "-3"}};
         },
         [](const WorldInfo& w) {
             EXPECT_EQ(Tasks(w), (TaskList{{1, "0"}}));
         }},
        {"taskInfo.currentTasks[0].progress",
         [](WorldInfo& w) {
             w.taskInfo.currentTasks = {{3, "99999999999"}};
         },
         [](const WorldInfo& w) {
             EXPECT_EQ(Tasks(w), (TaskList{{3, "2147483647"}}));
         }},
    };
    for (const RepairCase& c : cases) {
        SCOPED_TRACE(c.field);
        // A played record: the first run's layout, then the damage.
        WorldInfo2 saved = static_cast<WorldInfo2&>(*DataStatic::worldInfos[1]);
        c.damage(saved);
        SaveManager::Save(saved);
        errors_.clear();

        EconomyState economy;
        const IGameRecords::Worlds worlds = economy.LoadWorlds();

        ASSERT_EQ(errors_.size(), 1u) << (errors_.empty() ? "" : errors_.back());
        EXPECT_NE(errors_[0].find(std::string("record WorldInfo2, field '") + c.field + "'"),
                  std::string::npos)
            << errors_[0];
        c.expectRepaired(*worlds.infos[1]);
        c.expectRepaired(SaveManager::Load<WorldInfo2>());
    }
}

TEST_F(RecordRepairTest, ARecordInRangeIsLeftAlone) {
    WorldInfo2 saved = static_cast<WorldInfo2&>(*DataStatic::worldInfos[1]);
    saved.Coin = 0;
    saved.soleProductionInfos[0].Rank = 3;
    saved.soleProductionInfos[0].TimeLV = 15;
    saved.soleProductionInfos[0].SalaryLV = 60;
    saved.SpiralWorker.LV = 3;
    saved.SpiralWorker.Num = 4;
    saved.taskInfo.currentTasks = {{0, "2147483647"}, {3, "0"}};
    SaveManager::Save(saved);
    const std::string stored = store().GetString("WorldInfo2");
    errors_.clear();

    EconomyState().LoadWorlds();

    EXPECT_TRUE(errors_.empty()) << errors_.front();
    EXPECT_EQ(store().GetString("WorldInfo2"), stored) << "nothing to repair, nothing saved";
}

TEST_F(RecordRepairTest, NegativeGemsAreRepaired) {
    PlayerInfo player;
    player.InitDefault();
    player.gem = -40;
    EXPECT_EQ(RecordRepair::Player(player), 1);
    EXPECT_EQ(player.gem, 0);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("record PlayerInfo, field 'gem': -40 is below 0"), std::string::npos)
        << errors_[0];
}

}  // namespace
