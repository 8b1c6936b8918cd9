// Tests of the navigation components in the frame loop: a surface built from box colliders and
// agents that move their transforms.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"

namespace engine {
namespace {

// Runs a surface and its agents through engine frames. SetUp assembles a level of four boxes while
// it is inactive and then activates it, which builds the shared navigation mesh; walkers are added
// afterwards as separate objects, and Run ticks the engine so that they move. Results are read
// from transforms, from agent queries and from Navigation::World(). This helper compares positions
// on the ground plane and leaves height out.
float Flat(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

class NavMeshAgentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Engine::ResetClock();
        // Built inactive so that the surface's Awake sees every child.
        level = SceneObject::Create("Level");
        level->SetActive(false);
        Box("Floor", {0, -0.5f, 0}, {20, 1, 20}, "Ground");
        Box("Wall", {0, 1, 0}, {1, 2, 8}, "Default");
        Box("Trigger", {-5, 1, 5}, {4, 2, 4}, "Default")->GetComponent<BoxCollider>()->isTrigger =
            true;
        Box("Prop", {5, 1, -5}, {4, 2, 4}, "Game");  // on neither layer: ignored
        level->AddComponent<NavMeshSurface>();
        level->SetActive(true);
    }
    void TearDown() override { World::Reset(); }

    // Sizes are full extents: the floor is 1 high around y = -0.5, so its top is y = 0. The layer
    // decides a box's part in the mesh: Ground is walked on, Default stands in the way, Game is
    // left out.
    SceneObject* Box(const char* name, glm::vec3 at, glm::vec3 size, const char* layer) {
        SceneObject* o = SceneObject::Create(name, level);
        o->transform().SetPosition(at);
        o->layer = Layers::NameToLayer(layer);
        o->AddComponent<BoxCollider>()->size = size;
        return o;
    }

    // The position is set before the agent is added, so the agent starts there and not at the
    // origin, which is inside the wall. The object has no parent and so outlives the level when a
    // test destroys it.
    static NavMeshAgent* Walker(glm::vec3 at) {
        SceneObject* o = SceneObject::Create("Walker");
        o->transform().SetPosition(at);
        return o->AddComponent<NavMeshAgent>();
    }

    static void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) Engine::Tick(1.0f / 60);
    }

    SceneObject* level = nullptr;
};

TEST_F(NavMeshAgentFixture, SurfaceTakesFloorAndObstaclesButNotTriggersOrOtherLayers) {
    const NavGeometry g = level->GetComponent<NavMeshSurface>()->CollectGeometry();
    EXPECT_EQ(g.Indices().size(), 36u);  // the floor's twelve triangles
    // The wall is kept as a solid box and adds no triangles, which is why the index count is just
    // the floor's 12 * 3.
    EXPECT_EQ(g.SolidBoxes().size(), 1u);
    EXPECT_TRUE(Navigation::World().SamplePosition({5, 0, -5}, 0.2f).has_value());  // the prop
    EXPECT_TRUE(Navigation::World().SamplePosition({-5, 0, 5}, 0.2f).has_value());  // trigger
    EXPECT_FALSE(Navigation::World().SamplePosition({0, 0, 0}, 0.2f).has_value());  // the wall
}

TEST_F(NavMeshAgentFixture, AgentWalksItsTransformAroundTheWallFacingTheWayItGoes) {
    NavMeshAgent* agent = Walker({-5, 0, 0});
    agent->angularSpeed = 720.0f;  // a quarter second turns it any way
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    // Long enough to finish turning, yet short of arrival, so the velocity has a length to
    // normalize.
    Run(0.5f);
    const glm::vec3 heading = glm::normalize(agent->velocity());
    EXPECT_GT(glm::dot(agent->transform().forward(), heading), 0.9f);
    Run(10.0f);
    EXPECT_LT(Flat(agent->transform().position(), {5, 0, 0}), 0.5f);
}

TEST_F(NavMeshAgentFixture, StoppedAgentStaysAndResumesAndSpeedIsReadEachFrame) {
    NavMeshAgent* agent = Walker({-8, 0, -8});
    agent->SetDestination({-8, 0, 8});
    agent->SetStopped(true);
    Run(1.0f);
    EXPECT_LT(Flat(agent->transform().position(), {-8, 0, -8}), 0.01f);
    agent->speed = 1.0f;
    agent->SetStopped(false);
    Run(1.0f);
    // Getting up to speed costs part of the second, so a little under 1 unit is expected.
    const float covered = Flat(agent->transform().position(), {-8, 0, -8});
    EXPECT_GT(covered, 0.7f);
    EXPECT_LT(covered, 1.05f);
}

TEST_F(NavMeshAgentFixture, AgentOffTheMeshSaysSoAndStaysPut) {
    NavMeshAgent* agent = Walker({40, 0, 40});
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({0, 0, -5}));
    Run(0.5f);
    EXPECT_EQ(agent->transform().position(), glm::vec3(40, 0, 40));
    EXPECT_TRUE(agent->Warp({-5, 0, -5}));
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_LT(Flat(agent->transform().position(), {-5, 0, -5}), 0.01f);
}

TEST_F(NavMeshAgentFixture, DestroyingTheSurfaceTakesTheMeshAway) {
    NavMeshAgent* agent = Walker({-5, 0, -5});
    ASSERT_TRUE(agent->isOnNavMesh());
    Destroy(level);
    Run(0.1f);
    EXPECT_FALSE(Navigation::World().HasMesh());
    EXPECT_FALSE(agent->isOnNavMesh());
}

}  // namespace
}  // namespace engine
