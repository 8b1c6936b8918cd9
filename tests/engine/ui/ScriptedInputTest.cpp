// Input scripts: the format with its errors by line, and playback through the pointer stream
// onto a UI button, a screen point and a drag.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/GroundProjection.h"
#include "engine/input/TapGesture.h"
#include "engine/input/TouchCameraController.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScriptedInput.h"

using namespace uitest;

namespace {

// Tests the input script format and its playback. The first two tests call only the parser: one
// checks the fields of each parsed action, the other the message for each kind of bad line. The
// later ones share a fixture: a script is parsed, handed to the static ScriptedInput player, and
// engine frames run until its actions are past. Results are read from what the input reached, such
// as a click count or a list of taps, and from the failure that Application holds.
TEST(InputScript, ParsesEveryAction) {
    const auto actions = ParseInputScript(
        "# a comment\n\nscreen 900 1600\n0.5 tap MainPanel/BottomRoot/Order\n1 tap-screen 10 20\n"
        "1 tap-floor 3 -4\n2 hold A/B 1.5\n2.5 hold-screen 5 6 0.25\n3 drag 1 2 3 4 0.5\n4 key "
        "Space\n",
        "s.txt");
    // Ten lines give seven actions: the comment, the blank line and the screen line add none.
    ASSERT_EQ(actions.size(), 7u);
    EXPECT_EQ(actions[0].kind, InputAction::Kind::Tap);
    EXPECT_EQ(actions[0].path, "MainPanel/BottomRoot/Order");
    // The screen size is stored on the action itself, though the script gave it on a line of its
    // own.
    EXPECT_EQ(actions[0].screen, glm::vec2(900, 1600));
    EXPECT_EQ(actions[2].a, glm::vec2(3, -4));
    EXPECT_EQ(actions[3].seconds, 1.5f);
    EXPECT_EQ(actions[5].b, glm::vec2(3, 4));
    EXPECT_EQ(actions[6].key, Key::Space);
    EXPECT_EQ(actions[6].line, 10);
}

TEST(InputScript, ABadLineIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 tap A\n0.5 tap B\n", "s.txt line 2: the time 0.5 is before the previous action's"},
        {"x tap A\n", "s.txt line 1: the time must be a number, got \"x\""},
        {"1 jump\n", "s.txt line 1: unknown action \"jump\""},
        {"1 tap-screen 5\n", "s.txt line 1: missing y"},
        {"1 key F13\n", "s.txt line 1: unknown key \"F13\""},
        {"1 tap A B\n", "s.txt line 1: unexpected \"B\" at the end"},
        {"\n\n1 hold A -1\n", "s.txt line 3: the seconds must not be negative"},
    };
    // The trace prints the script text with a failure, since all the cases share the same checks.
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        try {
            ParseInputScript(text, "s.txt");
            FAIL() << "accepted";
        } catch (const std::runtime_error& e) {
            // rfind with position 0 matches only at the start, so a message may carry more text
            // after the expected part.
            EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << e.what();
        }
    }
}

class ScriptedInputTest : public UiTest {
protected:
    // Playback is static and would outlive the test, so it stops before the base class resets the
    // pointer and the world it acts on.
    void TearDown() override {
        ScriptedInput::Stop();
        Application::Reset();
        UiTest::TearDown();
    }
    // The argument is a point on the engine clock, not a duration: after RunSeconds(1.0), a call
    // with 0.5 runs no frame.
    void RunSeconds(double seconds) {
        while (Time::time() < seconds) Engine::Tick(1.0f / 60.0f);
    }
};

TEST_F(ScriptedInputTest, TapsAButtonByPathAndTheFloorBehindNothing) {
    Image* img = Img("Press", {0, 0}, {200, 100});
    auto* button = img->sceneObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    std::vector<glm::vec2> taps;
    // Given the event system, the gesture can leave out taps that the UI took; without it the
    // press on the button could count as a floor tap.
    TapGesture tap([&](const glm::vec2& p) { taps.push_back(p); }, &EventSystem::Get());
    ScriptedInput::Play(ParseInputScript("0.2 tap Canvas/Press\n0.5 tap-screen 20 30\n", "s"), "s");
    RunSeconds(1.0);
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(taps.size(), 1u) << "the button's tap never reaches the floor";
    EXPECT_EQ(taps[0], glm::vec2(20, 30));
    EXPECT_TRUE(ScriptedInput::finished());
    // Both actions count as played, including the one the button took.
    EXPECT_EQ(ScriptedInput::played(), 2);
}

TEST_F(ScriptedInputTest, AMissingElementFailsTheRunNamingTheLine) {
    ScriptedInput::Play(ParseInputScript("\n0.1 tap Canvas/Nothing\n", "play.txt"), "play.txt");
    RunSeconds(0.5);
    ASSERT_TRUE(Application::failure());
    EXPECT_EQ(*Application::failure(), "play.txt line 2: no active UI element \"Canvas/Nothing\"");
}

TEST_F(ScriptedInputTest, ScreenPointsScaleFromTheScriptsScreen) {
    std::vector<glm::vec2> taps;
    TapGesture tap([&](const glm::vec2& p) { taps.push_back(p); });
    ScriptedInput::Play(ParseInputScript("screen 900 1600\n0.1 tap-screen 100 200\n", "s"), "s");
    RunSeconds(0.5);
    ASSERT_EQ(taps.size(), 1u);
    // Each axis scales by itself: 100 * 450 / 900 = 50 and 200 * 800 / 1600 = 100.
    EXPECT_EQ(taps[0], glm::vec2(50, 100));  // on the 450 x 800 screen
}

TEST_F(ScriptedInputTest, AFloorTapLandsWhereTheTouchCamerasOwnCameraSeesThePoint) {
    // A controller whose built-in model (720 x 1280) is not the 450 x 800 screen: the tap goes
    // through the Camera on its object, as taps are cast back from it.
    auto* rig = SceneObject::Create("Rig");
    rig->transform().SetPosition({0, 20, 10});
    // Pitched 60 degrees down and facing -z from height 20, the view centres near z = 10 - 20 /
    // tan 60 = -1.5, so the tapped point is in sight.
    rig->transform().SetRotation(glm::quat(glm::radians(glm::vec3(60, 180, 0))));
    auto* camera = rig->AddComponent<Camera>();
    camera->fieldOfView = 42;
    rig->AddComponent<TouchCameraController>();
    std::vector<glm::vec2> taps;
    TapGesture tap([&](const glm::vec2& p) { taps.push_back(p); });
    ScriptedInput::Play(ParseInputScript("0.1 tap-floor 3 -4\n", "s"), "s");
    RunSeconds(0.5);
    ASSERT_EQ(taps.size(), 1u);
    // Casting the recorded tap back through the same camera must give the scripted floor point; a
    // tap projected with another field of view or aspect would land elsewhere.
    const auto ground = HitGround(camera->ScreenPointToRay(taps[0]));
    ASSERT_TRUE(ground.has_value());
    EXPECT_NEAR(ground->x, 3.0f, 1e-3f);
    EXPECT_NEAR(ground->z, -4.0f, 1e-3f);
}

}  // namespace
