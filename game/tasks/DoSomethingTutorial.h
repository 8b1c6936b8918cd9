// A callback step: runs a callback after a delay in real seconds, then is finished.
#pragma once

#include <functional>

#include "game/tasks/BaseTutorial.h"

class DoSomethingTutorial : public BaseTutorial {
public:
    DoSomethingTutorial(TutorialPanel* panel, std::function<void()> callback, float delaySec);
    ~DoSomethingTutorial() override;
    void Start() override;

    std::function<void()> callback;
    float delaySec;

private:
    void Run();
};
