// Table lookups, and the packaged data file written by datatool read back through the boot path.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "Framework/Protos/DataTables.h"
#include "Framework/Protos/StaticProtoDataManager.h"
#include "engine/io/Paths.h"
#include "game/data/DicStatic.h"
#include "tests/support/TempDir.h"

namespace {

// Covers the static table lookups from two sides. The fixture fills a small DataSources in memory,
// hands it to DicStatic::Init and resets afterwards, because DicStatic keeps its tables in static
// state. The StaticDataFile test does without the fixture: it runs the real loader, polls until it
// is ready, gives the loader to DicStatic::Init and compares the result with the source tables,
// then cleans up by itself.
class DicStaticTest : public testing::Test {
protected:
    void SetUp() override {
        auto root = std::make_shared<DataSources>();
        auto area = [&](int id, int type) {
            AreaData* a = root->add_m_areadata();
            a->set_id(id);
            a->set_type(type);
        };
        // Id 3 comes before id 1, so a lookup by position instead of by id would return the wrong
        // row.
        area(3, 2);
        area(1, 1);
        area(3, 9);  // a second row with id 3: the first wins
        // A kind 1 row sits between the kind 0 rows, so a filter that stopped at the first
        // mismatch would lose levels 1 and 2.
        for (auto [kind, lv] : {std::pair{0, 0}, {1, 0}, {0, 1}, {0, 2}}) {
            WorkerLvData* w = root->add_m_workerlvdata();
            w->set_workertype(kind);
            w->set_lv(lv);
        }
        for (int world : {2, 1, 2}) root->add_m_taskdata()->set_worldid(world);
        root->add_m_orderdata()->set_id(7);
        DicStatic::Init(root);
    }
    void TearDown() override { DicStatic::Reset(); }
};

}  // namespace

TEST_F(DicStaticTest, AreaLookupTakesTheFirstRowWithTheId) {
    ASSERT_NE(DicStatic::GetAreaData(3), nullptr);
    EXPECT_EQ(DicStatic::GetAreaData(3)->type(), 2);
    EXPECT_EQ(DicStatic::GetAreaData(1)->type(), 1);
    EXPECT_EQ(DicStatic::GetAreaData(4), nullptr);
}

TEST_F(DicStaticTest, FilteredLookupsAreNewListsInFileOrder) {
    auto levels = DicStatic::GetWorkerLvData(0);
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[2].lv(), 2);
    // Emptying the returned list must leave the table alone, which the next lookup confirms with
    // three rows again.
    levels.clear();
    EXPECT_EQ(DicStatic::GetWorkerLvData(0).size(), 3u);
    EXPECT_TRUE(DicStatic::GetWorkerLvData(5).empty());
    EXPECT_TRUE(DicStatic::GetWorkerNumData(0).empty());
    EXPECT_EQ(DicStatic::GetTaskData(2).size(), 2u);
    // Equal addresses show that the unfiltered order table is handed out by reference, without a
    // copy.
    EXPECT_EQ(&DicStatic::GetOrderData(), &DicStatic::Sources().m_orderdata());
}

TEST_F(DicStaticTest, BeforeInitTheTablesAreEmpty) {
    // Undoes the Init from SetUp, so the lookups run with no tables set. They must still answer
    // with empty results or null.
    DicStatic::Reset();
    EXPECT_EQ(DicStatic::GetOrderData().size(), 0);
    EXPECT_EQ(DicStatic::GetAreaData(1), nullptr);
    EXPECT_TRUE(DicStatic::GetTaskData(2).empty());
}

TEST(StaticDataFile, PackagedFileMatchesTheSourceTables) {
    // The build's packaged assets hold the file datatool compiled from assets/data.
    engine::Paths::Reset();
    const TempDir emptyData("dic");
    // A fresh temporary folder keeps data files from the user's real folder out of the load.
    engine::Paths::SetPersistentDataDir(emptyData.path());
    Kestrel::StaticProtoDataManager::PROTO_PATH.clear();
    Kestrel::StaticProtoDataManager mgr;
    mgr.Init();
    // Polls because the load need not be finished when Init returns. 400 waits of 5 ms bound it at
    // roughly two seconds, after which the assertion below fails instead of hanging.
    for (int frame = 0; frame < 400 && !mgr.IsInited(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(mgr.IsInited()) << mgr.protoPath();
    DicStatic::Init(mgr);

    const auto source =
        Kestrel::DataTables::Load(std::filesystem::path(SOLEMILL_SOURCE_DIR) / "assets" / "data");
    // Comparing the serialized bytes covers every table at once, so a changed field, a lost row or
    // a different row order all fail.
    EXPECT_EQ(DicStatic::Sources().SerializeAsString(), source.data.SerializeAsString());
    ASSERT_NE(DicStatic::GetAreaData(6), nullptr);
    EXPECT_EQ(DicStatic::GetAreaData(6)->name(), source.data.m_areadata(5).name());
    EXPECT_EQ(DicStatic::GetTaskData(2).size(),
              static_cast<size_t>(
                  std::count_if(source.data.m_taskdata().begin(), source.data.m_taskdata().end(),
                                [](const TaskData& t) { return t.worldid() == 2; })));
    DicStatic::Reset();
    engine::Paths::Reset();
}
