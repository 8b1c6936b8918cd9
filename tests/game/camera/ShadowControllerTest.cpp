// Projected shadows: the controller finds only its model's shadow materials, feeds them the
// model position, the light direction, the plane and the fade numbers, and leaves them untouched
// without a light; OnMeshChange collects them again.
#include <gtest/gtest.h>

#include "Framework/Events/EvtDispatcher.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/camera/ShadowController.h"

namespace {

// Builds a small scene for each test: a "Sun" light and a "Machine" model whose child "Body" has a
// MeshRenderer with a shadow material added to it. SetUp resets the world and drops all event
// listeners first, because both are shared static state and would carry over between tests. Each
// test then adds a ShadowController to the model and reads back either the collected material list
// or the values written into the material. Body has to exist before the controller is added, since
// the controller collects at that point.
class ShadowControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        EvtDispatcher::RemoveAllListener();
        light = engine::SceneObject::Create("Sun");
        light->transform().LookAt(glm::vec3(0.3f, -1.0f, 0.2f));
        model = engine::SceneObject::Create("Machine");
        model->transform().SetPosition({4, 0, -2});
        body = engine::SceneObject::Create("Body", model)->AddComponent<engine::MeshRenderer>();
        body->AddShadowMaterial();
    }
    void TearDown() override { EvtDispatcher::RemoveAllListener(); }

    engine::SceneObject* light = nullptr;
    engine::SceneObject* model = nullptr;
    engine::MeshRenderer* body = nullptr;
};

TEST_F(ShadowControllerTest, FeedsTheShadowMaterialsOfTheModelOnly) {
    auto* c = model->AddComponent<ShadowController>();
    c->m_Light = light;
    ASSERT_EQ(c->m_LstMat.size(), 1u);
    // Comparing addresses proves that the list points at the renderer's own material and not at a
    // copy; values written to a copy would never reach the mesh.
    EXPECT_EQ(c->m_LstMat[0], &body->materials[1]);
    c->UpdateShader();
    const engine::Material& m = body->materials[1];
    EXPECT_EQ(m.GetVector("_WorldPos"), glm::vec4(4, 0, -2, 0));
    const glm::vec4 dir = m.GetVector("_ShadowProjDir");
    EXPECT_NEAR(glm::distance(glm::vec3(dir), light->transform().forward()), 0.0f, 1e-6f);
    EXPECT_EQ(dir.w, 0.0f);
    // The test never sets the plane or fade numbers, so these two checks pin the controller's
    // defaults.
    EXPECT_EQ(m.GetVector("_ShadowPlane"), glm::vec4(0, 0.4f, 0, 0));
    EXPECT_EQ(m.GetVector("_ShadowFadeParams"), glm::vec4(1, 0.9f, 0.8f, 0.7f));
    EXPECT_FALSE(body->materials[0].HasProperty("_WorldPos"));
}

TEST_F(ShadowControllerTest, WithoutALightTheInputsStayUntouched) {
    auto* c = model->AddComponent<ShadowController>();
    c->m_Light = nullptr;
    body->materials[1].SetVector("_WorldPos", {9, 9, 9, 9});
    c->UpdateShader();
    // The nines act as a marker: had UpdateShader written anything, the model position (4, 0, -2,
    // 0) would stand here.
    EXPECT_EQ(body->materials[1].GetVector("_WorldPos"), glm::vec4(9, 9, 9, 9));
    EXPECT_FALSE(body->materials[1].HasProperty("_ShadowProjDir"));
}

TEST_F(ShadowControllerTest, AMeshChangeCollectsTheMaterialsAgain) {
    auto* c = model->AddComponent<ShadowController>();
    auto* lid = engine::SceneObject::Create("Lid", model)->AddComponent<engine::MeshRenderer>();
    lid->AddShadowMaterial();
    // Lid was added after the controller had collected, so it stays out of the list until the
    // event is raised.
    EXPECT_EQ(c->m_LstMat.size(), 1u);
    EvtDispatcher::Trigger(Events::OnMeshChange);
    EXPECT_EQ(c->m_LstMat.size(), 2u);
    engine::Destroy(&c->sceneObject());
    // The flush must come before the last Trigger, which would otherwise not show that a destroyed
    // controller has stopped listening.
    engine::World::Get().FlushDestroyed();
    EvtDispatcher::Trigger(Events::OnMeshChange);  // the listener went with the controller
}

}  // namespace
