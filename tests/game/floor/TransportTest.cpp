// Rubber transport: the truck's loop, its grabber loading from the store and unloading onto the
// belt, and the belt's refill at start.
#include <gtest/gtest.h>

#include <array>

#include "engine/spline/PathFollower.h"
#include "engine/spline/SplinePathComponent.h"
#include "game/floor/RotaryBelt.h"
#include "game/floor/Rubber.h"
#include "game/floor/Truck.h"
#include "tests/game/floor/ChainFixture.h"

namespace chain_test {
namespace {

// Straight segments between the given points. A closed loop is made by repeating the first point
// at the end, as the truck's and the resin path do.
engine::SplinePathComponent* Path(const std::string& name, std::vector<glm::vec3> points) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    auto* p = o->AddComponent<engine::SplinePathComponent>();
    p->SetLocalPoints(points, engine::PathShape::Linear);
    return p;
}

// A trigger box reports what enters it without blocking the way. The name tells the truck which
// stop it has reached, so it must match exactly.
void Volume(const std::string& name, glm::vec3 at, engine::SceneObject* parent = nullptr) {
    engine::SceneObject* o = engine::SceneObject::Create(name, parent);
    o->transform().SetPosition(at);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {1, 2, 1};
}

// Sets out a store, a belt and a truck on a rectangular loop. The store and belt come first,
// because the truck's Init takes both.
class TransportTest : public ChainFixture {
protected:
    // The truck's loop: parked at "StartPoint" (0, 0, 0), loads at "AddPoint" by the store,
    // unloads at "RemovePoint" by the belt's "EnterPoint".
    void Build(int storeCount, int beltCount = 0) {
        Store(storeCount);
        store->transform().SetPosition({10, 0, -3});
        belt = Holder<RotaryBelt>("RotaryBelt", {20, 0, 10});
        // Placed in world coordinates after parenting, 3 units from the truck's "RemovePoint" stop
        // and 1 from the start of the resin path.
        engine::SceneObject::Create("EnterPoint", &belt->sceneObject())
            ->transform()
            .SetPosition({20, 0, 13});
        resin =
            Path("ResinPath", {{20, 0, 14}, {30, 0, 14}, {30, 0, 19}, {20, 0, 19}, {20, 0, 14}});
        belt->Init(world(), resin, beltCount);

        // The loop passes through all three volumes: it starts in "StartPoint", crosses "AddPoint"
        // halfway along the first side and reaches "RemovePoint" at its third corner.
        engine::SplinePathComponent* loop =
            Path("TruckPath", {{0, 0, 0}, {20, 0, 0}, {20, 0, 10}, {0, 0, 10}, {0, 0, 0}});
        Volume("StartPoint", {0, 0, 0});
        Volume("AddPoint", {10, 0, 0});
        Volume("RemovePoint", {20, 0, 10});

        engine::SceneObject* t = engine::SceneObject::Create("Truck");
        // Inactive until the children, grid, follower, collider and loop are in place, so
        // activation finds them all.
        t->SetActive(false);
        engine::SceneObject::Create("StartPoint", t);
        engine::SceneObject::Create("TargetPos", t)->transform().localPosition = {0, 2, 0};
        auto* grid = engine::SceneObject::Create("DebugPoint", t)->AddComponent<CreatObj>();
        grid->XNum = 2;
        grid->ZNum = 3;
        grid->XOffset = grid->ZOffset = 0.5f;
        t->AddComponent<engine::PathFollower>();
        // The truck needs a collider of its own to set off the trigger volumes along the loop.
        t->AddComponent<engine::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
        truck = t->AddComponent<Truck>();
        truck->loop = loop;
        t->SetActive(true);
        // With rubber in the store the truck is at work as soon as this returns; with an empty
        // store it stays parked.
        truck->Init(*store, *belt, 0);
    }

    // Runs until `done` holds, at most `seconds`; false when it never did.
    template <class F>
    static bool RunUntil(F done, float seconds) {
        // The condition is checked before each tick, so one that already holds costs no time, and
        // once more after the last tick.
        for (int i = 0; i < int(seconds * 60); ++i) {
            if (done()) return true;
            engine::Engine::Tick(1.0f / 60);
        }
        return done();
    }

    RotaryBelt* belt = nullptr;
    engine::SplinePathComponent* resin = nullptr;
    Truck* truck = nullptr;
};

TEST_F(TransportTest, TheTruckLoadsTheStoresThreeRubbersLeavesAndFeedsThemToTheBelt) {
    Build(3);
    Watch({Events::OnRubberNumChange});
    EXPECT_TRUE(truck->IsWork);
    // The store is empty as soon as the grabber takes the third rubber, a little before that
    // rubber reaches the truck's load.
    ASSERT_TRUE(RunUntil([&] { return store->IsNull; }, 10));
    EXPECT_EQ(truck->follower->speed, 0.0f);  // still loading the third
    EXPECT_EQ(events_, (std::vector<std::string>{"OnRubberNumChange(-1)", "OnRubberNumChange(-1)",
                                                 "OnRubberNumChange(-1)"}));
    ASSERT_TRUE(RunUntil([&] { return truck->GetAllResourcesNum() == 3; }, 2));
    // A few frames for the truck to pull away after its last rubber lands.
    Run(0.1f);
    EXPECT_EQ(truck->follower->speed, Truck::kDriveSpeed);
    ASSERT_TRUE(RunUntil([&] { return belt->GetAllResourcesNum() == 3; }, 10));
    EXPECT_EQ(world().GetRotaryBeltRubberNum(), 3);
    ASSERT_TRUE(RunUntil([&] { return !truck->IsWork; }, 10));  // parked at "StartPoint"
    EXPECT_LT(glm::length(truck->transform().position()), 1.0f);
    EXPECT_EQ(truck->GetAllResourcesNum(), 0);

    // Adding to the store must start the parked truck directly, as no tick runs before the checks.
    store->Add(OBJPool::inst()->GetResources(ResourcesType::Rubber));  // a new rubber: off again
    EXPECT_TRUE(truck->IsWork);
    EXPECT_EQ(truck->follower->speed, Truck::kDriveSpeed);
}

// Long frames (a slow device at speed 3, or --speed) must not drop a rubber from the grabber:
// every one the store held ends on the belt and none is left hanging under "TargetPos".
TEST_F(TransportTest, EveryRubberReachesTheBeltWhateverTheFrameLength) {
    // From 60 frames a second down to 6, where one frame can span several steps of the grabber's
    // movement.
    for (const float step : {1.0f / 60, 1.0f / 12, 1.0f / 6}) {
        SCOPED_TRACE(step);
        // A fresh world for each step length. Build then sets the belt and truck pointers again,
        // since the old ones point into the world just torn down.
        TearDown();
        SetUp();
        Build(3);
        // Dividing by the step gives each pass about 30 s of game time: some 1800 frames at the
        // shortest step and 180 at the longest.
        for (int i = 0; i < int(30 / step) && belt->GetAllResourcesNum() < 3; ++i) {
            engine::Engine::Tick(step);
        }
        EXPECT_EQ(belt->GetAllResourcesNum(), 3);
        EXPECT_EQ(truck->sceneObject().Find("TargetPos")->childCount(), 0u);
    }
}

TEST_F(TransportTest, AFullBeltHoldsTheTruckAtItsStopWithTheGrabberAtRest) {
    Build(2);
    // Filled after Build, while the truck is still on its way, so it arrives at a belt without
    // room.
    for (int i = 0; i < RotaryBelt::kCapacity; ++i) {
        belt->Add(OBJPool::inst()->GetResources(ResourcesType::Rubber));
    }
    ASSERT_TRUE(belt->IsFull);
    ASSERT_TRUE(RunUntil([&] { return truck->GetAllResourcesNum() == 2; }, 10));
    // Long enough to reach the belt's stop and wait there; both rubbers must still be on board.
    Run(6);
    EXPECT_EQ(truck->GetAllResourcesNum(), 2);
    EXPECT_EQ(truck->follower->speed, 0.0f);
    EXPECT_EQ(truck->TargetTra->transform().localPosition, truck->DefaultTargetPos);

    // One free place lets exactly one rubber through: the truck drops from 2 to 1 and the belt is
    // full again.
    belt->Remove(&belt->Resources.back()->transform());  // a machine took one
    Run(1.5f);
    EXPECT_EQ(truck->GetAllResourcesNum(), 1);
    EXPECT_TRUE(belt->IsFull);
}

TEST_F(TransportTest, AStoredBeltCountPutsThatManyRubbersOnThePathAQuarterSecondApart) {
    Build(0, 5);
    // The first rubber goes on during Init; the other four follow at 0.25 s intervals, the last
    // due at 1.0 s.
    EXPECT_EQ(belt->GetAllResourcesNum(), 1);
    Run(0.26f);
    EXPECT_EQ(belt->GetAllResourcesNum(), 2);
    // The model holds the full 5 while only 2 are on the belt.
    EXPECT_EQ(world().GetRotaryBeltRubberNum(), 5);  // a save now keeps the ones still to come
    Run(1);
    EXPECT_EQ(belt->GetAllResourcesNum(), 5);
    EXPECT_EQ(world().GetRotaryBeltRubberNum(), 5);
    Run(1);
    // Each rubber must be following the belt's own path, not merely be counted in its list.
    for (BaseObj* r : belt->Resources) {
        EXPECT_EQ(r->GetComponent<engine::PathFollower>()->path(), resin);
    }
    EXPECT_FALSE(truck->IsWork);  // nothing in the store
}

TEST_F(TransportTest, TappingTheTruckWhileItDrivesRestartsItOnTheSpot) {
    Build(3);
    Run(0.3f);
    const glm::vec3 at = truck->transform().position();
    // Cleared by hand, so the value found after the tap must have been set by the callback.
    truck->WorkTime = 0;
    truck->ColliderCB();
    EXPECT_EQ(truck->WorkTime, Const::TruckWorkTime);
    EXPECT_TRUE(truck->IsWork);
    EXPECT_EQ(truck->follower->speed, Truck::kDriveSpeed);
    // No tick runs between the two readings, so any difference would mean that the restart itself
    // moved the truck.
    EXPECT_EQ(truck->transform().position(), at);
}

}  // namespace
}  // namespace chain_test
