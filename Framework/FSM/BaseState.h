// A state of the prioritised state machine.
#pragma once

class BaseState {
public:
    virtual ~BaseState() = default;
    virtual void Enter() = 0;
    virtual void Execute() = 0;
    virtual void Exit() = 0;
};
