// Shelves and warehouses on the floor: capacity, the slot grid, the slot a box lands in after a
// removal, labels, refilling from the saved counts, and the world's warehouse choices.
#include <gtest/gtest.h>

#include <set>

#include "game/economy/ShelfModel.h"
#include "game/economy/WorldModel.h"
#include "game/floor/BaseWorld.h"
#include "game/floor/CreatObj.h"
#include "game/floor/FloorGoods.h"
#include "game/floor/Shelf.h"
#include "game/floor/Warehouse.h"
#include "tests/game/floor/FloorFixture.h"

namespace {

using floor_test::FloorFixture;

// A slot number and the local position the grid should give for it.
struct SlotCase {
    int index;
    glm::vec3 expected;
};

// A layer holds 2 x 3 = 6 slots. Slot 11 is therefore layer 1 with 5 left over, which is x 1 and z
// 2, giving (1 x 1.5, 1 x 2.0, 2 x 0.5) = (1.5, 2, 1).
TEST(CreatObjGetPos, FillsAlongZThenXThenLayersUp) {
    CreatObj grid;
    grid.XNum = 2;
    grid.ZNum = 3;
    grid.XOffset = 1.5f;
    grid.ZOffset = 0.5f;
    grid.YOffset = 2.0f;
    const SlotCase cases[] = {{0, {0, 0, 0}},       {2, {0, 0, 1.0f}}, {3, {1.5f, 0, 0}},
                              {5, {1.5f, 0, 1.0f}}, {6, {0, 2.0f, 0}}, {11, {1.5f, 2.0f, 1.0f}}};
    // Exact comparison works because the offsets 1.5, 0.5 and 2.0 and their small multiples have
    // exact float values.
    for (const auto& c : cases) EXPECT_EQ(grid.GetPos(c.index), c.expected) << "slot " << c.index;
}

// Works on a whole floor loaded from a saved record, not on holders made by hand, so models,
// labels and the world's choices are the real ones.
class StockTest : public FloorFixture {
protected:
    void SetUp() override {
        // The base fixture has to be set up before Start can load a floor.
        FloorFixture::SetUp();
        Start("floor-print-lines.json");
    }
    Warehouse& store(int i) { return *floor->world().warehouses[static_cast<std::size_t>(i)]; }
    // Goes through Add one good at a time, so the model and the label follow. A full holder
    // refuses goods, so callers keep within its capacity.
    void Put(Capacity& holder, ResourcesType type, int count) {
        for (int i = 0; i < count; ++i) holder.Add(FloorGoods::Make(type));
    }
};

TEST_F(StockTest, AFullShelfIgnoresTheTwentyFirstGoodAndItsModelStaysAtTwenty) {
    Shelf& shelf = *floor->world().GetShelf(1);
    Put(shelf, ResourcesType::Sole, 20);
    EXPECT_TRUE(shelf.IsFull);
    // Made apart from Put to keep hold of the pointer: the shelf refuses this good, so it stays
    // with the test, which has to consume it.
    engine::Transform* extra = FloorGoods::Make(ResourcesType::Sole);
    shelf.Add(extra);
    EXPECT_EQ(shelf.GetAllResourcesNum(), 20);
    EXPECT_EQ(shelf.shelfModel->GetResourcesNum(ResourcesType::Sole), 20);
    EXPECT_NE(extra->sceneObject().parent(), shelf.StartPoint);
    FloorGoods::Consume(extra);
    // Shelf numbers start at 1; 0 and 6 lie outside the range and give null.
    EXPECT_EQ(floor->world().GetShelf(6), nullptr);
    EXPECT_EQ(floor->world().GetShelf(0), nullptr);
}

TEST_F(StockTest, ARemovedBoxLeavesItsNeighboursInPlaceAndTheNextBoxTakesTheCountsSlot) {
    Warehouse& w = store(0);
    EXPECT_EQ(w.Scale->text(), "0/20");
    Put(w, ResourcesType::WhiteBox, 1);
    Put(w, ResourcesType::ColorBox, 1);
    Put(w, ResourcesType::WhiteBox, 1);
    // The pointers are taken before the removal, because indexes into Resources may shift
    // afterwards.
    engine::Transform* colour = &w.Resources[1]->transform();
    engine::Transform* secondWhite = &w.Resources[2]->transform();
    const glm::vec3 colourAt = colour->localPosition;
    // Of the two white boxes the later one goes, so the search for a kind runs from the end of the
    // list.
    engine::Transform* taken = w.Remove(ResourcesType::WhiteBox);
    EXPECT_EQ(taken, secondWhite);
    EXPECT_EQ(colour->localPosition, colourAt);
    EXPECT_EQ(w.shelfModel->GetResourcesNum(ResourcesType::WhiteBox), 1);
    FloorGoods::Consume(taken);
    Put(w, ResourcesType::WhiteBox, 1);
    // The slot of a new box is the count before it (2), the slot the removed box had: the one
    // intended overlap of the layout.
    EXPECT_EQ(w.Resources.back()->transform().localPosition, w.GetObjPos(2));
    EXPECT_EQ(w.Scale->text(), "3/20");
    // Asking for a kind the warehouse doesn't hold gives null and not some other box.
    EXPECT_EQ(w.Remove(ResourcesType::Sole), nullptr);
}

TEST_F(StockTest, AWarehouseRefillsFromItsModelKindByKindInDeclarationOrder) {
    // The floor from SetUp is torn down before the next one is built, so the two don't exist side
    // by side.
    floor.reset();
    nlohmann::json record =
        StandaloneFloor::ReadRecord(floor_test::Fixture("floor-print-lines.json"));
    // Colour is named first here on purpose of the check: white must still fill slots 0 to 2 and
    // colour 3 and 4, so the order can't come from the record.
    record["warehouses"][0]["ResourcesNum"] = {{"ColorBox", 2}, {"WhiteBox", 3}};
    floor = std::make_unique<StandaloneFloor>(record);
    Warehouse& w = store(0);
    ASSERT_EQ(w.GetAllResourcesNum(), 5);
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(w.Resources[static_cast<std::size_t>(slot)]->resourcesType,
                  slot < 3 ? ResourcesType::WhiteBox : ResourcesType::ColorBox);
        EXPECT_EQ(w.Resources[static_cast<std::size_t>(slot)]->transform().localPosition,
                  w.GetObjPos(slot));
    }
    EXPECT_EQ(w.Scale->text(), "5/20");
    // Boxes restored from the record are counted in the ledger as loaded.
    EXPECT_EQ(floor->world().ledger.loaded()[static_cast<int>(ResourcesType::WhiteBox)], 3);
}

// Free slots per warehouse and the full set of answers allowed; the test wants `seen` to equal
// `picks`, not just lie within it.
struct TieCase {
    int free[3];
    std::set<int> picks;  // the warehouses a new box may go to
};

TEST_F(StockTest, NewBoxesGoToTheEmptiestWarehouseFirstOnTiesRandomWhenAllEqual) {
    // A tie between two goes to the lower index, and only a tie of all three is drawn at random.
    // The last row shows that a warehouse is still returned when there is no space anywhere.
    const TieCase cases[] = {
        {{5, 5, 3}, {0}}, {{3, 5, 5}, {1}}, {{4, 4, 4}, {0, 1, 2}}, {{0, 0, 0}, {0, 1, 2}}};
    for (const auto& c : cases) {
        for (int i = 0; i < 3; ++i) {
            store(i).RemoveAll();
            // Free space is set through its complement: {5, 5, 3} means 15, 15 and 17 boxes.
            Put(store(i), ResourcesType::WhiteBox, 20 - c.free[i]);
        }
        std::set<int> seen;
        // Repeated because the choice may be random. With three equally likely answers, the chance
        // that 60 draws miss one is below one in a billion.
        for (int draw = 0; draw < 60; ++draw) {
            Warehouse* picked = floor->world().GetEmptyWarehouse();
            for (int i = 0; i < 3; ++i) {
                if (picked == &store(i)) seen.insert(i);
            }
        }
        EXPECT_EQ(seen, c.picks) << c.free[0] << "/" << c.free[1] << "/" << c.free[2];
        EXPECT_EQ(floor->world().IsAllWarehouseFull(), c.free[0] + c.free[1] + c.free[2] == 0);
    }
}

TEST_F(StockTest, TheForkliftsWarehouseHoldsTheMostOfItsKindOrIsNone) {
    for (int i = 0; i < 3; ++i) store(i).RemoveAll();
    // Asked several times, so that a random pick of an empty warehouse would show.
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(floor->world().GetMaxWarehouse(ResourcesType::ColorBox), nullptr);
    }
    Put(store(1), ResourcesType::ColorBox, 2);
    Put(store(2), ResourcesType::ColorBox, 2);
    Put(store(0), ResourcesType::WhiteBox, 5);
    // Warehouses 1 and 2 tie at two colour boxes and the first wins; the five white boxes in
    // warehouse 0 don't count for this kind.
    EXPECT_EQ(floor->world().GetMaxWarehouse(ResourcesType::ColorBox), &store(1));
    EXPECT_EQ(floor->world().GetMaxWarehouse(ResourcesType::WhiteBox), &store(0));
}

TEST_F(StockTest, BoxesOnTheirWayKeepTheirSlotsSoNoBoxFindsItsWarehouseFull) {
    // 20, 20 and 19 boxes leave a single free slot, in warehouse 2.
    for (int i = 0; i < 3; ++i) Put(store(i), ResourcesType::WhiteBox, i == 2 ? 19 : 20);
    EXPECT_FALSE(floor->world().IsAllWarehouseFull());
    // A promise takes up the last slot before any box exists, so the world already reports itself
    // full.
    floor->world().PromiseBox();
    EXPECT_TRUE(floor->world().IsAllWarehouseFull());
    floor->world().CreatBox(ResourcesType::WhiteBox);
    EXPECT_TRUE(floor->world().IsAllWarehouseFull());
    // The new box has turned the promise into a reservation at one warehouse. Delivery turns that
    // into stock, bringing `reserved` back to 0 with the count at 20.
    EXPECT_EQ(store(2).reserved, 1);
    floor->Run(10);
    EXPECT_EQ(store(2).GetAllResourcesNum(), 20);
    EXPECT_EQ(store(2).reserved, 0);
    EXPECT_EQ(floor->world().boxesDelivered()[static_cast<int>(ResourcesType::WhiteBox)], 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
