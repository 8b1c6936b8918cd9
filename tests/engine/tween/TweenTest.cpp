// Tweens: eases, timing in game and real time, completion, kill, target loss, paths, colours.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

struct EaseCase {
    Ease ease;
    const char* name;
    // Back eases leave the 0 to 1 range on purpose, so the table holds values below 0 and above 1.
    // OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
    float expected[5];  // at t = 0, 0.25, 0.5, 0.75, 1
};

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, MatchesReferenceCurve) {
    const EaseCase& c = GetParam();
    const float ts[5] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(Evaluate(c.ease, ts[i]), c.expected[i], 1e-4f) << c.name << " t=" << ts[i];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Eases, EaseTable,
    ::testing::Values(EaseCase{Ease::Linear, "Linear", {0, 0.25f, 0.5f, 0.75f, 1}},
                      EaseCase{Ease::OutQuad, "OutQuad", {0, 0.4375f, 0.75f, 0.9375f, 1}},
                      EaseCase{Ease::InQuart, "InQuart", {0, 0.00390625f, 0.0625f, 0.31640625f, 1}},
                      EaseCase{Ease::InBack, "InBack", {0, -0.064137f, -0.087698f, 0.182590f, 1}},
                      EaseCase{Ease::OutBack, "OutBack", {0, 0.817410f, 1.087698f, 1.064137f, 1}}),
    [](const auto& test) { return std::string(test.param.name); });

class FakeGraphic : public IColorTarget {
public:
    glm::vec4 GetColor() const override { return color; }
    void SetColor(const glm::vec4& rgba) override { color = rgba; }
    // The token is a shared flag that can outlive the graphic, so its holder can learn that the
    // graphic is gone without touching it.
    std::shared_ptr<bool> ColorTargetToken() const override { return alive; }
    glm::vec4 color{1.0f};
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Tweens::KillAll();
        Time::SetTimeScale(1.0f);
        object = SceneObject::Create("Box");
    }
    void TearDown() override {
        // Tweens and the time scale are global state, so both are put back here; otherwise a
        // leftover tween or a changed scale would leak into the next test.
        Tweens::KillAll();
        Time::SetTimeScale(1.0f);
        World::Reset();
    }
    void Run(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) Engine::Tick(dt);
    }
    Transform& t() { return object->transform(); }
    SceneObject* object = nullptr;
};

TEST_F(TweenTest, DefaultEaseIsOutQuadAndEndValueIsExact) {
    Tweens::LocalMove(t(), {4, 0, 0}, 1.0f);
    Run(5);
    // Five ticks reach t = 0.5, where OutQuad gives 0.75, so x is 3. A linear default would give
    // 2.
    EXPECT_NEAR(t().localPosition.x, 4.0f * 0.75f, 1e-4f);
    // Six ticks where five would do on paper: ten float steps of 0.1 may not add up to exactly 1,
    // and the extra tick makes sure the end is passed. The end value must then be exact, not
    // merely close.
    Run(6);
    EXPECT_EQ(t().localPosition, glm::vec3(4, 0, 0));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, GameTimeTweenFreezesAtTimeScaleZeroWhileUnscaledGoesOn) {
    SceneObject* other = SceneObject::Create("Other");
    Tweens::LocalMove(t(), {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on unscaled time, so it keeps running while the time scale
    // is zero.
    Tweens::LocalMove(other->transform(), {1, 0, 0}, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Run(2);
    Time::SetTimeScale(0.0f);
    Run(3);
    // The game-time tween counted only the two ticks before the freeze, giving 0.2, while the
    // unscaled one counted all five, giving 0.5.
    EXPECT_NEAR(t().localPosition.x, 0.2f, 1e-4f);
    EXPECT_NEAR(other->transform().localPosition.x, 0.5f, 1e-4f);
    Time::SetTimeScale(1.0f);
    Run(1);
    // After the freeze the tween goes on from 0.2 by a single step. Catching up on the frozen
    // ticks would show as a jump to 0.6.
    EXPECT_NEAR(t().localPosition.x, 0.3f, 1e-4f);
}

TEST_F(TweenTest, DelayWaitsAndStartValueIsTakenWhenItStarts) {
    Tweens::LocalMove(t(), {2, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Run(3);
    t().localPosition = glm::vec3(1.0f, 0.0f, 0.0f);  // moved by someone else during the delay
    Run(7);                                           // 0.5 s of tween time after the delay
    // The tween runs from the moved x = 1 to 2, so halfway is 1.5. Had the start been captured
    // when the tween was created, x would be 1.0 here.
    EXPECT_NEAR(t().localPosition.x, 1.5f, 1e-4f);
}

TEST_F(TweenTest, CompletionRunsOnceEvenWhenItStartsAnotherTween) {
    int completed = 0;
    Tweens::Scale(t(), {2, 2, 2}, 0.3f).OnComplete([&] {
        ++completed;
        // This starts a second tween on the same target from inside the first one's completion.
        // Ten ticks of 0.1 s leave room for both 0.3 s tweens, so the scale ends back at 1.
        Tweens::Scale(t(), {1, 1, 1}, 0.3f);
    });
    Run(10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(t().localScale, glm::vec3(1));
}

TEST_F(TweenTest, KillByTargetStopsWithoutCompletingAndSparesOthers) {
    SceneObject* other = SceneObject::Create("Other");
    bool completed = false;
    Tweens::LocalMove(t(), {1, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
        completed = true;
    });
    Tweens::Scale(t(), {3, 3, 3}, 1.0f);
    TweenHandle spared = Tweens::LocalMove(other->transform(), {1, 0, 0}, 1.0f);
    Run(3);
    // Kill returns how many tweens it ended: the move and the scale on this transform, but not the
    // one on the other object.
    EXPECT_EQ(Tweens::Kill(&t()), 2);
    Run(10);
    EXPECT_FALSE(completed);
    // Without completion the value stays where the third tick left it, at 0.3, and the ten further
    // ticks do not change it.
    EXPECT_NEAR(t().localPosition.x, 0.3f, 1e-4f);
    EXPECT_FALSE(spared.IsActive());
    EXPECT_EQ(other->transform().localPosition, glm::vec3(1, 0, 0));
}

TEST_F(TweenTest, KillWithCompleteJumpsToEndAndRunsCallback) {
    int completed = 0;
    Tweens::LocalMove(t(), {5, 0, 0}, 1.0f).SetDelay(3.0f).OnComplete([&] { ++completed; });
    // The kill goes by the scene object although the tween was made on its transform. No tick has
    // run, so the tween is still in its 3 s delay, yet completing it must still apply the end
    // value and call back once.
    Tweens::Kill(object, true);
    EXPECT_EQ(t().localPosition, glm::vec3(5, 0, 0));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, StaleHandleDoesNotTouchTheTweenReusingItsRecord) {
    TweenHandle first = Tweens::LocalMove(t(), {1, 0, 0}, 0.1f);
    // The second tick takes the 0.1 s tween past its end, so its record is free for the next tween
    // to use.
    Run(2);
    ASSERT_FALSE(first.IsActive());
    TweenHandle second = Tweens::LocalMove(t(), {2, 0, 0}, 1.0f);
    first.Kill();
    // If this call reached the second tween, a 100 s delay would keep it from arriving at x = 2
    // within the eleven ticks below.
    first.SetDelay(100.0f);
    EXPECT_TRUE(second.IsActive());
    Run(11);
    EXPECT_EQ(t().localPosition, glm::vec3(2, 0, 0));
}

TEST_F(TweenTest, DestroyedTargetDropsTweenWithoutCallback) {
    bool completed = false;
    Tweens::Move(t(), {1, 1, 1}, 1.0f).OnComplete([&] { completed = true; });
    Run(1);
    Destroy(object);
    // Together with the earlier tick this passes the 1 s duration, so a tween that was still alive
    // would have completed and set the flag.
    Run(12);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, CatmullRomPathPassesThroughItsMiddlePointAndEndsOnTheLast) {
    const glm::vec3 mid{1, 1, 0}, end{2, 0, 0};
    // The waypoints leave out the start, since the path begins at the object's current position,
    // here the origin.
    std::vector<glm::vec3> waypoints{mid, end};
    Tweens::Path(t(), waypoints, 1.0f).SetEase(Ease::Linear);
    float closest = 1e9f;
    for (int i = 0; i < 200; ++i) {
        Engine::Tick(0.005f);
        closest = std::min(closest, glm::distance(t().position(), mid));
    }
    // The path is about 3 units long and takes 200 ticks, so samples lie about 0.015 apart and the
    // nearest one falls within roughly half of that from the middle point.
    EXPECT_LT(closest, 0.01f);
    EXPECT_LT(glm::distance(t().position(), end), 1e-5f);
}

TEST_F(TweenTest, RelativeMoveAndRotation) {
    t().localPosition = {0, 0, 3};
    // Axis 2 is z. Being relative, the move ends at 3 - 2.5 = 0.5; an absolute one would end at
    // -2.5.
    Tweens::LocalMoveAxis(t(), 2, -2.5f, 0.5f).SetRelative();
    Tweens::Rotate(t(), {0, 90, 0}, 0.5f);
    Run(6);
    EXPECT_NEAR(t().localPosition.z, 0.5f, 1e-5f);
    EXPECT_NEAR(t().eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(TweenTest, PunchSwingsAndSettlesOnStart) {
    t().localScale = glm::vec3(1);
    Tweens::PunchScale(t(), {0.5f, 0.5f, 0.5f}, 1.0f, 4);
    float largest = 0.0f;
    for (int i = 0; i < 12; ++i) {
        Engine::Tick(0.1f);
        // The swing is sampled on every tick because the final scale alone cannot show that the
        // punch moved anything: it ends exactly where it began.
        largest = std::max(largest, t().localScale.x);
    }
    EXPECT_GT(largest, 1.2f);
    EXPECT_EQ(t().localScale, glm::vec3(1));
}

TEST_F(TweenTest, ColourAndFadeOnAGraphic) {
    FakeGraphic graphic;
    graphic.color = {1, 1, 1, 1};
    Tweens::Color(graphic, {0, 0, 1, 1}, 1.0f).SetEase(Ease::Linear);
    Run(5);
    EXPECT_NEAR(graphic.color.r, 0.5f, 1e-4f);
    Run(6);
    // The colour tween has finished by now, at (0, 0, 1, 1), so only the fade is still writing to
    // the graphic.
    Tweens::Fade(graphic, 0.0f, 0.5f);
    graphic.color.g = 0.7f;  // a fade leaves the colour channels alone
    Run(6);
    EXPECT_EQ(graphic.color, glm::vec4(0, 0.7f, 1, 0));
}

TEST_F(TweenTest, GoneGraphicDropsItsTween) {
    auto graphic = std::make_unique<FakeGraphic>();
    Tweens::Fade(*graphic, 0.0f, 1.0f);
    *graphic->alive = false;
    // The flag goes false before the graphic is destroyed. From then on the tween must consult the
    // token first, as its target pointer dangles.
    graphic.reset();
    Run(12);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ValueTweenFeedsEveryStepAndIsKilledByKey) {
    int key = 0;
    std::vector<float> seen;
    // The address of key serves purely as an identity to kill by; the tween never needs its value.
    Tweens::Value(
        10, 20, 1.0f, [&](float v) { seen.push_back(v); }, &key)
        .SetEase(Ease::Linear);
    Run(5);
    // The callback runs once per tick, without an extra call at creation: 11, 12, 13, 14, 15.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_NEAR(seen.back(), 15.0f, 1e-4f);
    EXPECT_EQ(Tweens::Kill(static_cast<const void*>(&key)), 1);
}

TEST_F(TweenTest, ValueCallbackMayStartManyTweensWhileItRuns) {
    int key = 0;
    std::vector<float> seen;
    bool grown = false;
    Tweens::Value(
        0, 1, 1.0f,
        [&](float v) {
            // Enough new tweens to outgrow the record table the callback itself lives in.
            if (!grown) {
                for (int i = 0; i < 4096; ++i) Tweens::Value(0, 1, 5.0f, nullptr);
                grown = true;
            }
            // This line uses the closure's captures after the table has grown, so it depends on
            // the running callback staying valid while the records move.
            seen.push_back(v);
        },
        &key);
    Run(3);
    // One value per tick, so the tween kept stepping after the growth. The key must still find it
    // among the 4096 tweens that were made without one.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(Tweens::Kill(static_cast<const void*>(&key)), 1);
}

TEST_F(TweenTest, ValueCallbackKillingItsOwnTweenOnTheLastStepFreesItOnce) {
    int key = 0;
    int completed = 0;
    Tweens::Value(
        0, 1, 0.3f, [&](float) { Tweens::Kill(static_cast<const void*>(&key)); }, &key)
        .OnComplete([&] { ++completed; });
    // One tick of 0.5 s overshoots the 0.3 s duration, so the callback kills the tween in the very
    // step that would also complete it. The kill wins: no completion runs.
    Run(1, 0.5f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(completed, 0);
    TweenHandle a = Tweens::LocalMove(t(), {1, 0, 0}, 1.0f);
    TweenHandle b = Tweens::Scale(t(), {2, 2, 2}, 1.0f);
    a.Kill();
    // A record freed twice could be handed to both new tweens, and killing a would then end b as
    // well. This checks that they got separate records.
    EXPECT_TRUE(b.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

}  // namespace
