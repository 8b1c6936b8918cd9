// A component that drives its own state machine every frame.
#pragma once

#include <memory>

#include "Framework/FSM/FSM.h"
#include "engine/core/Component.h"

class BaseFSMCom : public engine::Component {
public:
    // Uses the overload without a priority, so the request is ignored while the current state runs
    // at priority 2 or above.
    void ChangeState(std::shared_ptr<BaseState> s) { fsm.ChangeState(std::move(s)); }
    void StopCurrentState() { fsm.StopCurrentState(); }
    void SetDefaultState(std::shared_ptr<BaseState> s) { fsm.SetDefaultState(std::move(s)); }
    void SetNextState(std::shared_ptr<BaseState> s) { fsm.SetNextState(std::move(s)); }
    BaseState* GetDefaultState() const { return fsm.GetDefaultState(); }
    BaseState* GetCurrentState() const { return fsm.GetCurrentState(); }
    BaseState* GetNextState() const { return fsm.GetNextState(); }

    // Public because explicit priorities, the enter and exit callbacks and the entry times are
    // reached only through it, not through the wrappers above.
    FSM fsm;

protected:
    void Update() override {
        if (fsm.GetCurrentState() || fsm.GetDefaultState()) fsm.Update();
    }
};
