// Tests of the state recorder: sampling a moving hierarchy, interpolated replay, events and the
// end callback.
#include <gtest/gtest.h>

#include "Framework/Core/SupportBehavior.h"
#include "Framework/Events/EvtDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/state/Recorder.h"

namespace {

// Drives the recorder over a two-object hierarchy: Root, which carries a behaviour, and Child,
// which does the moving. The recorder's state is static, so the fixture resets the world, the
// clock and the listeners before a test and clears the records after it. Each test records Root,
// runs engine frames, stops and then replays, reading the child's position, the behaviour's
// enabled flag or a callback count to see what the replay did.
class Probe : public engine::Component {};

class RecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Time::Reset();
        SupportBehavior::ResetForTests();
        EvtDispatcher::RemoveAllListener();
        root_ = engine::SceneObject::Create("Root");
        child_ = engine::SceneObject::Create("Child", root_);
        probe_ = root_->AddComponent<Probe>();
    }
    // The records go while the scene objects still exist, because clearing them during a replay
    // switches the root's behaviours back on.
    void TearDown() override {
        Recorder::ClearAllRecords();
        EvtDispatcher::RemoveAllListener();
        engine::World::Reset();
    }
    // Frames of 0.1 s; the child moves 1 unit along x per frame for `moving` frames.
    void RunFrames(int count, bool move) {
        for (int i = 0; i < count; ++i) {
            // Moved before the tick, so that a sample taken during frame n already sees x = n.
            if (move) child_->transform().localPosition += glm::vec3(1, 0, 0);
            engine::Engine::Tick(0.1f);
        }
    }

    engine::SceneObject* root_ = nullptr;
    engine::SceneObject* child_ = nullptr;
    Probe* probe_ = nullptr;
};

TEST_F(RecorderTest, ReplaysTheRecordedMotionAndEndsOnce) {
    Recorder::Record({root_});
    ASSERT_EQ(Recorder::allRecords.size(), 1u);
    // One record per object of the hierarchy, though only Root was passed in: index 0 is Root,
    // index 1 Child.
    EXPECT_EQ(Recorder::allRecords[0]->records.size(), 2u);
    RunFrames(10, true);
    RunFrames(10, false);
    Recorder::StopRecord();
    const auto& rootList = *Recorder::allRecords[0]->records[0].second;
    EXPECT_LE(rootList.frames.size(), 2u) << "a still object keeps only its end samples";

    // Moves the child off its recorded path, so the x of 0 below can only come from ReplayRecord
    // itself, before a frame has run.
    child_->transform().localPosition =
        glm::vec3(-100, child_->transform().localPosition.y, child_->transform().localPosition.z);
    int ended = 0;
    Recorder::ReplayRecord(1, [&] { ++ended; });
    EXPECT_FALSE(probe_->enabled()) << "the root's behaviours rest while replaying";
    EXPECT_FLOAT_EQ(child_->transform().localPosition.x, 0) << "replay starts at the first sample";
    // Five frames are 0.5 s, by which time the recorded child had moved 5 units.
    RunFrames(5, false);
    EXPECT_NEAR(child_->transform().localPosition.x, 5, 1e-3);
    RunFrames(30, false);
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(child_->transform().localPosition.x, 10);
    EXPECT_TRUE(probe_->enabled());
}

TEST_F(RecorderTest, HalfSpeedInterpolatesBetweenSamples) {
    Recorder::Record({root_});
    RunFrames(4, true);
    Recorder::StopRecord();
    Recorder::ReplayRecord(0.5f, {});
    RunFrames(3, false);
    // Three frames at half speed reach 0.15 s of the recording, midway between x = 1 at 0.1 s and
    // x = 2 at 0.2 s.
    EXPECT_NEAR(child_->transform().localPosition.x, 1.5, 1e-3);
    Recorder::SetSpd(7);
    EXPECT_FLOAT_EQ(Recorder::allRecords[0]->records[1].second->playSpd, 1);
}

TEST_F(RecorderTest, EventsPlayBackOnceWithTheirText) {
    std::vector<std::string> played;
    EvtDispatcher::AddListener(Events::RecordEvent, [&](const EvtArgs& args) {
        played.push_back(*args.at(0).Model<const std::string>());
    });
    Recorder::Record({root_});
    RunFrames(2, true);
    Recorder::AddEvent("door opened");
    RunFrames(3, false);
    Recorder::StopRecord();
    EXPECT_EQ(Recorder::allEvents.size(), 1u);
    Recorder::ReplayRecord(1, {});
    // Runs 2 s against the 0.5 s recorded, so an event sent twice would show.
    RunFrames(20, false);
    EXPECT_EQ(played, std::vector<std::string>{"door opened"});
}

TEST_F(RecorderTest, InterruptedReplaysWakeTheRootsBehaviours) {
    Recorder::Record({root_});
    RunFrames(10, true);
    Recorder::StopRecord();
    Recorder::ReplayRecord(1, {});
    RunFrames(2, false);
    int ended = 0;
    // The first replay has already put the behaviour to sleep; if this one took that as the state
    // to restore, the behaviour would stay off at the end.
    Recorder::ReplayRecord(1, [&] { ++ended; });
    EXPECT_FALSE(probe_->enabled());
    RunFrames(20, false);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(probe_->enabled()) << "a replay restarted midway";

    Recorder::ReplayRecord(1, {});
    RunFrames(2, false);
    // This replay never reaches its end, so clearing has to wake the behaviours itself.
    Recorder::ClearAllRecords();
    EXPECT_TRUE(probe_->enabled()) << "records cleared midway";
}

TEST_F(RecorderTest, DestroyedObjectsAreDroppedAndEmptyReplaysEndAtOnce) {
    Recorder::Record({root_});
    RunFrames(3, true);
    Recorder::StopRecord();
    engine::Destroy(child_);
    engine::Engine::Tick(0.1f);
    bool ended = false;
    Recorder::ReplayRecord(1, [&] { ended = true; });
    EXPECT_EQ(Recorder::allRecords[0]->records.size(), 1u);
    RunFrames(10, false);
    EXPECT_TRUE(ended);

    Recorder::ClearAllRecords();
    bool emptyEnded = false;
    // With no records the callback runs inside the call: no frame follows before the check.
    Recorder::ReplayRecord(1, [&] { emptyEnded = true; });
    EXPECT_TRUE(emptyEnded);
}

}  // namespace
