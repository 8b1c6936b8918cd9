// A line that stands still is marked on the floor: the fresh save's full sole shelf names the
// unlock that frees it until Print Area A is unlocked, and full warehouses mark themselves and
// the shelves of the machines that wait behind them.
#include <gtest/gtest.h>

#include "game/economy/BaseAreaModel.h"
#include "game/economy/WorldModel.h"
#include "game/floor/BaseArea.h"
#include "game/floor/BaseWorld.h"
#include "game/floor/StallHint.h"
#include "game/floor/StallMarks.h"
#include "tests/game/floor/FloorFixture.h"

namespace {

using floor_test::FloorFixture;
using Kind = StallHint::Kind;

const StallMarks& Marks(StandaloneFloor& run) {
    const auto* marks = run.world().GetComponent<StallMarks>();
    EXPECT_NE(marks, nullptr);
    return *marks;
}

TEST_F(FloorFixture, TheFreshSavesFullSoleShelfPointsAtPrintAreaAUntilItIsUnlocked) {
    StandaloneFloor& run = StartFresh();
    BaseArea& soleMachine = *run.world().Areas.front();
    run.Run(60);
    EXPECT_EQ(StallHint::Of(run.world(), soleMachine).kind, Kind::None);
    EXPECT_EQ(Marks(run).ShelfMark(0), "");
    // Twenty soles fill the shelf; nothing takes them while Print Area A is locked.
    for (int s = 0; s < 300 && !StallHint::IsStalled(soleMachine); ++s) run.Run(1);
    const StallHint hint = StallHint::Of(run.world(), soleMachine);
    EXPECT_EQ(hint.kind, Kind::UnlockArea);
    EXPECT_EQ(hint.unlock, run.model().printAreaModels.front().get());
    run.Run(0.1);
    // "Full!" and, below it, the unlock.
    EXPECT_NE(Marks(run).ShelfMark(0).find('\n'), std::string::npos) << Marks(run).ShelfMark(0);
    for (std::size_t i = 1; i < run.world().shelfs.size(); ++i)
        EXPECT_EQ(Marks(run).ShelfMark(i), "");
    for (std::size_t i = 0; i < run.world().warehouses.size(); ++i) {
        EXPECT_EQ(Marks(run).WarehouseMark(i), "");
    }

    ASSERT_TRUE(run.model().printAreaModels.front()->PurchaseUnlock(PurchaseStep::Buy).done);
    run.Run(30);
    EXPECT_EQ(StallHint::Of(run.world(), soleMachine).kind, Kind::None);
    EXPECT_EQ(Marks(run).ShelfMark(0), "");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FloorFixture, FullWarehousesMarkThemselvesAndTheShelvesThatWaitBehindThem) {
    nlohmann::json record = StandaloneFloor::ReadRecord(floor_test::Fixture("floor-full.json"));
    for (int i = 0; i < 3; ++i)
        record["warehouses"][i]["ResourcesNum"] = {{"WhiteBox", 10}, {"ColorBox", 10}};
    const char* kinds[] = {"Sole", "Shoes", "Shoes", "DyedShoes", "DyedShoes"};
    for (int i = 0; i < 5; ++i) record["shelfInfos"][i]["ResourcesNum"] = {{kinds[i], 20}};
    floor = std::make_unique<StandaloneFloor>(record);
    StandaloneFloor& run = *floor;
    run.Run(20);
    for (const BaseArea* area : run.world().Areas) {
        // The print areas and dyeing machines have finished a cycle and wait behind their full
        // shelves; a sole machine waits only once it has finished one too.
        if (area->baseAreaModel->AreaType() == 1 && !StallHint::IsStalled(*area)) continue;
        EXPECT_EQ(StallHint::Of(run.world(), *area).kind, Kind::WarehousesFull) << area->ID();
    }
    for (std::size_t i = 0; i < run.world().warehouses.size(); ++i) {
        EXPECT_NE(Marks(run).WarehouseMark(i), "") << i;
    }
    // The shelves say "Full!" only: the order button says what frees them.
    for (std::size_t i = 1; i < run.world().shelfs.size(); ++i) {
        EXPECT_NE(Marks(run).ShelfMark(i), "") << i;
        EXPECT_EQ(Marks(run).ShelfMark(i).find('\n'), std::string::npos) << i;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
