// Touch camera: drag pans within bounds, wheel and pinch zoom within limits, focus moves, UI
// presses and the lock block input.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/TouchCameraController.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

// Drives the touch camera with made-up fingers and wheel steps and checks where it ends up
// looking. Most tests compare the ground under a screen point before and after a gesture, or the
// ground at the screen centre, within this tolerance. Events are fed first and a frame is run
// before the result is read. World, pointers, tweens and time scale are global, so the fixture
// resets them around a test.
constexpr float kEps = 1e-3f;
// The middle of the screen; Pinch spreads its fingers around it and the plugged ray source
// measures from it.
const glm::vec2 kCentre{360.0f, 640.0f};

struct FakeUi : IUiHitTest {
    // A bar across the top of the screen catches touches.
    bool IsOverCatchingGraphic(const glm::vec2& p) const override { return p.y < 100.0f; }
};

class TouchCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Pointer::Reset();
        Tweens::KillAll();
        Time::SetTimeScale(1.0f);
        camera = SceneObject::Create("Camera");
        // Tilted and also yawed by 30 degrees, so screen directions do not line up with the
        // world's x and z axes.
        camera->transform().SetEulerAngles({55.0f, 30.0f, 0.0f});
        camera->transform().SetPosition({0.0f, 30.0f, 0.0f});
        cam = camera->AddComponent<TouchCameraController>();
        cam->SetUi(&ui);
        cam->boundsMin = {-40.0f, -40.0f};
        cam->boundsMax = {40.0f, 40.0f};
        cam->minHeight = 10.0f;
        cam->maxHeight = 60.0f;
        // Needs the bounds and height limits set above, and puts the world origin in the middle of
        // the view at height 30.
        CentreOn({0, 0, 0});
        Frames(1);
    }
    void TearDown() override {
        // Tweens go before the world, so none is left running for a camera that no longer exists.
        // The time scale is restored because one test doubles it.
        Tweens::KillAll();
        Pointer::Reset();
        World::Reset();
        Time::SetTimeScale(1.0f);
    }

    // Moves the transform directly, without a gesture; PositionFor works out where the camera must
    // stand to look at p.
    void CentreOn(glm::vec3 p) { camera->transform().SetPosition(cam->PositionFor(p)); }
    void Press(glm::vec2 at, std::int64_t id = 0) { Pointer::Feed({id, PointerPhase::Down, at}); }
    void MoveTo(glm::vec2 at, std::int64_t id = 0) { Pointer::Feed({id, PointerPhase::Move, at}); }
    void Release(glm::vec2 at, std::int64_t id = 0) { Pointer::Feed({id, PointerPhase::Up, at}); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Tick(0.05f);
    }
    glm::vec3 Centre() const { return cam->FocusPoint().value(); }
    glm::vec3 GroundAt(glm::vec2 screen) const { return cam->ScreenToGround(screen).value(); }
    // Press, two moves and release are all fed before a single frame, so a whole gesture has to
    // work within one tick.
    void Drag(glm::vec2 from, glm::vec2 to, std::int64_t id = 0) {
        Press(from, id);
        MoveTo((from + to) * 0.5f, id);
        MoveTo(to, id);
        Release(to, id);
        Frames(1);
    }
    // Two fingers from `gap` pixels apart (horizontally, about the centre) to `newGap`.
    void Pinch(float gap, float newGap) {
        // For a gap of 50 the fingers land at x 335 and 385; a new gap of 600 takes them to 60 and
        // 660.
        Press(kCentre - glm::vec2(gap / 2, 0), 1);
        Press(kCentre + glm::vec2(gap / 2, 0), 2);
        MoveTo(kCentre - glm::vec2(newGap / 2, 0), 1);
        MoveTo(kCentre + glm::vec2(newGap / 2, 0), 2);
        Release(kCentre - glm::vec2(newGap / 2, 0), 1);
        Release(kCentre + glm::vec2(newGap / 2, 0), 2);
        Frames(1);
    }

    FakeUi ui;
    SceneObject* camera = nullptr;
    TouchCameraController* cam = nullptr;
};

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = kEps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(TouchCameraTest, DragKeepsTheGrabbedGroundUnderTheFingerAndKeepsRotationAndHeight) {
    const glm::quat rotation = camera->transform().rotation();
    for (glm::vec2 to : {glm::vec2(360, 900), glm::vec2(200, 500), glm::vec2(600, 700)}) {
        const glm::vec2 from = kCentre;
        // Read anew for each target, since the camera stays where the previous drag left it.
        const glm::vec3 grabbed = GroundAt(from);
        Drag(from, to);
        ExpectNear(GroundAt(to), grabbed);
        EXPECT_NEAR(cam->height(), 30.0f, kEps);
    }
    const glm::quat after = camera->transform().rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value; 1 means no
    // turn.
    EXPECT_NEAR(glm::abs(glm::dot(rotation, after)), 1.0f, 1e-5f);
}

TEST_F(TouchCameraTest, DragStopsAtTheBoundsAndComesBackAtOnce) {
    cam->boundsMin = {-5.0f, -5.0f};
    cam->boundsMax = {5.0f, 5.0f};
    // A long drag (the full screen height) pushes the centre onto the bounds.
    Press({360, 1270});
    MoveTo({360, 160});
    Frames(1);
    glm::vec3 c = Centre();
    // The yaw makes it unclear which side is hit first, so the larger of the two distances must be
    // exactly at the bound.
    EXPECT_NEAR(std::max(std::abs(c.x), std::abs(c.z)), 5.0f, kEps) << c.x << " " << c.z;
    // Moving back starts from the bound at once: nothing of the overshoot is owed.
    const glm::vec3 atBound = c;
    // The finger is still down from the long drag, and this brings it back by 100 pixels.
    MoveTo({360, 260});
    Frames(1);
    EXPECT_GT(glm::distance(Centre(), atBound), 0.5f);
    Release({360, 260});
    const glm::vec2 sweeps[][2] = {{{0, 1270}, {720, 160}},
                                   {{720, 1270}, {0, 160}},
                                   {{360, 160}, {360, 1270}},
                                   {{0, 700}, {720, 700}}};
    for (const auto& sweep : sweeps) {
        // Repeated so that the centre reaches a bound wherever the previous sweep left it.
        for (int i = 0; i < 3; ++i) Drag(sweep[0], sweep[1]);
        c = Centre();
        EXPECT_LE(std::abs(c.x), 5.0f + kEps);
        EXPECT_LE(std::abs(c.z), 5.0f + kEps);
        // Together with the two limits above, this puts the centre on the edge and not just
        // somewhere inside.
        EXPECT_NEAR(std::max(std::abs(c.x), std::abs(c.z)), 5.0f, kEps);
        EXPECT_NEAR(cam->height(), 30.0f, kEps);
    }
}

TEST_F(TouchCameraTest, TheBoundsShrinkAsTheCameraRisesAndZoomingOutPullsTheCentreIn) {
    cam->boundsMax = {40.0f, 20.0f};
    cam->zoomedOutBoundsMax = {40.0f, 0.0f};
    // The z limit runs from 20 at height 10 to 0 at height 60. Height 35 is halfway, giving 10,
    // and height 80 lies past the maximum and stays at 0.
    const struct {
        float height, maxZ;
    } cases[] = {{10.0f, 20.0f}, {35.0f, 10.0f}, {60.0f, 0.0f}, {80.0f, 0.0f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(cam->BoundsAt(c.height).second.y, c.maxZ, kEps) << "at height " << c.height;
        EXPECT_NEAR(cam->BoundsAt(c.height).first.y, -40.0f, kEps) << "unset side at " << c.height;
    }
    cam->SetHeight(10.0f);
    Frames(1);
    CentreOn({0, 0, 100});
    // Asking for z = 100 gives 20 with no frame in between, so the limit already applies to a
    // directly computed position.
    EXPECT_NEAR(Centre().z, 20.0f, kEps);
    // Zooming out at the edge brings the centre inside the smaller rectangle.
    for (int i = 0; i < 40; ++i) {
        Pointer::FeedWheel(-1.0f);
        Frames(1);
    }
    EXPECT_NEAR(cam->height(), 60.0f, kEps);
    EXPECT_NEAR(Centre().z, 0.0f, kEps);
}

TEST_F(TouchCameraTest, WheelAndPinchZoomAboutTheCentreAndClampAtBothLimits) {
    const glm::vec3 centre = Centre();
    Pointer::FeedWheel(1.0f);
    Frames(1);
    // One step in divides the height by the zoom factor.
    EXPECT_NEAR(cam->height(), 30.0f / cam->wheelZoomFactor, kEps);
    ExpectNear(Centre(), centre);

    struct Case {
        const char* what;
        std::function<void()> zoom;
        float height;
    };
    const Case cases[] = {
        {"wheel in", [] { Pointer::FeedWheel(40.0f); }, 10.0f},
        {"wheel out", [] { Pointer::FeedWheel(-40.0f); }, 60.0f},
        {"pinch open",
         [this] {
             // One pinch asks for 30 * 50 / 600 = 2.5, already below the minimum of 10; the second
             // pushes again at the limit.
             Pinch(50, 600);
             Pinch(50, 600);
         },
         10.0f},
        {"pinch close",
         [this] {
             // The reverse asks for 30 * 600 / 50 = 360, far above the maximum of 60.
             Pinch(600, 50);
             Pinch(600, 50);
         },
         60.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the height back, so a case does not start from the limit the previous one reached.
        cam->SetHeight(30.0f);
        c.zoom();
        Frames(1);
        EXPECT_NEAR(cam->height(), c.height, kEps);
        ExpectNear(Centre(), centre, 0.01f);
    }
}

TEST_F(TouchCameraTest, PinchKeepsTheGroundUnderTheMidpointAndPansWithIt) {
    const glm::vec2 a{260, 700}, b{460, 700};
    const glm::vec3 grabbed = GroundAt((a + b) * 0.5f);
    Press(a, 1);
    Press(b, 2);
    MoveTo(a + glm::vec2(-50, 80), 1);
    MoveTo(b + glm::vec2(50, 80), 2);
    Frames(1);
    // The fingers go from 200 to 300 pixels apart, so the height falls from 30 to 20.
    EXPECT_NEAR(cam->height(), 30.0f * 200.0f / 300.0f, kEps);
    // Both fingers also moved 80 pixels down, taking the midpoint from (360, 700) to (360, 780)
    // with the ground still under it.
    ExpectNear(GroundAt((a + b) * 0.5f + glm::vec2(0, 80)), grabbed, 0.01f);
    // Lifting one finger leaves the other dragging from where it is, without a jump.
    Release(a + glm::vec2(-50, 80), 1);
    Frames(1);
    // Taken after the lift has been processed, so a jump caused by the lift itself would not show
    // here; the next move of 100 pixels must keep this ground under the finger.
    const glm::vec3 under = GroundAt(b + glm::vec2(50, 80));
    MoveTo(b + glm::vec2(50, 180), 2);
    Frames(1);
    ExpectNear(GroundAt(b + glm::vec2(50, 180)), under, 0.01f);
}

TEST_F(TouchCameraTest, FocusReachesThePointInGameTimeAndCallsBackOnce) {
    int arrived = 0;
    const glm::vec3 goal{12.0f, 0.0f, -7.0f};
    Time::SetTimeScale(2.0f);
    Frames(1);
    cam->FocusOn(goal, 1.0f, [&] { ++arrived; });
    EXPECT_TRUE(cam->isFocusing());
    // Nine frames of 0.05 s at double speed fall just short of the one second asked for; two more
    // make 1.1.
    Frames(9);  // 0.9 game seconds
    EXPECT_EQ(arrived, 0);
    EXPECT_GT(glm::distance(Centre(), goal), 0.01f);
    Frames(2);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(cam->isFocusing());
    ExpectNear(Centre(), goal);
    EXPECT_NEAR(cam->height(), 30.0f, kEps);
    // Runs well past the arrival to show that the callback does not fire again.
    Frames(20);
    EXPECT_EQ(arrived, 1);
}

TEST_F(TouchCameraTest, FocusClampsToBoundsAndANewFocusReplacesTheOldWithoutItsCallback) {
    int first = 0, second = 0;
    cam->FocusOn({100.0f, 0.0f, 0.0f}, 0.5f, [&] { ++first; });
    // Only 0.15 s of the first focus has passed when the second one replaces it.
    Frames(3);
    cam->FocusOn({-100.0f, 0.0f, -100.0f}, 0.5f, [&] { ++second; });
    Frames(12);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // Both coordinates are clamped separately, from -100 to the bound at -40.
    ExpectNear(Centre(), {-40.0f, 0.0f, -40.0f});

    int instant = 0;
    // A duration of zero arrives, and calls back, by the next frame.
    cam->FocusOn({3.0f, 0.0f, 4.0f}, 0.0f, [&] { ++instant; });
    Frames(1);
    EXPECT_EQ(instant, 1);
    ExpectNear(Centre(), {3.0f, 0.0f, 4.0f});
}

TEST_F(TouchCameraTest, PressesBegunOverTheUiDoNothing) {
    const glm::vec3 start = camera->transform().position();
    // Starts inside the UI bar and ends far outside it: where the press began decides.
    Drag({360, 50}, {360, 900});
    Drag({100, 80}, {600, 400});
    ExpectNear(camera->transform().position(), start);
    // A UI press does not join a pinch either: the one real finger drags alone.
    Press({360, 50}, 1);
    Press(kCentre, 2);
    const glm::vec3 grabbed = GroundAt(kCentre);
    MoveTo({360, 900}, 1);
    MoveTo({360, 740}, 2);
    Frames(1);
    // Finger 1 travelled 850 pixels, so any pinch would have changed the height.
    EXPECT_NEAR(cam->height(), 30.0f, kEps);
    ExpectNear(GroundAt({360, 740}), grabbed, 0.01f);
}

TEST_F(TouchCameraTest, LockedOrFocusingControllerIgnoresInputAndResumesFromTheFinger) {
    const glm::vec3 start = camera->transform().position();
    cam->SetLocked(true);
    Drag(kCentre, {360, 1000});
    Pinch(50, 600);
    Pointer::FeedWheel(5.0f);
    Frames(1);
    ExpectNear(camera->transform().position(), start);

    // Held through the lock: once unlocked, only the movement after it counts.
    Press(kCentre);
    MoveTo({360, 1100});
    Frames(1);
    cam->SetLocked(false);
    // The ground is taken where the finger is at the moment of unlocking, not where it first
    // pressed.
    const glm::vec3 grabbed = GroundAt({360, 1100});
    MoveTo({360, 1000});
    Release({360, 1000});
    Frames(1);
    ExpectNear(GroundAt({360, 1000}), grabbed, 0.01f);

    const glm::vec3 before = camera->transform().position();
    // The goal is the point already in view, so the focus moves nothing itself and any shift would
    // come from the drag.
    cam->FocusOn(Centre(), 0.5f);
    Drag(kCentre, {360, 1000});
    ExpectNear(camera->transform().position(), before, 0.01f);
}

TEST_F(TouchCameraTest, PluggedRaySourceDrivesTheMapping) {
    // A straight-down orthographic view, 10 pixels per world unit, x right and z up the screen.
    cam->SetRaySource([this](const glm::vec2& s) {
        // The tilt of the camera plays no part in this mapping: rays go straight down, and the
        // point in view is the one right below the camera.
        const glm::vec3 p = camera->transform().position();
        return ScreenRay{{p.x + (s.x - 360) / 10, p.y, p.z - (s.y - 640) / 10}, {0, -1, 0}};
    });
    camera->transform().SetPosition({0, 30, 0});
    Drag(kCentre, {460, 840});
    // The finger moves 100 pixels right and 200 down, which is 10 units in x and -20 in z; the
    // camera goes the opposite way to hold the ground.
    ExpectNear(Centre(), {-10.0f, 0.0f, 20.0f});
}

TEST(TouchCameraContent, ReadsFieldsAndRejectsBadLimits) {
    // This test runs without the fixture, so it clears the world itself.
    World::Reset();
    TouchCameraController::RegisterContentType();
    ASSERT_TRUE(ComponentRegistry::Has("TouchCameraController"));
    SceneObject* o = SceneObject::Create("Camera");
    Component* c = ComponentRegistry::Create("TouchCameraController", *o);
    ContentContext ctx("Scenes/S1.json", nullptr, nullptr);
    ComponentRegistry::Read("TouchCameraController", *c,
                            {{"boundsMin", {-10, -20}},
                             {"boundsMax", {10, 20}},
                             {"zoomedOutBoundsMax", {5, 8}},
                             {"minHeight", 5},
                             {"maxHeight", 25},
                             {"locked", true}},
                            ctx);
    auto& cam = static_cast<TouchCameraController&>(*c);
    EXPECT_EQ(cam.boundsMin, glm::vec2(-10, -20));
    EXPECT_EQ(cam.boundsMax, glm::vec2(10, 20));
    EXPECT_EQ(cam.zoomedOutBoundsMax, glm::vec2(5, 8));
    // A side that the content leaves out stays unset, even when its counterpart is given.
    EXPECT_FALSE(cam.zoomedOutBoundsMin.has_value());
    EXPECT_EQ(cam.maxHeight, 25.0f);
    EXPECT_TRUE(cam.locked());
    // In turn: a minimum height above the maximum, three numbers where two belong, a minimum x of
    // 50 against the maximum of 10 read above, and zoomed-out bounds whose minimum x of 0 exceeds
    // the maximum of -1.
    for (const nlohmann::json& bad :
         {nlohmann::json{{"minHeight", 30}, {"maxHeight", 20}},
          nlohmann::json{{"boundsMin", {1, 2, 3}}}, nlohmann::json{{"boundsMin", {50, 0}}},
          nlohmann::json{{"zoomedOutBoundsMin", {0, 0}}, {"zoomedOutBoundsMax", {-1, 5}}}}) {
        EXPECT_THROW(ComponentRegistry::Read("TouchCameraController", *c, bad, ctx),
                     std::runtime_error)
            << bad.dump();
    }
    World::Reset();
}

}  // namespace
