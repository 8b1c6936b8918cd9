// Camera focus offsets by screen shape, the focus destination through the rig's "mark", and the
// follow step.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/camera/CameraFocus.h"
#include "game/camera/CameraFollow.h"

namespace {

// Checks where the camera should go, first as plain numbers and then on scene objects. The
// parameterised cases compare the focus offset for a screen's height over width with expected
// values. The destination test adds that offset to a rig with a mark child, and the follow test
// calls the step by hand, so no engine frame or clock is involved.
struct OffsetCase {
    const char* screen;
    float heightOverWidth;
    glm::vec3 offset;
};

class CameraFocusOffsetTest : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(CameraFocusOffsetTest, OffsetFollowsTheScreenShape) {
    const OffsetCase& c = GetParam();
    const glm::vec3 o = CameraFocus::ScreenRatioOffset(c.heightOverWidth);
    EXPECT_NEAR(o.x, c.offset.x, 1e-4f) << c.screen;
    EXPECT_NEAR(o.y, c.offset.y, 1e-4f) << c.screen;
    EXPECT_NEAR(o.z, c.offset.z, 1e-4f) << c.screen;
}

// From 3:4 to 9:20 the offset is 2.5 for each unit of height missing from 20 on a width of 9: 16
// gives 10, 18 gives 5 and 12 gives 20. Taller screens stay at zero instead of changing sign. The
// square is off that line, which would give 27.5.
INSTANTIATE_TEST_SUITE_P(Cases, CameraFocusOffsetTest,
                         ::testing::Values(OffsetCase{"9:16", 16.0f / 9.0f, {-10, 0, 10}},
                                           OffsetCase{"9:18", 2.0f, {-5, 0, 5}},
                                           OffsetCase{"9:20", 20.0f / 9.0f, {0, 0, 0}},
                                           OffsetCase{"9:21", 21.0f / 9.0f, {0, 0, 0}},
                                           OffsetCase{"3:4", 4.0f / 3.0f, {-20, 0, 20}},
                                           OffsetCase{
                                               "450x800 window", 800.0f / 450.0f, {-10, 0, 10}},
                                           OffsetCase{"square", 1.0f, {-26.6667f, 0, 26.6667f}}));

TEST(CameraFocusTest, DestinationBringsTheMarkOverTheTargetAtTheSameHeight) {
    engine::World::Reset();
    engine::SceneObject* rig = engine::SceneObject::Create("CameraRig");
    rig->transform().SetPosition({4, 30, -10});
    engine::SceneObject* mark = engine::SceneObject::Create("mark", rig);
    mark->transform().localPosition = {0, -30, 18};  // the ground point the view is framed on
    // The ratio 21:9 has a zero offset, so this result shows the mark's part alone.
    const glm::vec3 d = CameraFocus::Destination(*rig, {20, 0, 5}, 21.0f / 9.0f);
    // The mark stands at (4, 0, 8) in the world, and the rig moves by target minus mark: 16 along
    // x and -3 along z, ending at (20, 30, -13).
    EXPECT_NEAR(d.x, 4 + (20 - 4), 1e-4f);
    EXPECT_NEAR(d.y, 30, 1e-4f);
    EXPECT_NEAR(d.z, -10 + (5 - 8), 1e-4f);
    const glm::vec3 phone = CameraFocus::Destination(*rig, {20, 0, 5}, 16.0f / 9.0f);
    EXPECT_NEAR(phone.x - d.x, -10, 1e-4f);
    EXPECT_NEAR(phone.z - d.z, 10, 1e-4f);
}

TEST(CameraFollowTest, SmoothStepGoesHalfwayAndStopHolds) {
    // There is no fixture here, so the test itself clears objects left by earlier ones.
    engine::World::Reset();
    engine::SceneObject* player = engine::SceneObject::Create("Truck");
    player->transform().SetPosition({10, 0, 0});
    auto* follow = engine::SceneObject::Create("Camera")->AddComponent<CameraFollow>();
    EXPECT_EQ(CameraFollow::Inst, follow);
    follow->player = player;
    follow->offset = {0, 20, -10};
    follow->Step();
    // The goal is player plus offset, (10, 20, -10), and one smooth step from the origin covers
    // half of it.
    EXPECT_EQ(follow->transform().position(), glm::vec3(5, 10, -5));
    follow->smooth = false;
    follow->Step();
    EXPECT_EQ(follow->transform().position(), glm::vec3(10, 20, -10));
    follow->IsStop = true;
    // Moving the player puts the goal at (0, 20, -10), so an unchanged camera shows that the stop
    // works and not that it had already arrived.
    player->transform().SetPosition({0, 0, 0});
    follow->Step();
    EXPECT_EQ(follow->transform().position(), glm::vec3(10, 20, -10));
}

}  // namespace
