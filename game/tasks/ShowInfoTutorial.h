// A text step: the dimmed panel shows a line of text and waits for a tap on it.
#pragma once

#include <string>

#include "game/tasks/BaseTutorial.h"

class ShowInfoTutorial : public BaseTutorial {
public:
    ShowInfoTutorial(TutorialPanel* panel, std::string txt);
    // Shows the text and listens for the tap-to-continue button; taps before this do not count.
    void Start() override;
    void Exit() override;

    std::string txt;

private:
    void OnTap();
};
