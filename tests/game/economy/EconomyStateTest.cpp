// Tests of the economy in the state root: first-run records, the current world, the autosave of
// that world and the task chain built over its record.
#include <gtest/gtest.h>

#include "Framework/Save/SaveManager.h"
#include "engine/core/Time.h"
#include "game/economy/EconomyState.h"
#include "game/economy/ShopModel.h"
#include "game/tasks/TaskModel.h"
#include "tests/game/economy/EconomyFixture.h"

namespace {

using Kestrel::SaveManager;

// Drives the static economy state through first run, autosave and task setup, then reads the
// stored records back to see what was written. The state outlives a test, so SetUp resets it and
// installs a fresh EconomyState once the fixture is ready, and TearDown uninstalls it before the
// fixture goes. Tests call Init first, because the world models, the shop and the records come
// from it.
class EconomyStateTest : public economy_test::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        DataStatic::Reset();
        DataStatic::Install(std::make_shared<EconomyState>());
    }
    void TearDown() override {
        // The task model refers to the task record inside the current world, so it is released
        // before the state is uninstalled.
        DataStatic::player.taskModel.reset();
        DataStatic::Install(nullptr);
        EconomyFixture::TearDown();
    }
};

TEST_F(EconomyStateTest, FirstRunStoresBothWorldsAndPlaysWorldTwo) {
    DataStatic::Init();
    EXPECT_TRUE(SaveManager::IsExist<WorldInfo1>());
    EXPECT_TRUE(SaveManager::IsExist<WorldInfo2>());
    EXPECT_TRUE(SaveManager::IsExist<ShopInfo>());
    ASSERT_EQ(DataStatic::worldModels.size(), 2u);
    EXPECT_EQ(DataStatic::CurrentWorld().WorldID, 2);
    // World ids start at 1 and the lists at 0, so index 1 is world 2. The model must work on the
    // listed record itself, not on a copy.
    EXPECT_EQ(DataStatic::worldInfos[1].get(), &DataStatic::CurrentWorld().Info);
    EXPECT_FALSE(DataStatic::shop->HasNoad());
    // The stored first-run record is the bare default; the layout reaches storage with the
    // first autosave.
    EXPECT_TRUE(SaveManager::Load<WorldInfo2>().soleProductionInfos.empty());
}

TEST_F(EconomyStateTest, AutosaveStoresOnlyTheCurrentWorld) {
    DataStatic::Init();
    DataStatic::CurrentWorld().SetCoin(400);
    DataStatic::worldModels[0]->SetCoin(7);
    ASSERT_TRUE(DataStatic::CheckAutoSave(2.5));
    const WorldInfo2 stored = SaveManager::Load<WorldInfo2>();
    // SetCoin takes a change, not a new balance: the starting 100 plus 400 gives 500. World 1 also
    // changed in memory, yet its stored balance stays at 100.
    EXPECT_DOUBLE_EQ(stored.Coin, 500);
    EXPECT_EQ(stored.dyeingMachineInfos.size(), 2u);
    EXPECT_DOUBLE_EQ(SaveManager::Load<WorldInfo1>().Coin, 100);

    // Dropping the state in memory forces the second Init to read the stored record instead of
    // starting at 100 again.
    DataStatic::Reset();
    DataStatic::Init();
    EXPECT_DOUBLE_EQ(DataStatic::CurrentWorld().Coin(), 500);
}

TEST_F(EconomyStateTest, TaskModelIsBuiltOverTheCurrentWorldsRecord) {
    DataStatic::Init();
    DataStatic::InitTaskModel();
    ASSERT_TRUE(DataStatic::GetTaskModel());
    EXPECT_EQ(&DataStatic::GetTaskModel()->info, &DataStatic::CurrentWorld().GetTaskInfo());
    // A repeated call must leave the model on the same record.
    DataStatic::InitTaskModel();
    EXPECT_EQ(&DataStatic::GetTaskModel()->info, &DataStatic::CurrentWorld().GetTaskInfo());
}

TEST_F(EconomyStateTest, ShopFlagIsSavedAtOnce) {
    DataStatic::Init();
    DataStatic::shop->SetNoad(true);
    EXPECT_TRUE(SaveManager::Load<ShopInfo>().hasNoAds);
}

}  // namespace
