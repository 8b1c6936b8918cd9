// Routines: game-time and real-time waits, fixed-step waits, nesting and stopping with the host.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Runs coroutines on a host component and steps the engine by hand, so each wait can be checked
// against an exact number of frames. A routine runs inside StartRoutine up to its first wait, and
// later ticks resume it. The routines report through references to the test's locals, which must
// outlive them.
class Host : public Component {};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        host = SceneObject::Create("Host")->AddComponent<Host>();
    }
    void TearDown() override { World::Reset(); }
    // Passes dt as the real frame time; game time is that multiplied by the time scale.
    void Run(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) Engine::Tick(dt);
    }
    Host* host = nullptr;
};

// The wait time is copied into the coroutine, but flag stays a reference and is written only when
// the wait ends.
Routine WaitThenSet(float s, bool& flag) {
    co_await WaitForSeconds{s};
    flag = true;
}

Routine WaitRealThenSet(float s, bool& flag) {
    co_await WaitForSecondsRealtime{s};
    flag = true;
}

TEST_F(RoutineTest, GameTimeWaitFreezesAtScaleZeroWhileRealTimeGoesOn) {
    bool game = false, real = false;
    host->StartRoutine(WaitThenSet(1.0f, game));
    host->StartRoutine(WaitRealThenSet(1.0f, real));
    Time::SetTimeScale(0);
    // 20 frames of 0.1 s are 2 s of real time, well past the 1 s wait, while game time stands
    // still.
    Run(20);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    Time::SetTimeScale(1);
    // 11 frames instead of 10 leave room for rounding in the sum of 0.1 s steps.
    Run(11);
    EXPECT_TRUE(game);
}

// Never returns by itself; it ends when its host or the world goes.
Routine CountFixed(int& steps) {
    for (;;) {
        co_await NextFixedStep{};
        ++steps;
    }
}

TEST_F(RoutineTest, FixedStepsFollowGameTime) {
    int steps = 0;
    host->StartRoutine(CountFixed(steps));
    Run(60, 1.0f / 60.0f);  // one second of game time
    // 50 steps in one second means a fixed step of 0.02 s; at scale 3 the same 60 frames cover 3
    // s, hence 150.
    EXPECT_EQ(steps, 50);
    steps = 0;
    Time::SetTimeScale(3);
    Run(60, 1.0f / 60.0f);
    EXPECT_EQ(steps, 150);
}

Routine Child(std::vector<int>& log) {
    log.push_back(1);
    co_await NextFrame{};
    log.push_back(2);
}

Routine Parent(std::vector<int>& log) {
    log.push_back(0);
    co_await Child(log);
    log.push_back(3);
}

TEST_F(RoutineTest, AwaitedChildRunsAtOnceAndResumesItsCaller) {
    std::vector<int> log;
    host->StartRoutine(Parent(log));
    EXPECT_EQ(log, (std::vector<int>{0, 1}));
    Run(1);
    // One frame is enough for both: the child ends and its caller goes on in the same tick.
    EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(RoutineTest, StopsWhenTheHostIsDestroyedOrDeactivated) {
    bool a = false, b = false;
    host->StartRoutine(WaitThenSet(0.5f, a));
    Destroy(&host->sceneObject());
    Host* other = SceneObject::Create("Other")->AddComponent<Host>();
    other->StartRoutine(WaitThenSet(0.5f, b));
    // Switching off ends the routine for good; switching on again does not resume it.
    other->sceneObject().SetActive(false);
    other->sceneObject().SetActive(true);
    // 10 frames make 1 s, twice the wait, so a surviving routine would have set its flag.
    Run(10);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(World::Get().routines().Count(), 0u);
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrame) {
    int polls = 0;
    bool done = false;
    // The lambda captures nothing and takes its references as parameters, which are kept in the
    // coroutine, so the routine does not depend on the lambda object.
    auto r = [](int& count, bool& finished) -> Routine {
        co_await WaitUntil{[&count] { return ++count == 3; }};
        finished = true;
    };
    host->StartRoutine(r(polls, done));
    // Two frames give two polls. A poll inside StartRoutine would already bring the count to 3
    // here.
    Run(2);
    EXPECT_FALSE(done);
    Run(1);
    EXPECT_TRUE(done);
}

}  // namespace
