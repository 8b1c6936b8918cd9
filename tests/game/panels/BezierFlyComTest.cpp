// Bezier flights: the wait before leaving, arrival exactly on the target with one callback, and
// what is removed afterwards.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/panels/BezierFlyCom.h"
#include "game/util/RandomUtils.h"

namespace {

// Flies a coin along a bezier path and checks the flight from waiting to clean-up. Each case ticks
// the engine through the delay, then until the callback fires, then a little longer to catch a
// second callback and see what was removed. A separate test checks that a reset puts a configured
// component back to its defaults.
struct FlightCase {
    const char* what;
    bool autoDestroy;
    bool is2D;
};

class BezierFlyComTest : public ::testing::TestWithParam<FlightCase> {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Time::Reset();
        engine::Engine::ResetClock();
        RandomUtils::Seed(11);
    }
};

TEST_P(BezierFlyComTest, WaitsThenLandsOnTheTargetOnce) {
    const FlightCase& c = GetParam();
    engine::SceneObject* coin = engine::SceneObject::Create("Coin");
    auto* fly = coin->AddComponent<BezierFlyCom>();
    fly->autoDestroy = c.autoDestroy;
    int arrivals = 0;
    glm::vec3 arrivedAt(0.0f);
    fly->LocalFlyTo(0.5f, {6, 3, 0}, 1.0f, 0.05f, c.is2D, [&](engine::Transform& t) {
        ++arrivals;
        arrivedAt = t.localPosition;
    });
    // The reference is tested after the flight, when the raw pointer may already dangle in the
    // case that destroys its object.
    engine::Ref<engine::SceneObject> ref(coin);
    for (int i = 0; i < 20; ++i) engine::Engine::Tick(0.02f);  // 0.4 s: still waiting
    EXPECT_EQ(coin->transform().localPosition, glm::vec3(0.0f)) << c.what;
    // The cap of 150 ticks, 3 s of game time, makes a flight that never lands fail the next check
    // instead of looping forever.
    for (int i = 0; i < 150 && arrivals == 0; ++i) engine::Engine::Tick(0.02f);
    EXPECT_EQ(arrivals, 1) << c.what;
    EXPECT_EQ(arrivedAt, glm::vec3(6, 3, 0)) << c.what;
    for (int i = 0; i < 5; ++i) engine::Engine::Tick(0.02f);
    EXPECT_EQ(arrivals, 1) << c.what;
    EXPECT_EQ(bool(ref), !c.autoDestroy) << c.what;
    if (!c.autoDestroy) {
        EXPECT_EQ(coin->GetComponent<BezierFlyCom>(), nullptr) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BezierFlyComTest,
                         ::testing::Values(FlightCase{"3D, destroys its object", true, false},
                                           FlightCase{"2D, keeps its object", false, true}));

TEST(BezierFlyComResetTest, ResetForgetsTheFlight) {
    engine::World::Reset();
    auto* fly = engine::SceneObject::Create("Coin")->AddComponent<BezierFlyCom>();
    fly->WorldFlyTo(0, {1, 1, 1}, 1, 0.1f, false, [](engine::Transform&) {});
    // Moved off its default first, so that the check for true below proves the reset wrote it.
    fly->autoDestroy = false;
    fly->Reset();
    EXPECT_FALSE(fly->bezier);
    EXPECT_FALSE(fly->arriveCallback);
    EXPECT_TRUE(fly->isLocalposition);
    EXPECT_TRUE(fly->autoDestroy);
    EXPECT_EQ(fly->targetPos, glm::vec3(0.0f));
}

}  // namespace
