// A small prioritised state machine: a change goes through only at or above the current priority.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "Framework/FSM/BaseState.h"

class FSM {
public:
    static constexpr int DEFAULT_PRIORITY = 1;
    using StateCallback = std::function<void(BaseState&)>;

    // Switches to state if priority is at least the current one; ignored otherwise.
    void ChangeState(std::shared_ptr<BaseState> state, int priority);
    // Switches with priority 1 while the current priority is below 2.
    void ChangeState(std::shared_ptr<BaseState> state);
    // Exits the current state, then enters the next one (or the default when none is queued)
    // and records its entry time. Exit and enter callbacks are guarded one by one.
    void StopCurrentState();
    // Executes the current state, or enters the default when there is none (no time record).
    void Update();

    void SetNextState(std::shared_ptr<BaseState> state, int priority);
    void SetNextState(std::shared_ptr<BaseState> state) { SetNextState(std::move(state), 1); }
    void ClearNextState();
    bool IsPriEqualOrThanCurrent(int priority) const { return priority >= m_currentPriority; }

    void SetDefaultState(std::shared_ptr<BaseState> state) { m_defaultState = std::move(state); }
    BaseState* GetDefaultState() const { return m_defaultState.get(); }
    BaseState* GetCurrentState() const { return m_currentState.get(); }
    BaseState* GetNextState() const { return m_nextState.get(); }
    int GetCurrentPriority() const { return m_currentPriority; }

    // Entry times are kept per state type.
    void RecordStateTime(const BaseState& state, float t);
    // The last recorded entry time of the state's type, or -1.
    float GetLastStateEnterTime(const BaseState& state) const;

    std::vector<StateCallback> stateExits;
    std::vector<StateCallback> stateEnters;

private:
    std::shared_ptr<BaseState> m_defaultState, m_currentState, m_nextState;
    int m_currentPriority = DEFAULT_PRIORITY;
    int m_nextPriority = DEFAULT_PRIORITY;
    std::map<std::type_index, float> lastStateTime;
};
