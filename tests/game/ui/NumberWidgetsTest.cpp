// The rolling and jumping texts and the three bars, driven frame by frame.
#include <algorithm>

#include "engine/content/ContentLoader.h"
#include "engine/core/Time.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiContentTypes.h"
#include "game/ui/AnimatedProgressbar.h"
#include "game/ui/JumpNumCom.h"
#include "game/ui/RollNumCom.h"
#include "game/ui/UIProgressBarCom.h"
#include "game/util/RandomUtils.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

// Drives number texts and progress bars one engine tick at a time and compares what they show with
// values worked out from the frame count. Each test builds its widgets on rectangles from the UI
// fixture, sets their fields, then steps them with Frame, whose length is a sixtieth of a second
// unless the test passes another. Clock and random source are shared static state, which is why
// SetUp resets both before a test.
class NumberWidgetsTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::RegisterUiContentTypes();
        engine::Time::Reset();
        engine::Engine::ResetClock();
        // A fixed seed makes the random picks repeat from run to run.
        RandomUtils::Seed(5);
    }
    static void Frame(float dt = 1.0f / 60) { engine::Engine::Tick(dt); }
};

}  // namespace

TEST_F(NumberWidgetsTest, RollNumReachesTopSpeedThenStopsOnTheChoiceAfterThreeSlowerPasses) {
    auto* box = Rect("Roll", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 50}, {0, 0});
    auto* roll = box->sceneObject().AddComponent<RollNumCom>();
    roll->cellTemplate = "UI/rollnumcell";
    roll->SetRandOptions({{"x2", 60}, {"x5", 40}});
    std::vector<std::string> picked;
    // Asked to stop before the roll is at full speed.
    roll->Select([&](const std::string& t) { picked.push_back(t); }, "x5");
    // Only changes of speed are recorded, so the list does not depend on how many frames each
    // speed lasts.
    std::vector<float> speeds;
    // The limit of 600 frames, ten seconds, ends the loop even if the roll never reaches Stop.
    for (int i = 0; i < 600 && roll->currentState != eRollNumState::Stop; ++i) {
        Frame();
        if (speeds.empty() || speeds.back() != roll->currentSpeed)
            speeds.push_back(roll->currentSpeed);
    }
    // The values fit steps of 267 held within 0 and 800: 267, 534, then 801 cut to 800; on the way
    // down 533, 266, then -1 raised to 0. The early Select therefore did not cut the speeding up
    // short.
    EXPECT_EQ(speeds, (std::vector<float>{267, 534, 800, 533, 266, 0}));
    EXPECT_EQ(picked, std::vector<std::string>{"x5"});
    // The chosen text sits in the cell nearest the centre.
    auto nearest =
        std::min_element(roll->textObjs.begin(), roll->textObjs.end(), [](auto& a, auto& b) {
            // Cells lie above and below the centre, so the distance has to ignore the sign of y.
            return std::abs(a->transform().localPosition.y) <
                   std::abs(b->transform().localPosition.y);
        });
    EXPECT_EQ(RollNumCom::CellText(**nearest), "x5");
    // Half a second more of frames shows that the callback is not called again after the stop.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(picked.size(), 1u);

    // A single option of 100 percent is what an empty choice stops on.
    auto* other = Rect("Roll2", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 50}, {0, 100});
    auto* single = other->sceneObject().AddComponent<RollNumCom>();
    single->cellTemplate = "UI/rollnumcell";
    single->SetRandOptions({{"777", 100}});
    // No callback and no choice are given, so the roll has to pick the text itself.
    single->Select(nullptr);
    EXPECT_EQ(single->selectedTxt, "777");
}

TEST_F(NumberWidgetsTest, JumpNumShowsTheChoiceOnTheNextStepAndCallsOnce) {
    auto* label = Rect("Jump", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 50}, {0, 0});
    auto* text = label->sceneObject().AddComponent<engine::Text>();
    auto* jump = label->sceneObject().AddComponent<JumpNumCom>();
    jump->SetRandOptions({{"100", 50}, {"500", 50}});
    for (int i = 0; i < 10; ++i) Frame(0.06f);
    EXPECT_TRUE(text->text() == "100" || text->text() == "500");
    int calls = 0;
    // "999" is not among the options, so it can only come from this call.
    jump->Select([&](const std::string&) { ++calls; }, "999");
    Frame(0.06f);
    EXPECT_EQ(text->text(), "999");
    for (int i = 0; i < 10; ++i) Frame(0.06f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(text->text(), "999");
    jump->Reset();
    Frame(0.06f);
    // Rolling again draws from "100" and "500", so "999" cannot come back by chance.
    EXPECT_NE(text->text(), "999");
}

TEST_F(NumberWidgetsTest, SizedBarRoundsSnapsAndSlides) {
    auto* back = Img("Bg", {0, 0}, {400, 40});
    auto* front = Img("Fg", {0, 0}, {400, 40});
    auto* numberRect = Rect("Num", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 40}, {0, 0});
    auto* number = numberRect->sceneObject().AddComponent<engine::Text>();
    auto* bar = back->sceneObject().AddComponent<UIProgressBarCom>();
    bar->fg = front;
    bar->bg = back;
    bar->numberTxt = number;
    bar->smooth = 0.5f;
    Frame();

    // 0.456 is rounded to 0.46, which gives a front 184 pixels wide out of 400. The empty text
    // hides the number's object.
    bar->SetProgress(0.456f, eProgressBarAnimType::Immediately, "");
    EXPECT_FLOAT_EQ(bar->currentProgress, 0.46f);
    EXPECT_NEAR(front->rectTransform()->size().x, 400 * 0.46f, 0.01f);
    EXPECT_FALSE(numberRect->sceneObject().activeSelf());

    bar->SetProgress(0.49f, eProgressBarAnimType::Smooth, "49%");
    Frame();
    EXPECT_FLOAT_EQ(bar->currentProgress, 0.49f);  // under 0.05 away: at once
    EXPECT_TRUE(numberRect->sceneObject().activeSelf());
    EXPECT_EQ(number->text(), "49%");

    // The gap is now 0.51, too wide for the jump made above, so one frame has to leave the bar
    // between both ends.
    bar->SetProgress(1.0f, eProgressBarAnimType::Smooth, "");
    Frame();
    EXPECT_GT(bar->currentProgress, 0.49f);
    EXPECT_LT(bar->currentProgress, 1.0f);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FLOAT_EQ(bar->currentProgress, 1.0f);

    // In this mode the front shrinks from 400 by 20 in one frame, to 380, still far from its goal
    // of 200.
    bar->smooth = 20;  // pixels per frame
    bar->SetProgress(0.5f, eProgressBarAnimType::Anim, "");
    Frame();
    EXPECT_NEAR(front->rectTransform()->size().x, 380, 0.01f);
}

TEST_F(NumberWidgetsTest, GrowingBarStopsVisiblyAtFullAndScrollsItsTexture) {
    auto* rect = Rect("Bar", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 40}, {0, 0});
    auto* raw = rect->sceneObject().AddComponent<engine::RawImage>();
    auto* bar = rect->sceneObject().AddComponent<AnimatedProgressbar>();
    bar->m_barUI = raw;
    bar->Init(0.5f, 2.0f, false, 0.1f, 0.01f);
    EXPECT_FLOAT_EQ(rect->sceneObject().transform().localScale.x, 0.5f);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(rect->sceneObject().transform().localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(raw->uvRect.z, 1.0f);
    // Twenty frames at 0.01, the last argument of Init, move the texture by 0.2 in the negative
    // direction.
    EXPECT_NEAR(raw->uvRect.x, -0.2f, 1e-4);
}
