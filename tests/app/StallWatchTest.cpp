// A headless run whose game time stands still is ended with a failure naming the time scale.
#include <gtest/gtest.h>

#include "app/StallWatch.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"

namespace {

// Feeds the watch one frame after another, first with game time running and then at time scale 0,
// and looks for the failure it leaves in the application's shared state, which is why that state
// is reset at both ends.
TEST(StallWatchTest, FailsOnlyAfterAMinuteOfFramesWithoutGameTime) {
    engine::World::Reset();
    engine::Application::Reset();
    StallWatch watch;
    const float frame = 1.0f / 60.0f;
    for (int i = 0; i < 600; ++i) {
        engine::Engine::Tick(frame);
        watch.Check(frame);
    }
    engine::Time::SetTimeScale(0);
    // 59 * 60 frames make 59 s. With the 10 s before them that is 69 s, so frames in which game
    // time moved must not count.
    for (int i = 0; i < 59 * 60; ++i) {
        engine::Engine::Tick(frame);
        watch.Check(frame);
    }
    EXPECT_FALSE(engine::Application::failure().has_value()) << "59 s still is not yet a stall";
    for (int i = 0; i < 61; ++i) {
        engine::Engine::Tick(frame);
        watch.Check(frame);
    }
    ASSERT_TRUE(engine::Application::failure().has_value());
    EXPECT_NE(engine::Application::failure()->find("time scale 0"), std::string::npos);
    engine::Application::Reset();
    engine::World::Reset();
}

}  // namespace
