// Tests of the layered clocks and of the smooth change of the global time scale.
#include "Framework/Time/TimeScaleStatic.h"
#include "Framework/Time/TimeScaleTweenCom.h"
#include "tests/Framework/FrameworkFixture.h"

namespace {

// Checks the app, game and enemy clocks of TimeScaleStatic and the component that moves the global
// time scale step by step. The frames run by hand with known lengths, so each expected value can
// be worked out. Both parts write the engine's global scale.
class TimeScaleTest : public FrameworkFixture {
protected:
    void TearDown() override {
        // The pause flag is static, so a test that failed while paused would leave it set for the
        // next one.
        TimeScaleStatic::isGamePause = false;
        FrameworkFixture::TearDown();
    }
};

TEST_F(TimeScaleTest, ClocksLayerTheirScalesOverRealTimeAndCapTheGameDelta) {
    TimeScaleStatic* clocks = TimeScaleStatic::inst();
    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(clocks->GetAppTimeDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(clocks->GetGameTimeDeltaTime(), 0.03f) << "a 0.1 s frame reads as 0.03";
    EXPECT_FLOAT_EQ(clocks->GetGameTime(), 0.1f) << "the clock itself is not capped";

    clocks->SetAppTimeScale(0.5f);
    clocks->SetEnemyTimeScale(0.25f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f) << "the enemy scale drives the global one";
    Frames(1, 0.04f);
    EXPECT_FLOAT_EQ(clocks->GetAppTimeDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(clocks->GetGameTimeDeltaTime(), 0.02f);
    // Each clock scales the one above it: 0.04 × 0.5 gives 0.02 for app and game, and × 0.25 gives
    // 0.005 for the enemy clock.
    EXPECT_FLOAT_EQ(clocks->GetEnemyTimeDeltaTime(), 0.005f);
    EXPECT_FLOAT_EQ(clocks->lastAppTimeScale, 1.0f);
    EXPECT_FLOAT_EQ(clocks->lastEnemyTimeScale, 1.0f);
}

TEST_F(TimeScaleTest, PauseAndResumeSetTheGameAndGlobalScales) {
    TimeScaleStatic::PauseGame();
    EXPECT_TRUE(TimeScaleStatic::IsGamePause());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    TimeScaleStatic::ResumeGame();
    EXPECT_FALSE(TimeScaleStatic::IsGamePause());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Holds the scale from before the last change, which was the paused 0.
    EXPECT_FLOAT_EQ(TimeScaleStatic::inst()->lastGameTimeScale, 0.0f);
}

TEST_F(TimeScaleTest, ATweenStepsPerFrameAndEndsOnTheTargetOnce) {
    int done = 0;
    bool tweenWhileCalledBack = false;
    // The 0.5 is the step per frame, not a duration.
    TimeScaleTweenCom::ChangeTimeScale(3.0f, 0.5f, [&] {
        ++done;
        tweenWhileCalledBack = TimeScaleTweenCom::IsTimeScaleing();
    });
    EXPECT_TRUE(TimeScaleTweenCom::IsTimeScaleing());
    std::vector<float> scales;
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        scales.push_back(engine::Time::timeScale());
    }
    // Start and the first update both step in the first frame.
    EXPECT_EQ(scales, (std::vector<float>{2.0f, 2.5f, 3.0f, 3.0f, 3.0f, 3.0f}));
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(tweenWhileCalledBack) << "the callback runs before the tween is disposed";
    EXPECT_FALSE(TimeScaleTweenCom::IsTimeScaleing());
    EXPECT_FLOAT_EQ(TimeScaleStatic::inst()->GetEnemyTimeScale(), 3.0f);
}

TEST_F(TimeScaleTest, ARunningTweenIsRetargetedNotStacked) {
    int first = 0, second = 0;
    TimeScaleTweenCom::ChangeTimeScale(3.0f, 0.5f, [&] { ++first; });
    Frames(1);
    // The scale stands at 2 after one frame, so the new target lies below it and the steps of 0.25
    // go down. Four steps are enough; the other frames would show a second callback.
    TimeScaleTweenCom::ChangeTimeScale(1.0f, 0.25f, [&] { ++second; });
    Frames(20);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // The component removes itself once the target is reached.
    EXPECT_EQ(engine::World::Get().FindObjectsOfType<TimeScaleTweenCom>().size(), 0u);
}

}  // namespace
