// Tests of the scene-graph shortcuts: walk order, reset, get-or-add, level look-at, ground probe,
// child removal and the null tests.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/util/SceneObjectExtension.h"
#include "game/util/SceneObjectUtils.h"

namespace {

// Runs the scene helpers on real objects in a world that is cleared before and after each test.
// The ground probe is checked in two ways: against a physics world passed as an argument, and
// through a line-cast function installed for all callers. Child removal needs an engine tick
// before its effect can be seen, because destruction waits for the end of the frame. The empty
// component declared here only gives get-or-add a type to look for.
class Probe : public engine::Component {};

class SceneObjectExtensionTest : public ::testing::Test {
protected:
    void SetUp() override { engine::World::Reset(); }
    void TearDown() override {
        // The installed line cast refers to local variables of the test that set it, so it must be
        // gone before another test can call it.
        SceneObjectExtension::SetGroundLineCast({});
        engine::World::Reset();
    }
};

TEST_F(SceneObjectExtensionTest, IterateVisitsLevelByLevel) {
    auto* root = engine::SceneObject::Create("root");
    auto* a = engine::SceneObject::Create("a", root);
    auto* b = engine::SceneObject::Create("b", root);
    engine::SceneObject::Create("a1", a);
    engine::SceneObject::Create("b1", b);
    b->SetActive(false);  // inactive objects are visited too
    std::vector<std::string> visited;
    SceneObjectExtension::IterateSceneObject(
        root, [&](engine::SceneObject* o) { visited.push_back(o->name()); });
    // A depth-first walk would give root, a, a1, b, b1 instead.
    EXPECT_EQ(visited, (std::vector<std::string>{"root", "a", "b", "a1", "b1"}));
    // An empty callback is accepted; the test passes as long as the call returns normally.
    SceneObjectExtension::IterateSceneObject(root, {});
}

TEST_F(SceneObjectExtensionTest, ResetAndGetMissingComponent) {
    auto* o = engine::SceneObject::Create("o");
    o->transform().localPosition = {1, 2, 3};
    o->transform().localScale = {2, 2, 2};
    o->transform().SetLocalEulerAngles({0, 90, 0});
    SceneObjectExtension::Reset(o);
    EXPECT_EQ(o->transform().localPosition, glm::vec3(0));
    EXPECT_EQ(o->transform().localScale, glm::vec3(1));
    // The quaternion constructor takes w first, so this is the identity rotation.
    EXPECT_EQ(o->transform().localRotation, glm::quat(1, 0, 0, 0));

    Probe* first = SceneObjectExtension::GetMissingComponent<Probe>(o);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SceneObjectExtension::GetMissingComponent<Probe>(o), first);
    // One component after two calls shows that the second call found the first one's result and
    // added nothing.
    EXPECT_EQ(o->GetComponents<Probe>().size(), 1u);
}

TEST_F(SceneObjectExtensionTest, LookAtXZTurnsOnlyAboutTheVertical) {
    auto& t = engine::SceneObject::Create("t")->transform();
    t.SetPosition({0, 1, 0});
    SceneObjectExtension::LookAtXZ(t, {5, 50, 0});
    // The target is 5 to the side and 49 higher. With the height ignored, the direction is exactly
    // +X.
    EXPECT_NEAR(glm::distance(t.forward(), glm::vec3(1, 0, 0)), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(t.up(), glm::vec3(0, 1, 0)), 0, 1e-5f);
    // Straight above: nothing to turn towards, and the transform stays upright.
    SceneObjectExtension::LookAtXZ(t, {0, 100, 0});
    EXPECT_NEAR(glm::distance(t.up(), glm::vec3(0, 1, 0)), 0, 1e-5f);
}

TEST_F(SceneObjectExtensionTest, GroundProbeOnTheGroundLayerOnly) {
    engine::PhysicsWorld physics;
    engine::ColliderDesc ground;
    // The numbers are half extents: centred at y = -0.5 the box reaches up to 0, and it spans -50
    // to 50 in x and z.
    ground.shape = engine::ColliderShape::Box({50, 0.5f, 50});
    ground.pose.position = {0, -0.5f, 0};  // top face at y = 0
    ground.layer = 4;
    physics.Create(ground);

    const glm::vec3 above(3, 7, -2);
    const glm::vec3 onGround = SceneObjectExtension::GetGroundPos(above, 4, physics);
    EXPECT_FLOAT_EQ(onGround.x, 3);
    // The result lies 0.03 above the surface that was hit, here 0 + 0.03.
    EXPECT_NEAR(onGround.y, 0.03f, 1e-4f);
    EXPECT_FLOAT_EQ(onGround.z, -2);
    // A point below the ground still finds it (the probe starts 10000 above).
    EXPECT_NEAR(SceneObjectExtension::GetGroundPos({0, -20, 0}, 4, physics).y, 0.03f, 1e-4f);
    // Without a hit the position comes back unchanged, either because the layer holds no collider
    // or, below, because x = 500 is past the edge of the box.
    EXPECT_EQ(SceneObjectExtension::GetGroundPos(above, 1, physics), above);
    EXPECT_EQ(SceneObjectExtension::GetGroundPos({500, 7, 0}, 4, physics), glm::vec3(500, 7, 0));
}

TEST_F(SceneObjectExtensionTest, GroundProbeThroughTheInstalledLineCast) {
    const glm::vec3 pos(1, 2, 3);
    // This has to run before the install below, and it relies on no earlier test having left a
    // line cast behind.
    EXPECT_EQ(SceneObjectExtension::GetGroundPos(pos, 4), pos);  // none installed
    std::uint32_t askedMask = 0;
    glm::vec3 askedFrom{}, askedTo{};
    SceneObjectExtension::SetGroundLineCast(
        [&](glm::vec3 from, glm::vec3 to, std::uint32_t mask) -> std::optional<glm::vec3> {
            askedFrom = from;
            askedTo = to;
            askedMask = mask;
            return glm::vec3(from.x, 1.5f, from.z);
        });
    EXPECT_NEAR(SceneObjectExtension::GetGroundPos(pos, 4).y, 1.53f, 1e-5f);
    // The caller passes a layer index, and the line cast receives a bit mask: layer 4 becomes 16.
    EXPECT_EQ(askedMask, 1u << 4);
    // The probe runs from 10000 above the point to 10000 below it, so y = 2 gives 10002 and -9998.
    EXPECT_EQ(askedFrom, glm::vec3(1, 10002, 3));
    EXPECT_EQ(askedTo, glm::vec3(1, -9998, 3));
}

TEST_F(SceneObjectExtensionTest, DeleteAllChildrenAndNullTests) {
    auto* parent = engine::SceneObject::Create("parent");
    // The reference can be asked about the child after its destruction, which a raw pointer could
    // not.
    engine::Ref<engine::SceneObject> child(engine::SceneObject::Create("c", parent));
    engine::SceneObject::Create("d", parent);
    SceneObjectExtension::DeleteAllChildren(parent->transform());
    EXPECT_TRUE(SceneObjectUtils::NotNull(child));  // destroyed at the end of the frame
    engine::Engine::Tick(0.02f);
    EXPECT_EQ(parent->childCount(), 0u);
    EXPECT_TRUE(SceneObjectUtils::IsNull(child));
    EXPECT_TRUE(SceneObjectUtils::IsNull(engine::Ref<engine::SceneObject>{}));
    EXPECT_TRUE(SceneObjectUtils::NotNull(parent));
    // The cast gives the null pointer a type, so that the overload for raw pointers is the one
    // tested.
    EXPECT_TRUE(SceneObjectUtils::IsNull(static_cast<engine::Object*>(nullptr)));
}

}  // namespace
