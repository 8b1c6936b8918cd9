// The tutorial panel's steps on its template: text steps closed by taps, the hole that closes
// in over 18 frames, click and camera steps, and the end of a sequence.
#include "Framework/Core/SupportBehavior.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiContentTypes.h"
#include "game/GameComponents.h"
#include "game/tasks/CamFollowTutorial.h"
#include "game/tasks/ClickTutorial.h"
#include "game/tasks/DoSomethingTutorial.h"
#include "game/tasks/ShowInfoTutorial.h"
#include "game/tasks/TutorialPanel.h"
#include "game/tasks/TutorialPanelCom.h"
#include "tests/Framework/FrameworkFixture.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

// A text step that counts its exits.
class CountingStep : public ShowInfoTutorial {
public:
    using ShowInfoTutorial::ShowInfoTutorial;
    // Counts the call and then lets the text step do its real exit, so the panel behaves as it
    // would with a plain step.
    void Exit() override {
        ++exits;
        ShowInfoTutorial::Exit();
    }
    int exits = 0;
};

class TutorialPanelTest : public uitest::UiTest {
protected:
    // The order matters: UiTest::SetUp provides the root, and the content types and components are
    // registered before the template that is built from them. If the template fails to load, the
    // assertion returns before Init can run without an object.
    void SetUp() override {
        FrameworkFixture::ResetAll();
        UiTest::SetUp();
        engine::RegisterUiContentTypes();
        RegisterGameComponents();
        SupportBehavior::inst();
        panel = std::make_unique<TutorialPanel>();
        panel->m_go = engine::ContentLoader::InstantiateFile("UI/tutorialpanel", root);
        ASSERT_TRUE(panel->m_go);
        panel->Init();
    }
    // The panel is destroyed while the scene and the framework it uses are still up.
    void TearDown() override {
        panel.reset();
        UiTest::TearDown();
        FrameworkFixture::ResetAll();
    }
    static void Frame(float dt = 1.0f / 60) { engine::Engine::Tick(dt); }
    void Tap() { panel->m_panel->TapToContinueBtn->Press(); }

    std::unique_ptr<TutorialPanel> panel;
};

}  // namespace

TEST_F(TutorialPanelTest, TheHoleClosesFrom2000To200InEighteenFrames) {
    panel->SetMaskHoleTo(40, -120, 0, true);
    EXPECT_EQ(panel->holeRadius(), 2000);
    EXPECT_EQ(panel->holeCenter(), glm::vec3(40, -120, 0));
    EXPECT_TRUE(panel->handShown());
    EXPECT_EQ(panel->m_panel->HandGo->transform().localPosition, glm::vec3(40, -120, 0));
    std::vector<int> radii;
    // Seven frames more than the hole needs, to show that it stops at 200 and shrinks no further.
    for (int i = 0; i < 25; ++i) {
        Frame();
        radii.push_back(panel->holeRadius());
    }
    // Each frame takes 100 off the radius: 1900 after the first (i = 0), 200 after the eighteenth
    // (i = 17).
    for (int i = 0; i < 18; ++i) EXPECT_EQ(radii[i], 1900 - 100 * i) << "frame " << i + 1;
    EXPECT_EQ(radii[17], 200);
    EXPECT_EQ(radii.back(), 200);

    // Lifting the dimming leaves the hand from the earlier call on show; dimming everything, as
    // the next call does, hides it.
    panel->ShowMask(false, true);
    EXPECT_EQ(panel->holeRadius(), TutorialPanel::kDimNothing);
    EXPECT_TRUE(panel->handShown());
    panel->ShowMask(true, true);
    EXPECT_EQ(panel->holeRadius(), TutorialPanel::kDimAll);
    EXPECT_FALSE(panel->handShown());
}

TEST_F(TutorialPanelTest, TextStepsWaitForATapAfterTheyStartAndTheLastExitsTwice) {
    int callbacks = 0, finished = 0;
    std::vector<std::unique_ptr<BaseTutorial>> steps;
    steps.push_back(std::make_unique<DoSomethingTutorial>(
        panel.get(), [&] { ++callbacks; }, 0.0f));
    steps.push_back(std::make_unique<CountingStep>(panel.get(), "first"));
    steps.push_back(std::make_unique<CountingStep>(panel.get(), "second"));
    // Moving the vector moves only the unique_ptrs, so these pointers still reach the steps. They
    // are read after the sequence has ended, which also relies on the panel keeping its steps
    // until then.
    auto* first = static_cast<CountingStep*>(steps[1].get());
    auto* second = static_cast<CountingStep*>(steps[2].get());
    panel->ShowTutorial(std::move(steps), [&] { ++finished; });
    panel->StartCurrent();

    Tap();  // before the text step started: ignored
    // Enough frames for the zero-second callback step to finish and for the first text step to
    // start and accept taps.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(panel->index, 1);
    EXPECT_FALSE(first->IsFinish());
    EXPECT_EQ(panel->holeRadius(), TutorialPanel::kDimAll);

    Tap();
    EXPECT_TRUE(first->IsFinish());
    // The tap only marks the step as finished; its exit and the move to the next index happen in
    // the following frame.
    Frame();
    EXPECT_EQ(panel->index, 2);
    EXPECT_EQ(first->exits, 1);
    Tap();
    Frame();
    EXPECT_EQ(second->exits, 2);  // once when it finished, once more when the sequence ended
    EXPECT_EQ(finished, 1);
    // Once the sequence is over, further frames must neither call the end callback nor exit the
    // last step again.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(second->exits, 2);
}

TEST_F(TutorialPanelTest, AClickStepFinishesOnlyOnAnEventItsPredicateAccepts) {
    engine::SceneObject* button = engine::SceneObject::Create("Target", root);
    ClickTutorial click(
        panel.get(), Events::OnAreaUnlock, [&]() -> engine::SceneObject* { return button; },
        [](const EvtArgs& args) { return !args.empty() && args[0].Int() == 3; }, true,
        glm::vec3(10, 20, 0));
    click.Start();
    EXPECT_EQ(panel->holeRadius(), 2000);
    EXPECT_EQ(panel->holeCenter(), glm::vec3(10, 20, 0));
    // The right event with the wrong argument: the predicate accepts only 3, so the step goes on
    // waiting.
    EvtDispatcher::Trigger(Events::OnAreaUnlock, {2});
    EXPECT_FALSE(click.IsFinish());
    EvtDispatcher::Trigger(Events::OnAreaUnlock, {3});
    EXPECT_TRUE(click.IsFinish());
    click.Exit();
    EXPECT_EQ(panel->holeRadius(), TutorialPanel::kDimAll);
    // The flag is put back by hand, because a step still listening would set it again on the next
    // accepted event.
    click.isFinish = false;  // no longer listening
    EvtDispatcher::Trigger(Events::OnAreaUnlock, {3});
    EXPECT_FALSE(click.IsFinish());
}

TEST_F(TutorialPanelTest, ACameraStepWithoutAnEventEndsAfterItsSeconds) {
    // With Events::None there is nothing to wait for, so only the 0.5 s can end the step.
    CamFollowTutorial cam(panel.get(), nullptr, nullptr, Events::None, 0.5f);
    cam.Start();
    EXPECT_EQ(panel->holeRadius(), TutorialPanel::kDimNothing);
    int frames = 0;
    // The limit of 100 frames turns a step that never ends into a failed check instead of a hang.
    while (!cam.IsFinish() && frames < 100) {
        Frame(0.1f);
        ++frames;
    }
    // Frames are 0.1 s long and their sum is not exact, so the step may end on the fifth or the
    // sixth; the margin of 1e-4 absorbs the rounding.
    EXPECT_GE(engine::Time::time(), 0.5 - 1e-4);
    EXPECT_LT(engine::Time::time(), 0.6 + 1e-4);
    cam.Exit();
}
