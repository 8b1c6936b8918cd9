// Transforms: the cached world placement follows every write above it, and stays put (same
// version) when nothing moved.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Checks that a world placement read at the bottom of a chain follows changes made higher up. The
// fixture builds Root, Mid and Leaf, with Mid at (1, 0, 0) and Leaf at (0, 0, 2) below it, so Leaf
// starts at (1, 0, 2). The tests read Leaf, write to an ancestor and read Leaf again; the first
// read matters, as it gives the later write a computed placement to make stale.
class TransformTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        root = SceneObject::Create("Root");
        mid = SceneObject::Create("Mid", root);
        leaf = SceneObject::Create("Leaf", mid);
        mid->transform().localPosition = {1, 0, 0};
        leaf->transform().localPosition = {0, 0, 2};
    }
    void TearDown() override { World::Reset(); }

    glm::vec3 LeafAt() const { return leaf->transform().position(); }

    SceneObject* root = nullptr;
    SceneObject* mid = nullptr;
    SceneObject* leaf = nullptr;
};

void ExpectNear(const glm::vec3& got, const glm::vec3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-5f);
    EXPECT_NEAR(got.y, want.y, 1e-5f);
    EXPECT_NEAR(got.z, want.z, 1e-5f);
}

TEST_F(TransformTest, EveryKindOfWriteAboveALeafMovesIt) {
    ExpectNear(LeafAt(), {1, 0, 2});
    Transform& top = root->transform();
    top.localPosition += glm::vec3(0, 5, 0);
    ExpectNear(LeafAt(), {1, 5, 2});
    top.localScale = glm::vec3(2);
    // The summed offset (1, 0, 2) doubles to (2, 0, 4), and the root's own y of 5 is not scaled.
    ExpectNear(LeafAt(), {2, 5, 4});
    EXPECT_NEAR(leaf->transform().lossyScale().x, 2.0f, 1e-6f);
    top.localScale = glm::vec3(1);
    top.localRotation = Transform::Euler({0, 90, 0});
    // A quarter turn about y takes (1, 0, 2) to (2, 0, -1); the root's y of 5 is added after.
    ExpectNear(LeafAt(), {2, 5, -1});
    top.SetPosition({0, 0, 0});
    ExpectNear(LeafAt(), {2, 0, -1});
    // The matrix and its inverse follow as well.
    ExpectNear(glm::vec3(leaf->transform().LocalToWorld()[3]), {2, 0, -1});
    ExpectNear(leaf->transform().InverseTransformPoint({2, 0, -1}), {0, 0, 0});
}

TEST_F(TransformTest, ReparentingMovesTheWholeSubtreeUnlessItKeepsItsWorldPlacement) {
    SceneObject* other = SceneObject::Create("Other");
    other->transform().localPosition = {10, 0, 0};
    ExpectNear(LeafAt(), {1, 0, 2});
    mid->SetParent(other, /*keepWorld=*/false);
    // Mid keeps its local (1, 0, 0) and now hangs under x = 10, so the leaf shifts to 11.
    ExpectNear(LeafAt(), {11, 0, 2});
    mid->SetParent(root, /*keepWorld=*/true);
    ExpectNear(LeafAt(), {11, 0, 2});
    // Root sits at the origin, so keeping the world placement means storing 11 as the local x.
    ExpectNear(mid->transform().localPosition, {11, 0, 0});
}

TEST_F(TransformTest, TheVersionChangesWhenThePlacementDoesAndOnlyThen) {
    const std::uint64_t start = leaf->transform().worldVersion();
    EXPECT_EQ(leaf->transform().worldVersion(), start);
    // Writing the values it already has moves nothing, above or at the leaf.
    root->transform().localPosition = glm::vec3(0);
    leaf->transform().localPosition = glm::vec3(0, 0, 2);
    EXPECT_EQ(leaf->transform().worldVersion(), start);
    // Leaf lies on Mid's z axis, so this turn leaves its position at (1, 0, 2) and changes only
    // its orientation; the version must still move.
    mid->transform().localRotation = Transform::Euler({0, 0, 10});
    const std::uint64_t turned = leaf->transform().worldVersion();
    EXPECT_NE(turned, start);
    SceneObject* other = SceneObject::Create("Other");
    // A change of parent counts for the leaf as well, although Other, like Root, is at its default
    // placement.
    mid->SetParent(other, /*keepWorld=*/false);
    EXPECT_NE(leaf->transform().worldVersion(), turned);
}

}  // namespace
