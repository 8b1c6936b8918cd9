// A tap on a plot frames it: the touch camera centres on the plot's position less five times the
// camera's up vector laid flat on the ground, as the floor's look-at does.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/input/Pointer.h"
#include "engine/input/TouchCameraController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tween.h"
#include "game/camera/PanelCameraMove.h"
#include "game/camera/ProductionAreaClick.h"

namespace {

TEST(ProductionAreaClick, ATapCentresTheCameraJustBeforeThePlot) {
    engine::World::Reset();
    engine::Pointer::Reset();
    engine::SceneObject* rig = engine::SceneObject::Create("Camera");
    rig->transform().SetEulerAngles({55.0f, 30.0f, 0.0f});
    rig->transform().SetPosition({0.0f, 30.0f, 0.0f});
    auto* controller = rig->AddComponent<engine::TouchCameraController>();
    rig->AddComponent<PanelCameraMove>();
    engine::SceneObject* plot = engine::SceneObject::Create("ProductionArea2");
    plot->transform().SetPosition({10.0f, 0.0f, 19.0f});
    plot->AddComponent<engine::BoxCollider>();
    auto* click = plot->AddComponent<ProductionAreaClick>();
    engine::Engine::Tick(0.02f);

    glm::vec3 up = rig->transform().up();
    up.y = 0;
    const glm::vec3 goal = glm::vec3(10.0f, 0.0f, 19.0f) - up * PanelCameraMove::kFocusBack;
    click->ColliderCB(plot->transform());
    EXPECT_TRUE(controller->isFocusing());
    for (int i = 0; i < 40; ++i) engine::Engine::Tick(0.02f);
    EXPECT_FALSE(controller->isFocusing());
    const auto centre = controller->FocusPoint();
    ASSERT_TRUE(centre.has_value());
    EXPECT_NEAR(centre->x, goal.x, 1e-3f);
    EXPECT_NEAR(centre->z, goal.z, 1e-3f);

    engine::Tweens::KillAll();
    engine::Pointer::Reset();
    engine::World::Reset();
}

}  // namespace
