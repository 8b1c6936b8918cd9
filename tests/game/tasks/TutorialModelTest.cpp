// The tutorial flag is saved the moment it changes.
#include "Framework/Save/SaveManager.h"
#include "game/tasks/TutorialModel.h"
#include "tests/Framework/Save/SaveStoreFixture.h"

// Loads the tutorial info, sets the finished flag through the model, then loads a second copy,
// which can show the flag only if the setter itself saved it.
class TutorialModelTest : public SaveStoreFixture {};

TEST_F(TutorialModelTest, TheFinishedFlagIsSavedAtOnce) {
    auto model = TutorialModel::GetTutorial(
        std::make_shared<TutorialInfo>(Kestrel::SaveManager::Load<TutorialInfo>()));
    EXPECT_FALSE(model->HasFinishNewIslandTutorial());
    model->SetFinishNewIslandTutorial(true);
    EXPECT_TRUE(Kestrel::SaveManager::Load<TutorialInfo>().hasFinishNewTutorial);
}
