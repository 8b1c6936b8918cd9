// Cameras: a ground point survives world -> screen -> ray for both projections and several
// screens; cameras draw by depth and only the layers of their mask; the touch camera follows a
// camera on its object.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/GroundProjection.h"
#include "engine/input/TouchCameraController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

// Checks Camera by carrying points between world, screen and ground, and by rendering a tiny scene
// on a NullRenderDevice. The round trip projects a ground point to a pixel, turns the pixel into a
// ray and meets the ground with it, so an error in either direction shows up as a shifted point.
// Other tests pin the edges of the view, the drawing order and layer masks, and the agreement of
// the touch controller with the camera on its object. World and Screen are global, so tests reset
// the world and set the screen size they need first.
struct RoundTripCase {
    bool orthographic;
    int width, height;
    glm::vec3 ground;
};

class CameraRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {
protected:
    void SetUp() override { World::Reset(); }
    // Puts back the usual size, because the cases change a setting that outlives the test.
    void TearDown() override { Screen::Set(450, 800); }
};

TEST_P(CameraRoundTripTest, GroundPointComesBackThroughTheScreen) {
    const RoundTripCase& c = GetParam();
    Screen::Set(c.width, c.height);
    SceneObject* o = SceneObject::Create("Camera");
    o->transform().SetPosition({3, 28, -20});
    // Pitch and yaw together make world x and z both depend on each screen axis, so swapped or
    // mirrored axes cannot cancel out.
    o->transform().SetEulerAngles({52, 35, 0});
    auto* cam = o->AddComponent<Camera>();
    cam->orthographic = c.orthographic;
    cam->orthographicSize = 14;
    const glm::vec3 screen = cam->WorldToScreenPoint(c.ground);
    // A positive z means the point is in front of the camera, without which the ray back would be
    // meaningless.
    EXPECT_GT(screen.z, 0);
    // Only the pixel is passed on; the depth is dropped and must be regained by meeting the
    // ground.
    const ScreenRay ray = cam->ScreenPointToRay(glm::vec2(screen));
    const auto hit = HitGround(ray);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->x, c.ground.x, 1e-4);
    EXPECT_NEAR(hit->z, c.ground.z, 1e-4);
}

// Covers upright, tall and wide screens, since the aspect ratio enters both directions of the
// conversion. All points have y = 0, so only x and z are compared.
INSTANTIATE_TEST_SUITE_P(Cases, CameraRoundTripTest,
                         ::testing::Values(RoundTripCase{false, 450, 800, {0, 0, 0}},
                                           RoundTripCase{false, 450, 800, {12.5f, 0, 7.25f}},
                                           RoundTripCase{false, 1080, 2400, {-6, 0, 15}},
                                           RoundTripCase{false, 800, 450, {9, 0, -3}},
                                           RoundTripCase{true, 450, 800, {2, 0, 4}},
                                           RoundTripCase{true, 768, 1024, {-8, 0, 11}}));

TEST(CameraTest, ScreenCentreLooksAlongForwardAndEdgesSpanTheFieldOfView) {
    World::Reset();
    Screen::Set(450, 800);
    SceneObject* o = SceneObject::Create("Camera");
    auto* cam = o->AddComponent<Camera>();
    // The angle spans the full height of the picture, so the ray through the top edge leaves
    // forward by half of it, 30 degrees.
    cam->fieldOfView = 60;
    const ScreenRay centre = cam->ScreenPointToRay({225, 400});
    EXPECT_NEAR(glm::dot(centre.direction, o->transform().forward()), 1.0f, 1e-6f);
    // Pixel y counts down from the top, so 0 is the upper edge.
    const ScreenRay top = cam->ScreenPointToRay({225, 0});
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(top.direction, o->transform().forward()))), 30.0f,
                1e-3f);
    EXPECT_GT(top.direction.y, 0);  // the top of the picture is up
    const ScreenRay right = cam->ScreenPointToRay({450, 400});
    EXPECT_GT(right.direction.x, 0);  // and its right is the camera's right
}

TEST(CameraTest, CamerasDrawByDepthAndOnlyTheirLayers) {
    World::Reset();
    SceneObject* ui = SceneObject::Create("UiCamera");
    auto* top = ui->AddComponent<Camera>();
    // Created first but with the greater depth, so creation order would give the wrong result in
    // AllByDepth.
    top->depth = 5;
    top->cullingMask = 1u << 2;
    SceneObject* world = SceneObject::Create("WorldCamera");
    auto* main = world->AddComponent<Camera>();
    main->cullingMask = 1u << 0;
    // Camera::main() is expected to find the camera by this tag.
    world->tag = "MainCamera";
    ASSERT_EQ(Camera::AllByDepth().size(), 2u);
    EXPECT_EQ(Camera::AllByDepth().front(), main);
    EXPECT_EQ(Camera::main(), main);

    SceneObject* cube = SceneObject::Create("Cube");
    // In front of both cameras, which stand unmoved at the origin, so only the masks decide who
    // draws it.
    cube->transform().SetPosition({0, 0, 10});
    cube->AddComponent<MeshRenderer>()->mesh = MeshLibrary::Get().Load("Cube");
    NullRenderDevice device;
    SceneRenderer::RenderFrame(device, 450, 800, {0, 0, 0, 1});
    EXPECT_EQ(device.stats().drawCalls, 1);  // the world camera only
    // Moves the cube from the world camera's layer to the UI camera's.
    cube->layer = 2;
    SceneRenderer::RenderFrame(device, 450, 800, {0, 0, 0, 1});
    // Still 1, not 2, so the count is per frame. It cannot show which camera drew, hence the look
    // at the lists, which follow depth order: world first and empty, UI second with the cube.
    EXPECT_EQ(device.stats().drawCalls, 1);
    ASSERT_EQ(SceneRenderer::LastLists().size(), 2u);
    EXPECT_TRUE(SceneRenderer::LastLists()[0].items().empty());
    EXPECT_EQ(SceneRenderer::LastLists()[1].items().size(), 1u);
}

TEST(CameraTest, TouchCameraDragsTheGroundSeenThroughItsCamera) {
    World::Reset();
    Screen::Set(450, 800);
    SceneObject* o = SceneObject::Create("Camera");
    o->transform().SetPosition({0, 30, -20});
    o->transform().SetEulerAngles({55, 0, 0});
    auto* cam = o->AddComponent<Camera>();
    cam->fieldOfView = 35;
    // Gets no reference to the camera; it must find the one on its own object.
    auto* touch = o->AddComponent<TouchCameraController>();
    const glm::vec2 pixel(100, 600);
    const auto viaTouch = touch->ScreenToGround(pixel);
    const auto viaCamera = HitGround(cam->ScreenPointToRay(pixel));
    ASSERT_TRUE(viaTouch && viaCamera);
    // Using another field of view than the camera's 35 would move the touch point along the
    // ground.
    EXPECT_NEAR(glm::distance(*viaTouch, *viaCamera), 0.0f, 1e-4f);
}

}  // namespace
