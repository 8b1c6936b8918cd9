// Machine areas at work: the full output shelf that halts the clip, the time-level upgrade that
// changes the speed at once, the rank animations, the unlock marker, the closed trigger, and the
// dyeing machine taking over from the white-box line once unlocked.
#include <gtest/gtest.h>

#include "Framework/Events/EvtDispatcher.h"
#include "engine/core/Time.h"
#include "game/economy/BaseAreaModel.h"
#include "game/economy/WorldModel.h"
#include "game/floor/BaseWorld.h"
#include "game/floor/DyeingMachine.h"
#include "game/floor/FloorGoods.h"
#include "game/floor/FloorReport.h"
#include "game/floor/PrintArea.h"
#include "game/floor/Shelf.h"
#include "game/floor/SoleProduction.h"
#include "game/panels/VFX.h"
#include "tests/game/floor/FloorFixture.h"

namespace {

using floor_test::FloorFixture;

// The helpers reach into the fixture's `floor`, so a test has to start one before it calls them.
class MachineAreaTest : public FloorFixture {
protected:
    SoleProduction& sole() { return *floor->world().soleProductions[0]; }
    DyeingMachine& dye(int i) {
        return *floor->world().dyeingMachines[static_cast<std::size_t>(i)];
    }
    // Stops the carry workers, so only the machines move goods.
    void StopCarriers() { floor->world().sceneObject().Find("CarryWorkers")->SetActive(false); }
    float WorkSpeed(BaseArea& area) { return area.animator->GetFloat("WorkSpeed"); }
    // An accepted rubber is left with the machine. A refused one is consumed here, so a failed
    // offer leaves no stray good on the floor.
    bool Offer(SoleProduction& machine) {
        engine::Transform* rubber = FloorGoods::Make(ResourcesType::Rubber);
        if (machine.OfferRubber(rubber)) return true;
        FloorGoods::Consume(rubber);
        return false;
    }
};

// The clip can only pass its midpoint once the finished sole has room on the shelf. The test fills
// the shelf, lets the machine run into the halt, then frees one place and follows the cycle to its
// end.
TEST_F(MachineAreaTest, AFullShelfHaltsTheClipUnpaidUntilOneSoleIsTakenThenItResumesAtSpeedOne) {
    Start("floor-print-lines.json");
    StopCarriers();
    Shelf& shelf = *sole().shelf;
    for (int i = 0; i < 20; ++i) shelf.Add(FloorGoods::Make(ResourcesType::Sole));
    // The tree workers go on earning; only the machine's pay is looked at here.
    const auto machineCoins = [this] {
        // Subtracting what the tree workers were paid leaves the starting coins plus any machine
        // pay, so only the difference between two calls means anything.
        double trees = 0;
        for (const TreeWorker* w : floor->world().chain.crew.spiralWorkers) trees += w->coinsPaid();
        for (const TreeWorker* w : floor->world().chain.crew.repairWorkers) trees += w->coinsPaid();
        return floor->model().Coin() - trees;
    };
    const double coins = machineCoins();
    ASSERT_TRUE(Offer(sole()));
    const float cycle = sole().baseAreaModel->Time();
    // The start delay plus half the cycle brings the clip to the point where it hands over its
    // sole; the extra 0.2 s carries it past that moment.
    floor->Run(SoleProduction::kStartDelay + cycle / 2 + 0.2);
    EXPECT_TRUE(sole().IsWaiting());
    EXPECT_EQ(WorkSpeed(sole()), 0.0f);
    floor->Run(30);
    EXPECT_TRUE(sole().IsWaiting());
    // Neither the count nor the pay moves during the halt, because both come with the end of the
    // cycle and not with the making of the sole.
    EXPECT_EQ(sole().cycles, 0);
    EXPECT_DOUBLE_EQ(machineCoins(), coins);

    FloorGoods::Consume(shelf.Remove(ResourcesType::Sole));
    // A single step is enough for the waiting machine to notice the gap and fill it, taking the
    // shelf from 19 back to 20.
    floor->Step();
    EXPECT_FALSE(sole().IsWaiting());
    EXPECT_EQ(shelf.GetAllResourcesNum(), 20);
    EXPECT_EQ(WorkSpeed(sole()), 1.0f);
    // The rest of the clip (half of its 20 reference seconds) plays at speed 1.
    floor->Run(9.5);
    // Ten seconds of clip remain after the halt: 9.5 s must leave the cycle open, and one more
    // second takes it past the end.
    EXPECT_EQ(sole().cycles, 0);
    floor->Run(1.0);
    EXPECT_EQ(sole().cycles, 1);
    EXPECT_DOUBLE_EQ(machineCoins(), coins + sole().baseAreaModel->Salary());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MachineAreaTest, ATimeLevelBoughtMidCycleChangesTheSpeedAtOnceAndShowsTheEffect) {
    Start("floor-print-lines.json");
    StopCarriers();
    floor->model().SetCoin(1e6);
    ASSERT_TRUE(Offer(sole()));
    floor->Run(1.0);
    BaseAreaModel& model = *sole().baseAreaModel;
    // The speed is the clip's reference length divided by the cycle time, so a 20 s clip would
    // play at speed 2 for a 10 s cycle.
    EXPECT_FLOAT_EQ(WorkSpeed(sole()), sole().DefaultAnimationTime() / model.Time());
    const float before = model.Time();
    model.AddTimeLV();
    // Without a shorter time the next check would pass even if the speed had never been updated.
    ASSERT_LT(model.Time(), before);
    // No step is run after the purchase, so the new speed has to be set within AddTimeLV itself,
    // not on a later frame.
    EXPECT_FLOAT_EQ(WorkSpeed(sole()), sole().DefaultAnimationTime() / model.Time());
    EXPECT_EQ(VFX::pool->CountSpawned("machine01LvUp"), 1);
    floor->Run(2.0);
    EXPECT_EQ(VFX::pool->CountSpawned("machine01LvUp"), 0);
}

TEST_F(MachineAreaTest, UnlockGrowsTheMachineInAndALaterRankShrinksItFirst) {
    Start("floor-print-lines.json");
    int unlocks = 0;
    EvtDispatcher::AddListener(Events::OnAreaUnlock, [&unlocks](const EvtArgs&) { ++unlocks; });
    DyeingMachine& machine = dye(0);
    EXPECT_FALSE(machine.UnlockObj->activeSelf());
    // The first Advance takes the area from locked to unlocked and raises the event; the second
    // one further down only raises the rank, so the count stays at 1.
    machine.baseAreaModel->Advance();
    EXPECT_EQ(unlocks, 1);
    EXPECT_TRUE(machine.UnlockObj->activeSelf());
    EXPECT_FALSE(machine.LockObj->activeSelf());
    engine::Transform& model = machine.Models->GetChild(0)->transform();
    // The model is already flat before any step runs, so the machine never appears at full height
    // ahead of its grow-in.
    EXPECT_EQ(model.localScale, glm::vec3(1, 0, 1));
    floor->Run(0.25);
    EXPECT_GT(model.localScale.y, 0.0f);
    floor->Run(0.3);
    EXPECT_FLOAT_EQ(model.localScale.y, 1.0f);

    machine.baseAreaModel->Advance();
    EXPECT_EQ(unlocks, 1);
    // At 0.44 s the model is near half height and the shrink is about to end. The next 0.03 s
    // crosses the 0.45 s mark, where the height drops to zero and grows again.
    floor->Run(0.44);  // shrinking, not yet regrown
    EXPECT_GT(model.localScale.y, 0.4f);
    EXPECT_LT(model.localScale.y, 0.6f);
    floor->Run(0.03);  // the grow-in started 0.45 s after the shrink, from nothing
    const float regrowing = model.localScale.y;
    EXPECT_LT(regrowing, 0.3f);
    floor->Run(0.05);
    // Gaining over 0.2 in 0.05 s shows that the low height just read belonged to the grow-in and
    // not to a shrink still going on.
    EXPECT_GT(model.localScale.y, regrowing + 0.2f);
    floor->Run(0.5);
    EXPECT_FLOAT_EQ(model.localScale.y, 1.0f);
}

TEST_F(MachineAreaTest, TheUnlockMarkerNeedsTheGroupPredecessorUnlockedAndTheCoins) {
    // The record is edited before the floor is built from it, so the area is locked from the
    // start.
    nlohmann::json record =
        StandaloneFloor::ReadRecord(floor_test::Fixture("floor-print-lines.json"));
    record["printAreaInfos"][1]["Rank"] = 0;  // print area 4 locked: dyeing 6 has to wait
    floor = std::make_unique<StandaloneFloor>(record);
    auto marker = [this](int i) { return dye(i).UnLockMarkObj->activeSelf(); };
    EXPECT_FALSE(marker(0));
    EXPECT_FALSE(marker(1));
    floor->model().SetCoin(1e13);
    // Both machines now have the coins, but only the first has its predecessor unlocked. This
    // separates the two conditions.
    EXPECT_TRUE(marker(0));
    EXPECT_FALSE(marker(1));
    floor->model().SetCoin(-1e14);
    // The marker also goes away when the coins do, again without a step in between.
    EXPECT_FALSE(marker(0));
}

TEST_F(MachineAreaTest, TheSoleMachineRefusesASecondRubberWhileItWorks) {
    Start("floor-print-lines.json");
    StopCarriers();
    ASSERT_TRUE(Offer(sole()));
    // This refusal falls within the start delay, before the clip runs; the one after the next
    // second checks the machine later in the same cycle.
    EXPECT_FALSE(Offer(sole()));
    floor->Run(1.0);
    EXPECT_FALSE(Offer(sole()));
    const float cycle = sole().baseAreaModel->Time();
    // The trigger opens again only some time after the cycle ends, so the wait adds the reopen
    // delay to the start delay and the cycle.
    floor->Run(SoleProduction::kStartDelay + cycle + SoleProduction::kReopenDelay);
    EXPECT_EQ(sole().cycles, 1);
    EXPECT_TRUE(Offer(sole()));
    // A locked machine's trigger is closed too.
    EXPECT_FALSE(floor->world().soleProductions[1]->CanTakeRubber() &&
                 !floor->world().soleProductions[1]->IsUnlock());
}

TEST_F(MachineAreaTest, UnlockingADyeingMachineTurnsItsLinesNextShoesIntoColourBoxes) {
    Start("floor-print-lines.json");
    floor->SetRubberFeed(StandaloneFloor::RubberFeed::EveryFreeMachine);
    floor->Run(60);
    // This snapshot is the baseline: white boxes only, while both dyeing machines are locked.
    nlohmann::json before = FloorReport::ToJson(floor->world());
    EXPECT_GT(before["boxes"]["WhiteBox"].get<long>(), 0);
    EXPECT_EQ(before["boxes"]["ColorBox"].get<long>(), 0);
    dye(0).baseAreaModel->Advance();
    // The run is long because shoes have to pass through the dyeing machine and be boxed before a
    // colour box is counted.
    floor->Run(150);
    nlohmann::json after = FloorReport::ToJson(floor->world());
    EXPECT_GT(after["areas"]["5"]["cycles"].get<long>(), 0);
    EXPECT_GT(after["boxes"]["ColorBox"].get<long>(), 0);
    // White boxes must go on rising too, since unlocking one dyeing machine does not turn the
    // whole floor over to colour.
    EXPECT_GT(after["boxes"]["WhiteBox"].get<long>(), before["boxes"]["WhiteBox"].get<long>());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
