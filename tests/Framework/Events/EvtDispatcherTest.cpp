// Tests of the event bus: order, equality-based removal, changes during dispatch, guarded calls.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Framework/Events/EvtDispatcher.h"
#include "engine/core/Log.h"

namespace {

// Exercises the static EvtDispatcher and the argument values it passes to listeners. Recorders
// append their names to a shared list, so a single comparison shows who was called, how often and
// in what order. Since the dispatcher is static, its listeners outlive a test unless removed, and
// the fixture clears them before and after each one. Error log lines are captured too, because a
// failing listener is reported there instead of throwing out of Trigger.
struct Recorder {
    std::string name;
    std::vector<std::string>* calls;
    void On(const EvtArgs&) { calls->push_back(name); }
    void Throw(const EvtArgs&) { throw std::runtime_error("boom from " + name); }
};

class EvtDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        EvtDispatcher::RemoveAllListener();
        engine::Log::SetCapture([this](bool error, const std::string& line) {
            if (error) errors.push_back(line);
        });
    }
    void TearDown() override {
        // The capture lambda holds this fixture's pointer, so it has to be taken out before the
        // fixture is destroyed.
        engine::Log::SetCapture({});
        EvtDispatcher::RemoveAllListener();
    }
    // Builds a new listener on each call. Add and remove still match up, because equality goes by
    // target object and method, not by listener identity.
    EvtDispatcher::Listener On(Recorder& r) { return engine::Bind(&r, &Recorder::On); }

    std::vector<std::string> calls;
    std::vector<std::string> errors;
    Recorder a{"A", &calls}, b{"B", &calls}, c{"C", &calls};
};

TEST_F(EvtDispatcherTest, CallsNewestFirstAndTwiceForADoubleRegistration) {
    EvtDispatcher::AddListener(Events::OnMoneyChange, On(a));
    EvtDispatcher::AddListener(Events::OnMoneyChange, On(b));
    EvtDispatcher::AddListener(Events::OnMoneyChange, On(c));
    EvtDispatcher::AddListener(Events::OnMoneyChange, On(a));
    EvtDispatcher::Trigger(Events::OnMoneyChange, {12.5});
    // The registrations were A, B, C, A and run in reverse; the two entries for A keep their
    // separate places instead of merging.
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "C", "B", "A"}));
}

TEST_F(EvtDispatcherTest, RemovalBySeparatelyMadeListenerDropsEveryRegistration) {
    EvtDispatcher::AddListener(Events::OnRankAdd, On(a));
    EvtDispatcher::AddListener(Events::OnRankAdd, On(b));
    EvtDispatcher::AddListener(Events::OnRankAdd, On(a));
    EvtDispatcher::RemoveListener(Events::OnRankAdd, engine::Bind(&a, &Recorder::On));
    // c was never registered. Removing it has no effect, and b stays although it uses the same
    // method, because its target differs.
    EvtDispatcher::RemoveListener(Events::OnRankAdd, engine::Bind(&c, &Recorder::On));
    EvtDispatcher::Trigger(Events::OnRankAdd, {3});
    EXPECT_EQ(calls, (std::vector<std::string>{"B"}));
}

TEST_F(EvtDispatcherTest, ListsStayAfterEmptyingAndGoWhenDropped) {
    EXPECT_FALSE(EvtDispatcher::HasEvent(Events::OnOrderStart));
    EvtDispatcher::Trigger(Events::OnOrderStart);
    EvtDispatcher::AddListener(Events::OnOrderStart, On(a));
    EvtDispatcher::RemoveListener(Events::OnOrderStart, On(a));
    // Removing the last listener leaves an empty list behind, so HasEvent tells whether a list
    // exists, not whether anyone listens.
    EXPECT_TRUE(EvtDispatcher::HasEvent(Events::OnOrderStart));
    // Without a listener argument the whole list is dropped, which is what makes HasEvent false.
    EvtDispatcher::RemoveListener(Events::OnOrderStart);
    EXPECT_FALSE(EvtDispatcher::HasEvent(Events::OnOrderStart));
    EvtDispatcher::AddListener(Events::OnOrderFinish, On(a));
    EvtDispatcher::RemoveAllListener();
    EXPECT_FALSE(EvtDispatcher::HasEvent(Events::OnOrderFinish));
}

struct SelfRemover {
    std::vector<std::string>* calls;
    void On(const EvtArgs&) {
        calls->push_back("self");
        EvtDispatcher::RemoveListener(Events::OnOrderFinish, engine::Bind(this, &SelfRemover::On));
    }
};

TEST_F(EvtDispatcherTest, AListenerRemovingItselfLeavesTheRestOfTheDispatch) {
    SelfRemover self{&calls};
    EvtDispatcher::AddListener(Events::OnOrderFinish, On(a));
    EvtDispatcher::AddListener(Events::OnOrderFinish, On(b));
    EvtDispatcher::AddListener(Events::OnOrderFinish, engine::Bind(&self, &SelfRemover::On));
    EvtDispatcher::AddListener(Events::OnOrderFinish, On(c));
    EvtDispatcher::Trigger(Events::OnOrderFinish);
    // self sits in the middle of the walk. Its removal must neither skip B, which is next, nor
    // call C again.
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "self", "B", "A"}));
    calls.clear();
    EvtDispatcher::Trigger(Events::OnOrderFinish);
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(EvtDispatcherTest, AListenerAddedDuringDispatchWaitsForTheNextOne) {
    // Keeps b to one registration over both triggers, as the adder runs in each of them.
    bool added = false;
    EvtDispatcher::AddListener(Events::OnWorkerAdd, On(a));
    EvtDispatcher::AddListener(Events::OnWorkerAdd, [&](const EvtArgs&) {
        calls.push_back("adder");
        if (!added) EvtDispatcher::AddListener(Events::OnWorkerAdd, On(b));
        added = true;
    });
    EvtDispatcher::Trigger(Events::OnWorkerAdd, {1, 0});
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "A"}));
    calls.clear();
    EvtDispatcher::Trigger(Events::OnWorkerAdd, {1, 1});
    // b was added last, so from the second dispatch on it runs ahead of the adder.
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "adder", "A"}));
}

TEST_F(EvtDispatcherTest, RemovingOthersOrTheWholeListMidDispatchReadsNoStaleSlot) {
    EvtDispatcher::AddListener(Events::OnAreaTimeUp, On(a));
    EvtDispatcher::AddListener(Events::OnAreaTimeUp, On(b));
    // Registered last and so called first: a and b are gone before their turn, and the walk must
    // not call them from the positions they held.
    EvtDispatcher::AddListener(Events::OnAreaTimeUp, [&](const EvtArgs&) {
        EvtDispatcher::RemoveListener(Events::OnAreaTimeUp, On(a));
        EvtDispatcher::RemoveListener(Events::OnAreaTimeUp, On(b));
    });
    EvtDispatcher::Trigger(Events::OnAreaTimeUp, {1});
    EXPECT_TRUE(calls.empty());

    EvtDispatcher::AddListener(Events::OnAreaSalaryUp, On(a));
    // Here the list itself is dropped while Trigger is walking it, so the walk has to end without
    // calling a.
    EvtDispatcher::AddListener(Events::OnAreaSalaryUp,
                               [](const EvtArgs&) { EvtDispatcher::RemoveAllListener(); });
    EvtDispatcher::Trigger(Events::OnAreaSalaryUp, {1});
    EXPECT_TRUE(calls.empty());
}

TEST_F(EvtDispatcherTest, AThrowingListenerIsLoggedWithTheEventNameAndOthersStillRun) {
    Recorder thrower{"T", &calls};
    EvtDispatcher::AddListener(Events::OnRubberNumChange, On(a));
    EvtDispatcher::AddListener(Events::OnRubberNumChange, engine::Bind(&thrower, &Recorder::Throw));
    // An empty listener is accepted on registration and only reported when its turn comes.
    EvtDispatcher::AddListener(Events::OnRubberNumChange, EvtDispatcher::Listener());
    EXPECT_NO_THROW(EvtDispatcher::Trigger(Events::OnRubberNumChange, {1}));
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
    // The errors follow the call order: the empty listener is newest and reports first, then the
    // thrower, whose line carries the event name and the exception text. a runs after both.
    EXPECT_EQ(errors, (std::vector<std::string>{"evt is NULL!!",
                                                "Event is Trigger:OnRubberNumChange:boom from T"}));
}

TEST_F(EvtDispatcherTest, NestedRaisesRunInsideTheOuterCallAndArgsAreShared) {
    // The addresses are only compared, never read, since the arguments passed to Trigger are gone
    // once that call ends.
    const EvtArgs* seen[2] = {nullptr, nullptr};
    EvtDispatcher::AddListener(Events::OnRefreshTaskUI, [&](const EvtArgs& args) {
        seen[0] = &args;
        calls.push_back("outer " + std::to_string(args.at(0).Int()));
    });
    EvtDispatcher::AddListener(Events::OnRefreshTaskUI, [&](const EvtArgs& args) {
        seen[1] = &args;
        // Trigger is synchronous: the inner listener finishes before this one returns, and only
        // then does the older outer listener run. That gives "inner 7" before "outer 7".
        EvtDispatcher::Trigger(Events::OnTaskGetReward, {args.at(0).Int()});
    });
    EvtDispatcher::AddListener(Events::OnTaskGetReward, [&](const EvtArgs& args) {
        calls.push_back("inner " + std::to_string(args.at(0).Int()));
    });
    EvtDispatcher::Trigger(Events::OnRefreshTaskUI, {7});
    EXPECT_EQ(calls, (std::vector<std::string>{"inner 7", "outer 7"}));
    // Both listeners of the outer event received the same object, not a copy each.
    EXPECT_EQ(seen[0], seen[1]);
}

struct AreaModelStub {
    int id = 4;
};
// Unrelated to AreaModelStub, to show that Model checks the stored type and does not just cast the
// pointer.
struct OtherModel {};

TEST(EvtArgTest, TypedGettersReadTheirKindAndRefuseOthers) {
    AreaModelStub area;
    const EvtArgs args{3, 2.5, true, &area};
    EXPECT_EQ(args[0].Int(), 3);
    EXPECT_DOUBLE_EQ(args[1].Double(), 2.5);
    EXPECT_TRUE(args[2].Bool());
    // The argument refers to the local area object, so area has to outlive args.
    EXPECT_EQ(args[3].Model<AreaModelStub>()->id, 4);
    // The getters convert nothing: an int read as a double throws, and so does a double read as an
    // int.
    EXPECT_THROW(args[0].Double(), std::runtime_error);
    EXPECT_THROW(args[1].Int(), std::runtime_error);
    EXPECT_THROW(args[3].Model<OtherModel>(), std::runtime_error);
    // The shared empty argument list is one object, returned by reference on each call.
    EXPECT_EQ(&EvtDispatcher::NoArgs(), &EvtDispatcher::NoArgs());
}

TEST(EventsTest, NamesFollowTheCatalogue) {
    EXPECT_EQ(EventsName(Events::None), "None");
    EXPECT_EQ(EventsName(Events::OnPassingSecond), "OnPassingSecond");
    EXPECT_EQ(EventsName(Events::OnMoneyChange), "OnMoneyChange");
    EXPECT_EQ(EventsName(Events::ChangeLanguage), "ChangeLanguage");
    // EventsCount has to stay one more than the last entry; an event added after ChangeLanguage
    // breaks this check.
    EXPECT_EQ(static_cast<int>(Events::ChangeLanguage), EventsCount - 1);
    // A value without a catalogue entry comes back as its number in text form instead of failing.
    EXPECT_EQ(EventsName(static_cast<Events>(77)), "77");
}

}  // namespace
