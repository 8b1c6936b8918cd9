/*
 * Shows a text and finishes on a tap. Start adds the tap callback and Exit removes it; the
 * destructor does not, so Exit has to run before the step is destroyed.
 */
#include "game/tasks/ShowInfoTutorial.h"

#include "game/tasks/TutorialPanel.h"

ShowInfoTutorial::ShowInfoTutorial(TutorialPanel* owner, std::string text) : txt(std::move(text)) {
    panel = owner;
    type = eTutorialType::ShowInfoToContinue;
}

void ShowInfoTutorial::Start() {
    panel->ShowInfoTxt(txt);
    panel->AddTapContinueCb(engine::Bind(this, &ShowInfoTutorial::OnTap));
}

void ShowInfoTutorial::Exit() {
    panel->RemoveTapContinueCb(engine::Bind(this, &ShowInfoTutorial::OnTap));
}

void ShowInfoTutorial::OnTap() {
    isFinish = true;
}
