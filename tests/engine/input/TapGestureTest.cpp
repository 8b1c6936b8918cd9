// Pointer stream and tap gesture: short presses tap, long or moved ones do not, UI blocks.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/input/TapGesture.h"

using namespace engine;

namespace {

// Feeds made-up pointer events and checks which of them end as taps. Screen points with y below
// 100 count as UI here. The tests feed presses, moves and releases, run frames of 0.05 s so that
// time passes, and then look at the collected taps or the held pointers. Pointer state is global,
// so the fixture resets it before and after a test.
struct FakeUi : IUiHitTest {
    bool IsOverCatchingGraphic(const glm::vec2& p) const override { return p.y < 100.0f; }
};

class TapGestureTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Pointer::Reset();
    }
    void TearDown() override {
        Pointer::Reset();
        World::Reset();
    }
    void Press(glm::vec2 at, std::int64_t id = 0) { Pointer::Feed({id, PointerPhase::Down, at}); }
    void MoveTo(glm::vec2 at, std::int64_t id = 0) { Pointer::Feed({id, PointerPhase::Move, at}); }
    void Release(glm::vec2 at, std::int64_t id = 0) { Pointer::Feed({id, PointerPhase::Up, at}); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Tick(0.05f);
    }
    FakeUi ui;
    std::vector<glm::vec2> taps;
};

TEST_F(TapGestureTest, ShortStillPressTapsWhereReleased) {
    TapGesture tap([&](const glm::vec2& p) { taps.push_back(p); }, &ui);
    Press({300, 600});
    Frames(2);
    // A drift of (5, 4), about 6.4 pixels, still counts as still, and the tap reports the release
    // point rather than the press.
    MoveTo({305, 604});
    Release({305, 604});
    Frames(1);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0], glm::vec2(305, 604));
}

TEST_F(TapGestureTest, LongMovedOverUiOrSecondFingerPressesDoNotTap) {
    TapGesture tap([&](const glm::vec2& p) { taps.push_back(p); }, &ui);
    Press({300, 600});
    Frames(12);  // 0.6 s
    Release({300, 600});
    Press({300, 600});
    // Wanders 40 pixels off and returns, so the distance between press and release is zero; the
    // movement on the way has to spoil the tap.
    MoveTo({340, 600});
    MoveTo({300, 600});
    Release({300, 600});
    Press({300, 50});  // begun over a button
    Release({300, 50});
    Press({300, 600}, 1);
    // The second finger lands while the first is down, which spoils the first finger's tap. Finger
    // 2 is never lifted; the reset in TearDown drops it.
    Press({400, 600}, 2);
    Release({300, 600}, 1);
    Frames(1);
    EXPECT_TRUE(taps.empty());
}

TEST_F(TapGestureTest, HeldPointersTrackTheStream) {
    Press({1, 1}, 1);
    Press({2, 2}, 2);
    Frames(1);
    ASSERT_EQ(Pointer::held().size(), 2u);
    MoveTo({5, 5}, 2);
    Release({1, 1}, 1);
    Frames(1);
    ASSERT_EQ(Pointer::held().size(), 1u);
    // With finger 1 gone, finger 2 moves to the front of the list, at its last fed position.
    EXPECT_EQ(Pointer::held()[0].position, glm::vec2(5, 5));
}

TEST_F(TapGestureTest, ListenersAddedOrRemovedDuringAnEventLeaveTheOthersTheirEvents) {
    // What a tap opens adds listeners; what it closes removes them, before and after it.
    std::vector<PointerPhase> before, after;
    const std::uint64_t first = Pointer::AddListener([&](const PointerEvent& e) {
        if (e.phase == PointerPhase::Up) {
            // Adds 64 listeners while the Up event is being handed out, so the listener list grows
            // during the walk.
            for (int i = 0; i < 64; ++i) Pointer::AddListener([](const PointerEvent&) {});
        }
        before.push_back(e.phase);
    });
    // Removes the listener registered ahead of this gesture while a release is handled.
    TapGesture tap([&](const glm::vec2&) { Pointer::RemoveListener(first); });
    Pointer::AddListener([&](const PointerEvent& e) { after.push_back(e.phase); });
    Press({300, 600});
    Release({300, 600});
    Frames(1);
    const std::vector<PointerPhase> downUp{PointerPhase::Down, PointerPhase::Up};
    EXPECT_EQ(before, downUp);
    EXPECT_EQ(after, downUp);
    Press({300, 600});
    Frames(1);
    // The removed listener stays at Down and Up, while the later one also gets the second Down.
    EXPECT_EQ(before.size(), 2u);
    EXPECT_EQ(after.size(), 3u);
}

}  // namespace
