// The plantation at work: tree states and their looks, tree reservation round the list, tree
// workers walking, working and paid, the rubber store's cap and a plot's unlock.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/floor/TreeWorkerCrew.h"
#include "tests/game/floor/ChainFixture.h"

namespace chain_test {
namespace {

// Builds plots, a rubber store and tree workers piece by piece. The order matters: tree states go
// into the model first, then Plot, Store and StartRoster, and the workers last, because a worker
// asks for a tree as soon as it is initialised.
class PlantationTest : public ChainFixture {
protected:
    // Repair level 2 works twice as fast, for the level-up case.
    void PrepareTables(DataSources& data) override {
        for (auto& row : *data.mutable_m_workerlvdata()) {
            // Only the row matching both type and level changes, so level 1 keeps its job time and
            // the level-up has a visible effect.
            if (row.workertype() == 1 && row.lv() == 2) row.set_worktime(1.5f);
        }
    }

    ProductionAreaModel& PlotModel(int i) { return *world().productionAreasModels.at(i); }
    // Pay is read from the model and not written as a number, so the coin checks follow the salary
    // tables.
    double spiralPay() { return world().SpiralWorker->Salary(); }
    double repairPay() { return world().RepairWorker->Salary(); }

    // With `atOnce` the worker starts out at its tree and already working; without it, it has to
    // walk there first.
    SpiralWorker* Spiral(glm::vec3 at, bool atOnce) {
        auto* w = Worker<SpiralWorker>(at, 40);
        w->Init(*world().SpiralWorker, atOnce, Site());
        return w;
    }
    RepairWorker* Repair(glm::vec3 at, bool atOnce) {
        // The 35 comes back in the level-up test as the numerator of the animator's "WorkSpeed",
        // 35 / 1.5.
        auto* w = Worker<RepairWorker>(at, 35);
        w->Init(*world().RepairWorker, atOnce, Site());
        return w;
    }
    // Takes in the trees of the plots that are unlocked at the time of the call; a later unlock
    // needs another call.
    void StartRoster() { roster.RefreshTrees(plots); }
    // Leaves y out, so a difference in height between a worker and its marker doesn't count.
    static float FlatDistance(glm::vec3 a, glm::vec3 b) {
        return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
    }
};

TEST_F(PlantationTest, RegrowingTreeShowsBothLooksGrowsForTenSecondsAndTellsTheModel) {
    (*PlotModel(0).Info.TreeInfos)[0] = 2;
    // The tree takes its state from the model when the plot is built, so the 2 had to be written
    // before this call.
    TreeObj* tree = Plot(0, 1, 0)->GetTrees()[0];
    engine::SceneObject& o = tree->sceneObject();
    engine::SceneObject* state3 = o.Find("State3");
    state3->transform().localScale = glm::vec3(Const::TreeStartScale);
    Watch({Events::OnTreeStateChange});

    EXPECT_TRUE(state3->activeSelf());
    EXPECT_FALSE(o.Find("State1")->activeSelf());
    EXPECT_TRUE(o.Find("State3/Young")->activeSelf());
    EXPECT_FALSE(o.Find("State3/Grown")->activeSelf());
    // Past the point where the young look gives way to the grown one, yet well short of ten
    // seconds, so the state is still 2 and the scale below 1.
    Run(3.1f);
    EXPECT_FALSE(o.Find("State3/Young")->activeSelf());
    EXPECT_TRUE(o.Find("State3/Grown")->activeSelf());
    EXPECT_EQ(tree->CurrentState, 2);
    EXPECT_LT(state3->transform().localScale.x, 1.0f);
    // 3.1 + 7.0 makes 10.1 s, just over the growing time.
    Run(7.0f);
    EXPECT_EQ(tree->CurrentState, 0);
    EXPECT_EQ(PlotModel(0).GetTreeState(0), 0);
    EXPECT_TRUE(o.Find("State1")->activeSelf());
    EXPECT_FALSE(state3->activeSelf());
    // The scale goes back to its start value once the tree is grown, ready for the next regrowth.
    EXPECT_FLOAT_EQ(state3->transform().localScale.y, Const::TreeStartScale);
    EXPECT_EQ(events_, std::vector<std::string>{"OnTreeStateChange(0)"});
}

TEST_F(PlantationTest, RosterHandsOutFreeTreesRoundTheListAndTakesInANewPlotOnRefresh) {
    (*PlotModel(0).Info.TreeInfos)[2] = 1;
    Plot(0, 4, 0);
    Plot(1, 2, 6);
    StartRoster();
    ASSERT_EQ(roster.TreeObjs.size(), 4u);  // the locked plot's trees are not in play

    std::vector<TreeObj*> trees = plots[0]->GetTrees();
    // The argument is the tree state wanted. A returned tree is reserved through its IsWork flag,
    // so asking again moves on to the next one.
    EXPECT_EQ(roster.GetTree(0), trees[0]);
    EXPECT_EQ(roster.GetTree(0), trees[1]);  // trees[0] is reserved now
    EXPECT_EQ(roster.GetTree(0), trees[3]);  // trees[2] is tapped
    // Trees 0, 1 and 3 are reserved and tree 2 is in state 1, so a full round finds nothing and
    // gives null.
    EXPECT_EQ(roster.GetTree(0), nullptr);
    EXPECT_EQ(roster.GetTree(1), trees[2]);
    // Clearing the flag by hand is all it takes to put the tree back in play.
    trees[0]->IsWork = false;
    EXPECT_EQ(roster.GetTree(0), trees[0]);  // round from where the last search ended

    PlotModel(1).Unlock();
    EXPECT_EQ(roster.GetTree(0), nullptr);  // not before the next refresh
    StartRoster();
    // Trees 0, 1 and 3 of the first plot are still reserved after the refresh, so the first free
    // one is in the new plot.
    EXPECT_EQ(roster.GetTree(0), plots[1]->GetTrees()[0]);
}

TEST_F(PlantationTest, WorkersBuiltWithTheWorldTapAndRepairAndArePaidPerJob) {
    Plot(0, 4, 0);
    Store(0);
    StartRoster();
    const double start = world().Coin();
    // The tapper is made first and takes tree 0. All the trees are in state 0, which leaves the
    // repairer without work.
    SpiralWorker* spiral = Spiral({-3, 0, -10}, true);
    RepairWorker* repair = Repair({-3, 0, 10}, true);
    TreeObj* first = plots[0]->GetTrees()[0];
    EXPECT_TRUE(spiral->IsWork);
    EXPECT_TRUE(spiral->WorkObj->activeSelf());
    EXPECT_FALSE(spiral->PersonObj->activeSelf());
    EXPECT_LT(FlatDistance(spiral->transform().position(), first->SpiralWorkerPos()), 0.01f);
    EXPECT_FALSE(repair->IsWork);  // nothing to repair yet

    // Enough for one tapping job but not for the repairer's walk and job, so only the tapper's pay
    // has been added.
    Run(3.2f);
    EXPECT_EQ(first->CurrentState, 1);
    EXPECT_EQ(store->GetAllResourcesNum(), 1);
    EXPECT_EQ(world().GetRubberNum(), 1);
    EXPECT_DOUBLE_EQ(world().Coin(), start + spiralPay());
    EXPECT_TRUE(repair->IsWork);  // woken by the tapping, walking to the tree

    Run(60);
    EXPECT_GT(spiral->jobsDone(), 4);
    EXPECT_GT(repair->jobsDone(), 2);
    // One rubber for each tapping holds only while the store has room; in a full store a job is
    // still paid but yields none.
    EXPECT_EQ(store->GetAllResourcesNum(), spiral->jobsDone());
    EXPECT_DOUBLE_EQ(world().Coin(),
                     start + spiral->jobsDone() * spiralPay() + repair->jobsDone() * repairPay());
    // The tree on the floor and its entry in the model must agree after many changes of state.
    for (TreeObj* t : plots[0]->GetTrees()) {
        EXPECT_EQ(t->CurrentState, PlotModel(0).GetTreeState(t->Index)) << "tree " << t->Index;
    }
}

TEST_F(PlantationTest,
       TheEighteenthRubberFillsTheStoreTheNextTappingMakesNoneAndTheTruckWakesTappers) {
    Plot(0, 6, 0);
    // One short of the cap, so of two tappers finishing together only one can still add a rubber.
    Store(17);
    StartRoster();
    const double start = world().Coin();
    SpiralWorker* a = Spiral({-3, 0, -10}, true);
    SpiralWorker* b = Spiral({-3, 0, -8}, true);
    ASSERT_TRUE(a->IsWork && b->IsWork);
    Run(3.2f);
    EXPECT_EQ(store->GetAllResourcesNum(), Const::MaxRubberNum);
    EXPECT_TRUE(store->IsFull);
    // The jobs that ran on (the workers finished a frame before their trees) make no rubber.
    Run(10);
    EXPECT_EQ(store->GetAllResourcesNum(), Const::MaxRubberNum);
    EXPECT_EQ(world().GetRubberNum(), Const::MaxRubberNum);
    // With the store full, a worker that ends its job doesn't take another tree.
    EXPECT_FALSE(a->IsWork || b->IsWork);
    // Pay follows jobs done and not rubber made, so the tapping that yielded none counts too.
    EXPECT_DOUBLE_EQ(world().Coin(), start + (a->jobsDone() + b->jobsDone()) * spiralPay());
    EXPECT_EQ(plots[0]->GetTrees()[0]->CurrentState, 1);
    Run(5);
    EXPECT_FALSE(a->IsWork || b->IsWork);

    // Taking one rubber out makes room, and that alone must wake a tapper: no tick runs before the
    // check.
    OBJPool::inst()->RemoveResources(store->Remove(ResourcesType::Rubber));
    EXPECT_TRUE(a->IsWork || b->IsWork);
}

TEST_F(PlantationTest, AWorkerHiredLaterWalksToItsTreeBeforeWorking) {
    Plot(0, 2, 0);
    Store(0);
    StartRoster();
    SpiralWorker* w = Spiral({-8, 0, 5}, false);
    TreeObj* tree = plots[0]->GetTrees()[0];
    EXPECT_TRUE(w->IsWork);
    // The tree is reserved from the moment it is picked, so no other worker is given it during the
    // walk.
    EXPECT_TRUE(tree->IsWork);
    EXPECT_FALSE(w->WorkObj->activeSelf());
    EXPECT_FALSE(tree->IsChanging());
    Run(0.5f);
    EXPECT_FALSE(w->WorkObj->activeSelf());
    // Steps one frame at a time for up to ten seconds and stops at the frame where work begins, so
    // the position below is the one at which the worker arrived.
    for (int i = 0; i < 600 && !w->WorkObj->activeSelf(); ++i) Run(1.0f / 60);
    EXPECT_TRUE(w->WorkObj->activeSelf());
    EXPECT_TRUE(tree->IsChanging());
    EXPECT_LT(FlatDistance(w->transform().position(), tree->SpiralWorkerPos()), 0.01f);
}

TEST_F(PlantationTest, ARepairLevelUpSpeedsTheRunningClipWhileTheTreeKeepsItsTimer) {
    (*PlotModel(0).Info.TreeInfos)[0] = 1;
    Plot(0, 1, 0);
    Store(0);
    StartRoster();
    // Coins in plenty, so the level-up isn't turned down for lack of money.
    world().SetCoin(1e6);
    RepairWorker* w = Repair({-3, 0, -10}, true);
    TreeObj* tree = plots[0]->GetTrees()[0];
    ASSERT_TRUE(w->IsWork);
    Run(1);
    world().RepairWorker->AddSalaryLV();  // 3 s jobs become 1.5 s jobs
    EXPECT_FLOAT_EQ(w->workAnimator->GetFloat("WorkSpeed"), 35 / 1.5f);
    // One second of the 3 s job is done; the other two pass at double speed in one more, so the
    // worker finishes at 2.0 s and this run ends at 2.1 s.
    Run(1.1f);
    EXPECT_EQ(w->jobsDone(), 1);
    // The tree's own timer still runs for the original 3 s, so it changes only during the next
    // run, which ends at 3.1 s.
    EXPECT_EQ(tree->CurrentState, 1);
    Run(1);
    EXPECT_EQ(tree->CurrentState, 2);
}

TEST_F(PlantationTest, TheCrewHiresTheModelsHeadCountsOnTheSpotAndAWorkerBoughtLaterWalks) {
    Plot(0, 8, 0);
    Store(0);
    StartRoster();
    engine::SceneObject* root = engine::SceneObject::Create("TreeWorker");
    // Four slots for each kind, more than the starting head counts of 3 and 2, so there is a spare
    // one to hire into.
    for (const char* group : {"SpiralWorkers", "RepairWorkers"}) {
        engine::SceneObject* g = engine::SceneObject::Create(group, root);
        for (int i = 0; i < 4; ++i) {
            engine::SceneObject* slot =
                group[0] == 'S' ? &Worker<SpiralWorker>({-6, 0, -8.0f + 2 * i}, 40)->sceneObject()
                                : &Worker<RepairWorker>({-6, 0, 4.0f + 2 * i}, 35)->sceneObject();
            // Slots join their group in creation order, which makes child 3 the fourth worker
            // looked at below.
            slot->SetParent(g);
        }
    }
    TreeWorkerCrew crew;
    crew.InitWorker(*root, world(), Site());
    EvtDispatcher::AddListener(Events::OnWorkerAdd,
                               [&crew](const EvtArgs& args) { crew.OnWorkerAdd(args); });
    ASSERT_EQ(crew.spiralWorkers.size(), 3u);  // the new-game head counts
    ASSERT_EQ(crew.repairWorkers.size(), 2u);
    for (SpiralWorker* w : crew.spiralWorkers) EXPECT_TRUE(w->WorkObj->activeSelf());
    EXPECT_FALSE(root->Find("SpiralWorkers")->GetChild(3)->activeSelf());

    // An unknown kind must be ignored, so the total stays at 3 + 2 = 5.
    EvtDispatcher::Trigger(Events::OnWorkerAdd, {3, 0});  // no such worker kind
    EXPECT_EQ(crew.spiralWorkers.size() + crew.repairWorkers.size(), 5u);

    world().SetCoin(1e6);
    // Buying a worker raises OnWorkerAdd, which reaches the crew through the listener above; the
    // hire is complete when this call returns.
    world().SpiralWorker->AddNumberLV();
    ASSERT_EQ(crew.spiralWorkers.size(), 4u);
    SpiralWorker* hired = crew.spiralWorkers.back();
    EXPECT_TRUE(root->Find("SpiralWorkers")->GetChild(3)->activeSelf());
    EXPECT_TRUE(hired->IsWork);
    EXPECT_FALSE(hired->WorkObj->activeSelf());  // walking to its tree first
    const glm::vec3 from = hired->transform().position();
    Run(0.5f);
    EXPECT_GT(FlatDistance(hired->transform().position(), from), 0.5f);
}

TEST_F(PlantationTest, UnlockingAPlotShowsItAtOnceAndGrowsItIn) {
    ProductionArea* plot = Plot(1, 2, 6);
    engine::SceneObject* open = plot->sceneObject().Find("Unlock");
    EXPECT_FALSE(open->activeSelf());
    EXPECT_TRUE(plot->sceneObject().Find("Lock")->activeSelf());
    // Both plots hear the event, so each has to check that it is the one meant.
    PlotModel(0).Unlock();  // another plot's event changes nothing
    EXPECT_FALSE(open->activeSelf());

    PlotModel(1).Unlock();
    EXPECT_TRUE(open->activeSelf());
    EXPECT_FALSE(plot->sceneObject().Find("Lock")->activeSelf());
    // The plot is switched on at once but still small: under half its height at 0.47 s and at full
    // height by 1.07 s.
    Run(0.47f);
    EXPECT_LT(open->transform().localScale.y, 0.5f);
    Run(0.6f);
    EXPECT_FLOAT_EQ(open->transform().localScale.y, 1.0f);
}

}  // namespace
}  // namespace chain_test
