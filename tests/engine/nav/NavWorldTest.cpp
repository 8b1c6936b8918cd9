// Tests of the navigation server: building, on-mesh tests, walking around obstacles, stop and
// resume, speed, and a crowd that does not walk through itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/nav/NavWorld.h"

namespace engine {
namespace {

// Exercises NavWorld directly, with no scene or engine clock. Geometry goes into Build, agents are
// added by handle and given destinations, and repeated Update calls of kStep seconds move them;
// the tests then read positions and states back by handle. NavFixture supplies the built world,
// and the suites derived from it repeat tests over agent kinds or starting places. The
// free-standing tests make their own world, because they look at the time before a build, at
// failed builds or at a different floor.
constexpr float kStep = 0.02f;

float Flat(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// A 20 x 20 floor with its top at y = 0, a wall across the middle (x = 0, z from -4 to 4) and a
// tall block at (6, 0, 6).
NavGeometry WalledFloor() {
    NavGeometry g;
    // AddBox takes a centre and half extents: half height 0.5 around y = -0.5 puts the top at 0,
    // and half width 10 makes 20.
    g.AddBox({0, -0.5f, 0}, {10, 0.5f, 10}, NavArea::Walkable);
    g.AddBox({0, 1, 0}, {0.5f, 1, 4}, NavArea::Obstacle);
    // Covers x and z from 4 to 8 and rises to y = 3; the placement and sampling tests count on
    // these edges.
    g.AddBox({6, 1.5f, 6}, {2, 1.5f, 2}, NavArea::Obstacle);
    return g;
}

class NavFixture : public ::testing::Test {
protected:
    void SetUp() override { nav.Build(WalledFloor()); }

    // Updates until `done` holds or `seconds` pass; returns whether it held.
    template <class Done>
    bool RunUntil(float seconds, Done done) {
        // The condition is tested after an update, so it is not looked at before the first step.
        // With a condition that stays false this is a plain wait: 1 second is about 50 updates of
        // 0.02.
        for (float t = 0; t < seconds; t += kStep) {
            nav.Update(kStep);
            if (done()) return true;
        }
        return false;
    }

    NavWorld nav;
    NavAgentParams params;
};

// The walking tests run for both kinds of agent: in the crowd and alone on a planned path.
class NavModes : public NavFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // The override replaces the base version, so without this call the world would have no
        // mesh.
        NavFixture::SetUp();
        params.avoidOthers = GetParam();
    }
};

INSTANTIATE_TEST_SUITE_P(NavWorld, NavModes, ::testing::Values(true, false),
                         [](const auto& tc) { return tc.param ? "Crowd" : "Alone"; });

TEST_P(NavModes, AgentWalksAroundTheWallAndStopsWithinHalfAUnit) {
    const NavAgentHandle agent = nav.AddAgent({-5, 0, 0}, params);
    ASSERT_TRUE(nav.IsOnMesh(agent));
    ASSERT_TRUE(nav.SetDestination(agent, {5, 0, 0}));
    float widest = 0;
    bool crossedWall = false;
    // Runs the full 15 seconds even after arrival, so the last checks see an agent that has
    // settled.
    for (float t = 0; t < 15; t += kStep) {
        nav.Update(kStep);
        const glm::vec3 p = nav.Position(agent);
        widest = std::max(widest, std::abs(p.z));
        if (std::abs(p.x) < 0.5f && std::abs(p.z) < 4.0f) crossedWall = true;
    }
    EXPECT_FALSE(crossedWall);
    // Start and goal both have z = 0 and the wall ends at 4, so a walk around it must go past 4.
    EXPECT_GT(widest, 4.0f);
    EXPECT_LT(Flat(nav.Position(agent), {5, 0, 0}), 0.5f);
    EXPECT_NEAR(nav.Position(agent).y, 0.0f, 0.2f);
    EXPECT_LT(glm::length(nav.Velocity(agent)), 0.2f);
}

struct PlaceCase {
    const char* name;
    glm::vec3 position;
    bool onMesh;
};

class NavPlacement : public NavFixture, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(NavPlacement, OnMeshTestAndDestination) {
    const NavAgentHandle agent = nav.AddAgent(GetParam().position);
    EXPECT_EQ(nav.IsOnMesh(agent), GetParam().onMesh);
    EXPECT_EQ(nav.SetDestination(agent, {-6, 0, -6}), GetParam().onMesh);
    // An agent off the mesh stays where it was put.
    RunUntil(1.0f, [] { return false; });
    if (!GetParam().onMesh) {
        EXPECT_EQ(nav.Position(agent), GetParam().position);
    }
}

// The wall's face is at x = -0.5, so -0.6 is 0.1 from it, inside the margin the mesh leaves for an
// agent's body. Obstacles block but give no floor, so the top of the block at y = 3 is off the
// mesh too.
INSTANTIATE_TEST_SUITE_P(NavWorld, NavPlacement,
                         ::testing::Values(PlaceCase{"OpenFloor", {-3, 0, 3}, true},
                                           PlaceCase{"SlightlyAbove", {-3, 0.4f, 3}, true},
                                           PlaceCase{"BesideTheWallSnapsOn", {-0.6f, 0, 0}, true},
                                           PlaceCase{"FarOutside", {30, 0, 30}, false},
                                           PlaceCase{"HighAbove", {-3, 5, 3}, false},
                                           PlaceCase{"InsideTheBlock", {6, 0, 6}, false},
                                           PlaceCase{"OnTopOfTheBlock", {6, 3, 6}, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_P(NavModes, StopKeepsTheDestinationAndResumeWalksOn) {
    const NavAgentHandle agent = nav.AddAgent({-8, 0, -8}, params);
    ASSERT_TRUE(nav.SetDestination(agent, {-8, 0, 8}));
    RunUntil(1.0f, [] { return false; });
    nav.Stop(agent);
    EXPECT_TRUE(nav.IsStopped(agent));
    RunUntil(1.0f, [] { return false; });
    // Taken a second after Stop, so that braking does not count as movement.
    const glm::vec3 halted = nav.Position(agent);
    RunUntil(1.0f, [] { return false; });
    EXPECT_LT(Flat(nav.Position(agent), halted), 0.01f);
    // The whole way is 16 units; more than 5 left shows that the agent was halted and had not
    // arrived.
    EXPECT_GT(Flat(halted, {-8, 0, 8}), 5.0f);

    // A new destination while stopped waits for Resume.
    ASSERT_TRUE(nav.SetDestination(agent, {-4, 0, 8}));
    RunUntil(1.0f, [] { return false; });
    EXPECT_LT(Flat(nav.Position(agent), halted), 0.01f);
    nav.Resume(agent);
    EXPECT_TRUE(RunUntil(10.0f, [&] { return Flat(nav.Position(agent), {-4, 0, 8}) < 0.5f; }));
}

TEST_P(NavModes, SpeedSetsHowFarAnAgentGetsInASecond) {
    const NavAgentHandle slow = nav.AddAgent({-8, 0, -8}, params);
    const NavAgentHandle fast = nav.AddAgent({-8, 0, 8}, params);
    nav.SetSpeed(slow, 1.0f);
    nav.SetSpeed(fast, 3.0f);
    EXPECT_EQ(nav.Speed(fast), 3.0f);
    nav.SetDestination(slow, {-2, 0, -8});
    // The goals are 6 and 12 units off, farther than either agent gets in a second, so slowing
    // down to arrive does not shorten the measured distance.
    nav.SetDestination(fast, {4, 0, 8});
    RunUntil(1.0f, [] { return false; });
    // Accelerating at 8 costs speed^2 / 16 of the distance.
    EXPECT_NEAR(Flat(nav.Position(slow), {-8, 0, -8}), 1.0f - 1.0f / 16, 0.15f);
    // Reaching speed 3 at an acceleration of 8 takes 0.375 s and loses 9/16 = 0.5625, so about
    // 2.44 units are covered.
    EXPECT_NEAR(Flat(nav.Position(fast), {-8, 0, 8}), 3.0f - 9.0f / 16, 0.3f);
}

TEST_F(NavFixture, DestinationsSnapToTheMeshNearbyAndFailFarAway) {
    const NavAgentHandle agent = nav.AddAgent({-3, 0, 3});
    ASSERT_TRUE(nav.SetDestination(agent, {-3, 1.5f, 9.9f}));  // near the edge, a bit above
    // The stored goal is the snapped point, not the 9.9 asked for: the mesh stops short of the
    // floor's edge at 10.
    EXPECT_LE(nav.Destination(agent).z, 9.6f);
    EXPECT_NEAR(nav.Destination(agent).y, 0.0f, 0.2f);
    EXPECT_FALSE(nav.SetDestination(agent, {-3, 0, 20}));
    EXPECT_FALSE(nav.SetDestination(NavAgentHandle{}, {0, 0, 0}));
    const auto sampled = nav.SamplePosition({6, 0, 6}, 1.0f);  // middle of the block: no mesh
    EXPECT_FALSE(sampled.has_value());
    // The block's side is at z = 4, so 3.2 is 0.8 clear of it and mesh lies within reach.
    EXPECT_TRUE(nav.SamplePosition({6, 0, 3.2f}, 1.0f).has_value());
}

TEST_P(NavModes, WarpMovesOntoTheMeshOnlyAndRemovedAgentsAreStale) {
    const NavAgentHandle agent = nav.AddAgent({30, 0, 30}, params);
    ASSERT_FALSE(nav.IsOnMesh(agent));
    EXPECT_FALSE(nav.Warp(agent, {40, 0, 40}));
    EXPECT_TRUE(nav.Warp(agent, {2, 0, 2}));
    EXPECT_TRUE(nav.IsOnMesh(agent));
    EXPECT_LT(Flat(nav.Position(agent), {2, 0, 2}), 0.01f);
    nav.RemoveAgent(agent);
    EXPECT_FALSE(nav.IsAlive(agent));
    EXPECT_FALSE(nav.IsOnMesh(agent));
    // Added at the same spot right after the removal: even if storage is reused, the new handle
    // must not equal the old one.
    const NavAgentHandle next = nav.AddAgent({2, 0, 2}, params);
    EXPECT_NE(next, agent);
    EXPECT_TRUE(nav.IsOnMesh(next));
}

TEST(NavWorld, AgentsAddedBeforeTheBuildArePlacedByIt) {
    NavWorld nav;
    const NavAgentHandle agent = nav.AddAgent({-3, 0, 3});
    EXPECT_FALSE(nav.IsOnMesh(agent));
    nav.Build(WalledFloor());
    EXPECT_TRUE(nav.IsOnMesh(agent));
    EXPECT_TRUE(nav.SetDestination(agent, {-3, 0, -3}));
}

TEST(NavWorld, BuildRejectsGeometryWithNothingToWalkOn) {
    NavWorld nav;
    EXPECT_THROW(nav.Build(NavGeometry{}), std::runtime_error);
    NavGeometry blocks;
    blocks.AddBox({0, 0.5f, 0}, {5, 0.5f, 5}, NavArea::Obstacle);
    try {
        nav.Build(blocks);
        FAIL() << "built a mesh from obstacles alone";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("nothing is walkable"), std::string::npos);
    }
    NavGeometry plank;  // narrower than the agent: eroded away
    plank.AddBox({0, -0.05f, 0}, {5, 0.05f, 0.3f}, NavArea::Walkable);
    EXPECT_THROW(nav.Build(plank), std::runtime_error);
    EXPECT_FALSE(nav.HasMesh());
    NavGeometry bad;
    // Two vertices allow the indices 0 and 1, so index 2 is out of range.
    EXPECT_THROW(bad.AddTriangles({{0, 0, 0}, {1, 0, 0}}, {0, 1, 2}, NavArea::Walkable),
                 std::invalid_argument);
}

TEST(NavWorld, TwentyAgentsCrossingReachTheirGoalsWithoutPassingThroughEachOther) {
    NavWorld nav;
    NavGeometry floor;
    floor.AddBox({0, -0.5f, 0}, {15, 0.5f, 15}, NavArea::Walkable);
    nav.Build(floor);
    // Two lines of ten face each other and swap places.
    std::vector<NavAgentHandle> agents;
    std::vector<glm::vec3> goals;
    for (int i = 0; i < 10; ++i) {
        // Pair i walks the same line from opposite ends, for i = 0 between (-8, 0, -9) and (8, 0,
        // -8), so the two meet head-on and have to give way.
        const float z = -9.0f + 2.0f * i;
        agents.push_back(nav.AddAgent({-8, 0, z}, {0.4f, 2.0f, 3.0f, 8.0f}));
        goals.push_back({8, 0, z + 1.0f});
        agents.push_back(nav.AddAgent({8, 0, z + 1.0f}, {0.4f, 2.0f, 3.0f, 8.0f}));
        goals.push_back({-8, 0, z});
    }
    for (std::size_t i = 0; i < agents.size(); ++i) {
        ASSERT_TRUE(nav.SetDestination(agents[i], goals[i]));
    }
    float closest = 1e9f;
    for (float t = 0; t < 20; t += kStep) {
        nav.Update(kStep);
        for (std::size_t i = 0; i < agents.size(); ++i) {
            // Starting at i + 1 takes each pair once: 190 pairs for 20 agents.
            for (std::size_t j = i + 1; j < agents.size(); ++j) {
                closest = std::min(closest, Flat(nav.Position(agents[i]), nav.Position(agents[j])));
            }
        }
    }
    // Two radii (0.8) is touching; the crowd may let them squeeze a little, never much.
    EXPECT_GT(closest, 0.6f);
    for (std::size_t i = 0; i < agents.size(); ++i) {
        EXPECT_LT(Flat(nav.Position(agents[i]), goals[i]), 0.5f) << "agent " << i;
    }
}

}  // namespace
}  // namespace engine
