// The prioritised state machine.
#include "Framework/FSM/FSM.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

void CallGuarded(const std::vector<FSM::StateCallback>& callbacks, BaseState& state) {
    for (const auto& cb : callbacks) {
        // An empty std::function would throw std::bad_function_call when called, so it is passed
        // over.
        if (!cb) continue;
        try {
            cb(state);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("FSM state callback failed: ") + e.what());
        } catch (...) {
            engine::Log::Error("FSM state callback failed: unknown error");
        }
    }
}

}  // namespace

void FSM::ChangeState(std::shared_ptr<BaseState> state, int priority) {
    // Equal priority passes: at current priority 3 a request with 3 switches, while one with 2 is
    // dropped and not queued either.
    if (priority < m_currentPriority) return;
    // Queued first, because StopCurrentState takes the state to enter from m_nextState.
    SetNextState(std::move(state), priority);
    StopCurrentState();
}

void FSM::ChangeState(std::shared_ptr<BaseState> state) {
    if (m_currentPriority >= 2) return;
    SetNextState(std::move(state), DEFAULT_PRIORITY);
    StopCurrentState();
}

void FSM::StopCurrentState() {
    // Moving the pointer out leaves the machine with no current state during Exit and the exit
    // callbacks, while the local keeps the leaving state alive until they finish.
    if (auto leaving = std::move(m_currentState)) {
        leaving->Exit();
        CallGuarded(stateExits, *leaving);
    }
    // Reset before the early return, so a machine left without a state accepts default-priority
    // changes again.
    m_currentPriority = DEFAULT_PRIORITY;
    if (!m_nextState) {
        if (!m_defaultState) return;
        SetNextState(m_defaultState, DEFAULT_PRIORITY);
    }
    m_currentState = std::move(m_nextState);
    m_currentPriority = m_nextPriority;
    // Cleared before Enter runs, so a state that Enter queues for later is not wiped.
    ClearNextState();
    // Held here: Enter may change the state again, which would drop the machine's reference.
    const std::shared_ptr<BaseState> entering = m_currentState;
    entering->Enter();
    RecordStateTime(*entering, static_cast<float>(engine::Time::time()));
    CallGuarded(stateEnters, *entering);
}

void FSM::Update() {
    if (m_currentState) {
        // Held for the call: a state that changes the machine from Execute is otherwise freed
        // while it runs.
        const std::shared_ptr<BaseState> running = m_currentState;
        running->Execute();
    } else if (m_defaultState) {
        // The enter callbacks are not run on this path, and Execute first runs on the next Update.
        m_currentState = m_defaultState;
        m_currentState->Enter();
    }
}

void FSM::SetNextState(std::shared_ptr<BaseState> state, int priority) {
    m_nextState = std::move(state);
    m_nextPriority = priority;
}

void FSM::ClearNextState() {
    m_nextState.reset();
    m_nextPriority = DEFAULT_PRIORITY;
}

void FSM::RecordStateTime(const BaseState& state, float t) {
    // typeid of a polymorphic reference gives the dynamic type, so two objects of one class share
    // a single entry.
    lastStateTime[typeid(state)] = t;
}

float FSM::GetLastStateEnterTime(const BaseState& state) const {
    auto found = lastStateTime.find(typeid(state));
    return found == lastStateTime.end() ? -1.0f : found->second;
}
