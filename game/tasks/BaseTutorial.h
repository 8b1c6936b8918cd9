// One step of a tutorial played on the tutorial panel: started by the panel, finished by its own
// condition, then exited by the panel.
#pragma once

class TutorialPanel;

enum class eTutorialType { ShowInfoToContinue = 0, MaskClickToContinue = 1 };

class BaseTutorial {
public:
    virtual ~BaseTutorial() = default;
    virtual bool IsFinish() { return isFinish; }
    virtual void Start() {}
    virtual void Exit() {}

    eTutorialType type = eTutorialType::ShowInfoToContinue;
    TutorialPanel* panel = nullptr;
    bool isFinish = false;
};
