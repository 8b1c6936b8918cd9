// A panel's camera move and the way back: the camera returns to the player's view when the panel
// closes, keeps the first view through further panel moves, and stays where the player put it
// when the player moved it meanwhile.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/input/Pointer.h"
#include "engine/input/TouchCameraController.h"
#include "engine/tween/Tween.h"
#include "game/camera/PanelCameraMove.h"

namespace {

class PanelCameraMoveTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Pointer::Reset();
        engine::SceneObject* rig = engine::SceneObject::Create("CameraRig");
        rig->transform().SetEulerAngles({50.0f, 180.0f, 0.0f});
        rig->transform().SetPosition({0.0f, 40.0f, 20.0f});
        controller = rig->AddComponent<engine::TouchCameraController>();
        controller->minHeight = 10.0f;
        move = rig->AddComponent<PanelCameraMove>();
        engine::Engine::Tick(0.02f);
        start = *controller->FocusPoint();
    }
    void TearDown() override {
        engine::Tweens::KillAll();
        engine::Pointer::Reset();
        engine::World::Reset();
    }
    void Settle() {
        for (int i = 0; i < 60; ++i) engine::Engine::Tick(0.02f);
    }
    glm::vec3 Centre() const { return *controller->FocusPoint(); }

    engine::TouchCameraController* controller = nullptr;
    PanelCameraMove* move = nullptr;
    glm::vec3 start{0.0f};
};

TEST_F(PanelCameraMoveTest, ClosingThePanelEasesBackToThePlayersView) {
    ASSERT_EQ(PanelCameraMove::Find(), move);
    move->Focus({8.0f, 0.0f, -20.0f});
    Settle();
    EXPECT_GT(glm::distance(Centre(), start), 5.0f);
    move->Return();
    EXPECT_TRUE(controller->isFocusing());
    Settle();
    EXPECT_NEAR(glm::distance(Centre(), start), 0.0f, 1e-3f);
    EXPECT_FALSE(move->remembersPlace());
    // Another return has nothing to go back to.
    move->Return();
    EXPECT_FALSE(controller->isFocusing());
}

TEST_F(PanelCameraMoveTest, FurtherPanelMovesKeepTheFirstView) {
    move->Focus({8.0f, 0.0f, -20.0f});
    Settle();
    move->Focus({-8.0f, 0.0f, -30.0f});  // another tab of the panel
    Settle();
    move->Return();
    // Closed and opened again on the way back (a tap on another machine).
    engine::Engine::Tick(0.1f);
    move->Focus({-8.0f, 0.0f, -10.0f});
    Settle();
    move->Return();
    Settle();
    EXPECT_NEAR(glm::distance(Centre(), start), 0.0f, 1e-3f);
}

TEST_F(PanelCameraMoveTest, AViewThePlayerChoseWhileThePanelWasOpenStays) {
    move->Focus({8.0f, 0.0f, -20.0f});
    Settle();
    engine::Pointer::FeedWheel(2.0f);  // zoom in
    Settle();
    const glm::vec3 chosen = controller->transform().position();
    move->Return();
    Settle();
    EXPECT_NEAR(glm::distance(controller->transform().position(), chosen), 0.0f, 1e-3f);
    EXPECT_FALSE(move->remembersPlace());
}

}  // namespace
