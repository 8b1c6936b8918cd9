// Loads a save written by a real headless run (exported with savetool) and checks that the
// current records still read it, so a change to a record cannot silently break players' saves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Framework/Save/SaveCipher.h"
#include "Framework/Save/SaveManager.h"
#include "game/data/Const.h"
#include "game/economy/ShopInfo.h"
#include "game/economy/WorldModel1.h"
#include "game/economy/WorldModel2.h"
#include "tests/game/economy/EconomyFixture.h"

namespace {

using Kestrel::SaveManager;

// The export is "SOLEMILL-SAVE-1:<md5>:<Base64 of a JSON object of key -> enciphered value>".
void ImportExport(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << "cannot read " << file;
    std::string text(std::istreambuf_iterator<char>(in), {});
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    const auto second = text.find(':', text.find(':') + 1);
    ASSERT_NE(second, std::string::npos) << file << " is not a save export";
    const auto entries =
        Kestrel::SaveJson::parse(Kestrel::SaveCipher::Base64Decode(text.substr(second + 1)));
    for (const auto& [key, value] : entries.items()) {
        engine::PreferenceStore::Shared().Set(key, value.get<std::string>());
    }
}

class SampleSaveTest : public economy_test::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // The run stored its records with the game's own key.
        PreferenceStoreHelper::SetSecret(Const::APP_SECRET());
        ImportExport(std::filesystem::path(SOLEMILL_SOURCE_DIR) /
                     "tests/fixtures/saves/world2-headless-run.save");
    }
};

TEST_F(SampleSaveTest, WorldTwoOfAHeadlessRunLoadsIntoTheCurrentRecords) {
    ASSERT_TRUE(SaveManager::IsExist<WorldInfo2>());
    auto info = std::make_shared<WorldInfo2>(SaveManager::Load<WorldInfo2>());
    EXPECT_TRUE(errors_.empty()) << errors_.front();
    // Five minutes of a new game: the floor earned, and the store and the belt hold rubber.
    EXPECT_GT(info->Coin, 100);
    EXPECT_EQ(info->RubberNum, 18);
    EXPECT_EQ(info->RotaryBeltRubberNum, 30);
    EXPECT_EQ(info->SpiralWorker.Num, 3);
    EXPECT_EQ(info->RepairWorker.Num, 2);
    EXPECT_EQ(info->warehouses.size(), 5u);
    EXPECT_EQ(info->taskInfo.currentTasks.size(), 3u);
    EXPECT_FALSE(info->orderInfo.orderItem.has_value());

    WorldModel2 world(info, 2);
    EXPECT_EQ(world.GetAreaModel(1)->Rank(), 1);
    EXPECT_FALSE(world.GetAreaModel(6)->IsUnlock());
    EXPECT_EQ(world.productionAreasModels[0]->IntactNum() +
                  world.productionAreasModels[0]->GetTreeNum(1) +
                  world.productionAreasModels[0]->GrowNum(),
              30);
    EXPECT_TRUE(world.productionAreasModels[0]->IsUnlock());
    EXPECT_TRUE(errors_.empty());
}

TEST_F(SampleSaveTest, WorldOneAndTheShopOfTheRunLoadToo) {
    // World 1 is not played, so only its first-run defaults were stored; its layout is laid
    // out again when the model is built.
    auto world1 = std::make_shared<WorldInfo1>(SaveManager::Load<WorldInfo1>());
    EXPECT_TRUE(world1->soleProductionInfos.empty());
    EXPECT_DOUBLE_EQ(world1->Coin, 100);
    WorldModel1 model(world1, 1);
    EXPECT_EQ(model.Areas.size(), 3u);
    EXPECT_FALSE(SaveManager::Load<ShopInfo>().hasNoAds);
    EXPECT_TRUE(errors_.empty());
}

}  // namespace
