// Tests of the prioritised state machine.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Framework/FSM/FSM.h"

namespace {

// Records what the state machine does to its states and checks priorities, the default state,
// listeners and changes made from inside a state. States write their enter, run and exit calls to
// this one list, which the fixture clears because it is shared by all tests here. Idle and Walk
// add no behaviour; they are separate types so that dynamic_cast can tell which one is current and
// entry times can be kept apart.
std::vector<std::string> trace;

class Named : public BaseState {
public:
    explicit Named(std::string n) : name(std::move(n)) {}
    void Enter() override { trace.push_back("enter " + name); }
    void Execute() override { trace.push_back("run " + name); }
    void Exit() override { trace.push_back("exit " + name); }
    std::string name;
};
class Idle : public Named {
public:
    Idle() : Named("idle") {}
};
class Walk : public Named {
public:
    Walk() : Named("walk") {}
};

class FSMTest : public ::testing::Test {
protected:
    void SetUp() override { trace.clear(); }
    FSM fsm;
};

TEST_F(FSMTest, AHighPriorityStateIsReplacedOnlyAtItsPriority) {
    fsm.ChangeState(std::make_shared<Walk>(), 3);
    EXPECT_EQ(fsm.GetCurrentPriority(), 3);
    // This request and the next rank below 3. They are dropped, not queued, as the trace shows no
    // idle until the request at 3.
    fsm.ChangeState(std::make_shared<Idle>());
    fsm.ChangeState(std::make_shared<Idle>(), 2);
    EXPECT_EQ(dynamic_cast<Walk*>(fsm.GetCurrentState()) != nullptr, true);
    // An equal priority is enough to replace the state; it need not be higher.
    fsm.ChangeState(std::make_shared<Idle>(), 3);
    EXPECT_NE(dynamic_cast<Idle*>(fsm.GetCurrentState()), nullptr);
    EXPECT_EQ(trace, (std::vector<std::string>{"enter walk", "exit walk", "enter idle"}));
}

TEST_F(FSMTest, StoppingFallsBackToTheDefaultOrToNothing) {
    fsm.ChangeState(std::make_shared<Walk>());
    fsm.StopCurrentState();
    EXPECT_EQ(fsm.GetCurrentState(), nullptr) << "no next, no default";
    fsm.SetDefaultState(std::make_shared<Idle>());
    fsm.ChangeState(std::make_shared<Walk>(), 5);
    fsm.StopCurrentState();
    EXPECT_EQ(fsm.GetCurrentState(), fsm.GetDefaultState());
    // The priority falls from 5 back to 1 along with the state, so the stopped state's rank does
    // not go on blocking later changes.
    EXPECT_EQ(fsm.GetCurrentPriority(), 1);
}

TEST_F(FSMTest, UpdateEntersTheDefaultWithoutRecordingItsTime) {
    auto idle = std::make_shared<Idle>();
    fsm.SetDefaultState(idle);
    fsm.Update();
    fsm.Update();
    // The first Update only enters the default state; Execute starts with the second.
    EXPECT_EQ(trace, (std::vector<std::string>{"enter idle", "run idle"}));
    // -1 stands for a state type with no recorded entry, and entering by way of Update leaves
    // none.
    EXPECT_EQ(fsm.GetLastStateEnterTime(*idle), -1.0f);
    fsm.ChangeState(std::make_shared<Walk>());
    EXPECT_EQ(fsm.GetLastStateEnterTime(Walk()), 0.0f) << "times are kept per state type";
}

TEST_F(FSMTest, AFailingCallbackDoesNotStopTheOthers) {
    int enters = 0;
    // Placed ahead of the counting callback, so an exception that escaped would keep the count at
    // 0.
    fsm.stateEnters.push_back([](BaseState&) { throw std::runtime_error("bad listener"); });
    fsm.stateEnters.push_back([&](BaseState&) { ++enters; });
    fsm.ChangeState(std::make_shared<Walk>());
    EXPECT_EQ(enters, 1);
}

// A state that hands over to the next one from inside its own calls, as states do.
class HandOver : public Named {
public:
    HandOver(FSM& fsm, bool fromEnter) : Named("handover"), fsm(fsm), fromEnter(fromEnter) {}
    void Enter() override {
        Named::Enter();
        if (fromEnter) fsm.ChangeState(std::make_shared<Idle>());
    }
    void Execute() override {
        fsm.ChangeState(std::make_shared<Walk>());
        // Reads a member after the machine has moved on to Walk, so the machine has to keep the
        // old state alive until its Execute returns.
        trace.push_back("after change " + name);
    }
    FSM& fsm;
    bool fromEnter;
};

TEST_F(FSMTest, AStateMayChangeTheMachineFromItsOwnExecuteOrEnter) {
    fsm.ChangeState(std::make_shared<HandOver>(fsm, false));
    fsm.Update();
    EXPECT_NE(dynamic_cast<Walk*>(fsm.GetCurrentState()), nullptr);
    trace.clear();
    fsm.ChangeState(std::make_shared<HandOver>(fsm, true));
    EXPECT_NE(dynamic_cast<Idle*>(fsm.GetCurrentState()), nullptr);
    // The nested change runs in full inside the handover's Enter: it exits handover and enters
    // idle before the outer ChangeState resumes. The outer call must not put handover back as the
    // current state afterwards.
    EXPECT_EQ(trace, (std::vector<std::string>{"exit walk", "enter handover", "exit handover",
                                               "enter idle"}));
}

}  // namespace
