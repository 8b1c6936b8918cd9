/*
 * Builds the introduction as a list of steps, hands it to the tutorial panel and records its end.
 * The panel owns the steps and runs them; after the last one it calls back here, where the
 * finished flag is saved and the panel closed.
 */
#include "game/tasks/TutorialMgr.h"

#include <memory>
#include <vector>

#include "Framework/Analytics/AnalyticsManager.h"
#include "Framework/Core/Mgr.h"
#include "Framework/Localization/LocalizationManager.h"
#include "Framework/UI/UIManager.h"
#include "game/state/DataStatic.h"
#include "game/tasks/DoSomethingTutorial.h"
#include "game/tasks/ShowInfoTutorial.h"
#include "game/tasks/TutorialModel.h"
#include "game/tasks/TutorialPanel.h"

void TutorialMgr::AddNewTutorial() {
    if (Mgr::analyMgr) Mgr::analyMgr->TutorialStart();
    TutorialPanel* panel = Mgr::uiMgr->Add<TutorialPanel>(false);
    std::vector<std::unique_ptr<BaseTutorial>> steps;
    steps.push_back(std::make_unique<DoSomethingTutorial>(panel, &TutorialMgr::DoSomething, 0.0f));
    for (const char* key : {"Tutorial1", "Tutorial2", "Tutorial3"}) {
        steps.push_back(
            std::make_unique<ShowInfoTutorial>(panel, Mgr::localizationMgr->GetStr(key)));
    }
    // The steps must be handed over before StartCurrent, which does nothing while the panel has no
    // step at its index.
    panel->ShowTutorial(std::move(steps), &TutorialMgr::OnFinishNewTutorial);
    panel->StartCurrent();
}

void TutorialMgr::OnFinishNewTutorial() {
    // Stored at once, so that the introduction counts as seen even if the game stops now.
    if (DataStatic::tutorial) DataStatic::tutorial->SetFinishNewIslandTutorial(true);
    if (Mgr::uiMgr) Mgr::uiMgr->Close<TutorialPanel>(true, false);
}
