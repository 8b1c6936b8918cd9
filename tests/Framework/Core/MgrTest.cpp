// Tests of the manager registry: one manager per frame, skipping, the 5 s timeout, all-ready.
#include <algorithm>
#include <memory>
#include <stdexcept>

#include "Framework/Core/HoldOnTool.h"
#include "Framework/Core/TypeName.h"
#include "tests/Framework/FrameworkFixture.h"

namespace {

// Follows the manager registry as it starts its managers one at a time, and checks what stops it.
// Fake managers and the all-ready callback write to one Journal, with frame numbers, so order and
// timing are compared as a list of lines. A test fills a vector, passes it to Use, starts the
// registry and then runs frames. Use has to come before the start, because the factory it installs
// is what fills the registry. Failures show up as the application's failure text and in the
// captured error log.
struct Journal {
    std::vector<std::string> lines;
};

// Readiness and skipping are plain fields, so a test can change the answer while the boot is
// running.
class FakeMgr : public IMgr {
public:
    FakeMgr(std::string name, Journal& journal, bool ready = true, bool skip = false)
        : name(std::move(name)), journal(journal), ready(ready), skip(skip) {}
    void Init() override {
        journal.lines.push_back(name + " init @" + std::to_string(engine::Time::frameCount()));
    }
    bool IsInited() override { return ready; }
    bool CanSkip() override { return skip; }
    void Dispose() override { journal.lines.push_back(name + " dispose"); }

    std::string name;
    Journal& journal;
    bool ready;
    bool skip;
};

class MgrTest : public FrameworkFixture {
protected:
    // Registers the given managers in place of the game's twelve.
    void Use(std::vector<std::unique_ptr<IMgr>>* managers) {
        // Keeps only the pointer, so the caller's vector must still exist when the registry calls
        // the factory.
        Mgr::createManagers = [managers](Mgr& registry) {
            // Moves the managers out, so the factory is good for one call; a second would add
            // empty pointers.
            for (auto& m : *managers) registry.Add(std::move(m));
        };
    }
    void StartRegistry() {
        Mgr::inst().Init([this] {
            journal.lines.push_back("ready @" + std::to_string(engine::Time::frameCount()));
        });
    }
    Journal journal;
};

TEST_F(MgrTest, ReadyManagersTakeOneFrameEachAndTheCallbackRunsTheFrameAfter) {
    std::vector<std::unique_ptr<IMgr>> managers;
    managers.push_back(std::make_unique<FakeMgr>("a", journal));
    // Never becomes ready but may be skipped, so it must not hold up c.
    managers.push_back(std::make_unique<FakeMgr>("b", journal, false, true));
    managers.push_back(std::make_unique<FakeMgr>("c", journal));
    Use(&managers);
    StartRegistry();
    // Init only prepares the boot; the first manager starts in the following frame.
    const auto first = engine::Time::frameCount() + 1;
    Frames(6);
    const auto at = [&](int offset) { return " @" + std::to_string(first + offset); };
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a init" + at(0), "b init" + at(1),
                                                       "c init" + at(2), "ready" + at(3)}))
        << "an unready but skippable manager is passed over in the frame of its Init";
    EXPECT_TRUE(Mgr::inst().IsDone());
    // Once the boot is done the registry no longer listens to frames.
    EXPECT_FALSE(
        SupportBehavior::inst()->m_onUpdate.Contains(engine::Bind(&Mgr::inst(), &Mgr::InitUpdate)));
}

TEST_F(MgrTest, AManagerThatNeedsFiveSecondsStopsTheBoot) {
    CaptureErrors();
    std::vector<std::unique_ptr<IMgr>> managers;
    auto slow = std::make_unique<FakeMgr>("slow", journal, false);
    // Kept because ownership goes to the registry, and the test changes the flag later.
    FakeMgr* slowPtr = slow.get();
    managers.push_back(std::move(slow));
    managers.push_back(std::make_unique<FakeMgr>("after", journal));
    Use(&managers);
    StartRegistry();
    // 0.25 s frames add up exactly, counted from the frame of Init: 19 frames are 4.75 s, the
    // 20th reaches 5.0, which is already too long.
    Frames(19, 0.25f);
    EXPECT_FALSE(engine::Application::failure().has_value());
    Frames(1, 0.25f);
    ASSERT_TRUE(engine::Application::failure().has_value());
    // The message names the type of the manager, not the name field, which is slow here.
    const std::string message = "FakeMgr Init cost too much time!(5s)";
    EXPECT_NE(engine::Application::failure()->find(message), std::string::npos);
    EXPECT_NE(std::find_if(errors.begin(), errors.end(),
                           [&](const std::string& l) { return l.find(message) != l.npos; }),
              errors.end());
    // Becoming ready after the failure must not set the boot going again.
    slowPtr->ready = true;
    Frames(5);
    EXPECT_EQ(journal.lines.size(), 1u) << "no later manager starts and the callback never runs";
}

TEST_F(MgrTest, TheTimeoutRaisesAnException) {
    std::vector<std::unique_ptr<IMgr>> managers;
    managers.push_back(std::make_unique<FakeMgr>("slow", journal, false));
    Use(&managers);
    Mgr::inst().Init({});
    // Starts just short of the limit: with a frame of 0.02 s the wait becomes 5.01 s.
    Mgr::inst().loadingSec = 4.99f;
    engine::Time::BeginFrame(0.02f);
    // Called directly, so the exception reaches the test and is not turned into a failure by the
    // frame loop.
    EXPECT_THROW(Mgr::inst().InitUpdate(), std::runtime_error);
}

class ThrowingMgr : public FakeMgr {
public:
    using FakeMgr::FakeMgr;
    // Fails when asked for its readiness, so Init has already run and left its one line in the
    // journal.
    bool IsInited() override { throw std::runtime_error("prefs.sqlite: file is not a database"); }
};

TEST_F(MgrTest, AManagerThatThrowsStopsTheBootOnceWithItsCause) {
    CaptureErrors();
    std::vector<std::unique_ptr<IMgr>> managers;
    managers.push_back(std::make_unique<ThrowingMgr>("broken", journal));
    managers.push_back(std::make_unique<FakeMgr>("after", journal));
    Use(&managers);
    StartRegistry();
    Frames(10);
    ASSERT_TRUE(engine::Application::failure().has_value());
    EXPECT_NE(engine::Application::failure()->find("failed to start: prefs.sqlite: file is not"),
              std::string::npos);
    EXPECT_EQ(journal.lines.size(), 1u) << "no later manager starts and the callback never runs";
    // Counts the lines with the cause, because finding one would not show that it was logged
    // twice.
    const auto mentions = std::count_if(errors.begin(), errors.end(), [](const std::string& l) {
        return l.find("not a database") != l.npos;
    });
    EXPECT_EQ(mentions, 1) << "the cause is logged once, not again by the frame loop";
}

TEST_F(MgrTest, AnAllReadyCallbackThatThrowsFailsTheRunWithItsCause) {
    CaptureErrors();
    std::vector<std::unique_ptr<IMgr>> managers;
    managers.push_back(std::make_unique<FakeMgr>("a", journal));
    Use(&managers);
    // The callback runs in a later frame, so its exception does not come out of this call; it
    // becomes the application's failure.
    Mgr::inst().Init([] { throw std::runtime_error("static data has no AreaData row with id 1"); });
    Frames(5);
    ASSERT_TRUE(engine::Application::failure().has_value());
    EXPECT_NE(engine::Application::failure()->find("no AreaData row with id 1"), std::string::npos);
}

TEST_F(MgrTest, TheGameRegistryCreatesTwelveManagersInTableOrder) {
    // Use is not called here, so the game's own factory fills the registry.
    Mgr::inst().Init({});
    std::vector<std::string> names;
    for (const auto& m : Mgr::inst().managers()) {
        // Through a reference to a polymorphic type, typeid gives the class of the object and not
        // IMgr.
        const IMgr& manager = *m;
        names.push_back(Kestrel::RuntimeTypeName(typeid(manager)));
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{
                  "Kestrel.WebManager", "Kestrel.LoadManager", "Kestrel.AssetManager",
                  "Kestrel.StaticProtoDataManager", "GameSaveManager", "Kestrel.EffectManager",
                  "Kestrel.CacheManager", "Kestrel.UIManager", "Kestrel.SceneManager",
                  "Kestrel.LocalizationManager", "Kestrel.AudioManager", "AnalyticsManager"}));
    EXPECT_TRUE(Mgr::webMgr && Mgr::loadMgr && Mgr::assetMgr && Mgr::protoMgr && Mgr::saveMgr &&
                Mgr::effectMgr && Mgr::cacheMgr && Mgr::uiMgr && Mgr::sceneMgr &&
                Mgr::localizationMgr && Mgr::audioMgr && Mgr::analyMgr);
    // The one shortcut pointer checked here that has no manager in the list above.
    EXPECT_EQ(Mgr::notificationMgr, nullptr);
}

TEST_F(MgrTest, HoldOnToolHoldsForItsRealTimeUnlessTheTargetIsReady) {
    FakeMgr target("target", journal, false);
    HoldOnTool hold(0.5f, &target);
    hold.Init();
    // Ten frames of 0.04 s are 0.4 s, short of the 0.5 s hold; three more make 0.52 s.
    Frames(10, 0.04f);
    EXPECT_FALSE(hold.IsInited());
    Frames(3, 0.04f);
    EXPECT_TRUE(hold.IsInited());
    HoldOnTool early(100.0f, &target);
    // A ready target ends the hold at once, although this tool was never initialised and has 100 s
    // to go.
    target.ready = true;
    EXPECT_TRUE(early.IsInited());
    EXPECT_FALSE(early.CanSkip());
}

TEST_F(MgrTest, AHoldOnToolFreedBeforeItsHoldEndsLeavesNoCallbackBehind) {
    FakeMgr target("target", journal, false);
    auto hold = std::make_unique<HoldOnTool>(0.1f, &target);
    hold->Init();
    hold.reset();
    // The destructor has taken out the callback that Init registered.
    EXPECT_TRUE(SupportBehavior::inst()->m_cbs.Empty());
    // Runs 0.2 s, past the 0.1 s hold, when a callback left behind would reach the freed tool.
    Frames(10);
}

}  // namespace
