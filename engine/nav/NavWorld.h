// The navigation server: builds the Detour mesh from NavGeometry with Recast, owns the mesh, its
// query and the crowd, and hands out agent handles.
#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/nav/NavGeometry.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;

namespace engine {

// Names one agent of a NavWorld; stale once the agent is removed, and then ignored.
class NavAgentHandle {
public:
    NavAgentHandle() = default;
    bool IsNull() const { return generation_ == 0; }
    friend bool operator==(const NavAgentHandle&, const NavAgentHandle&) = default;

private:
    friend class NavWorld;
    NavAgentHandle(std::uint32_t index, std::uint32_t generation)
        : index_(index), generation_(generation) {}
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

// Voxel sizes and the agent the mesh is built for, in world units and degrees.
struct NavBuildSettings {
    float cellSize = 0.25f;
    float cellHeight = 0.1f;
    float agentRadius = 0.5f;  // the mesh keeps this far from walls and obstacles
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;
    int maxAgents = 128;
};

struct NavAgentParams {
    float radius = 0.5f;  // for avoiding other agents; the mesh margin is the build's radius
    float height = 2.0f;
    float speed = 3.5f;         // units per second
    float acceleration = 8.0f;  // units per second squared
    // true: walks in the crowd, steering around the other avoiding agents. false: follows the
    // path planned once per destination alone (through other agents), at a small fraction of
    // the crowd's cost.
    bool avoidOthers = true;
};

class NavWorld {
public:
    NavWorld();
    ~NavWorld();
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    // Builds the mesh and a new crowd, replacing any previous mesh. Agents already added are
    // placed again on the new mesh where they stand (destinations are dropped). Throws
    // std::runtime_error naming the failing stage, or saying that nothing is walkable.
    void Build(const NavGeometry& geometry, const NavBuildSettings& settings = {});
    // The Detour mesh data Build makes of the geometry (what a bake stores). Throws as Build does.
    static std::vector<unsigned char> BakeMesh(const NavGeometry& geometry,
                                               const NavBuildSettings& settings = {});
    // As Build, from mesh data that BakeMesh made with the same settings. Throws
    // std::runtime_error when the data is not a mesh.
    void Load(const std::vector<unsigned char>& meshData, const NavBuildSettings& settings = {});
    // The data of the current mesh; empty without one.
    std::vector<unsigned char> MeshData() const;
    // Drops the mesh and the crowd; agents stay where they are, off the mesh, until a new Build.
    void Clear();
    bool HasMesh() const;
    int PolygonCount() const;

    // Nearest point of the mesh within maxDistance (horizontally and vertically) of `point`.
    std::optional<glm::vec3> SamplePosition(glm::vec3 point, float maxDistance) const;

    // Adds an agent standing at `position`. It is on the mesh when the mesh has a polygon close
    // by (within two build radii sideways, 1.5 up and down), and is then put on it; otherwise it
    // stays where it is and never moves until warped onto the mesh.
    NavAgentHandle AddAgent(glm::vec3 position, const NavAgentParams& params = {});
    void RemoveAgent(NavAgentHandle agent);
    bool IsAlive(NavAgentHandle agent) const;
    bool IsOnMesh(NavAgentHandle agent) const;

    // Asks the agent to walk to the mesh point nearest `target` (searched within 2 units). False
    // when the agent is off the mesh or no mesh is near the target. A stopped agent keeps the new
    // destination and walks there once resumed. Takes effect at the next Update.
    bool SetDestination(NavAgentHandle agent, glm::vec3 target);
    // Stop brakes the agent (at its acceleration) and keeps its destination; Resume walks on to it.
    void Stop(NavAgentHandle agent);
    void Resume(NavAgentHandle agent);
    bool IsStopped(NavAgentHandle agent) const;
    bool HasDestination(NavAgentHandle agent) const;
    glm::vec3 Destination(NavAgentHandle agent) const;
    void SetSpeed(NavAgentHandle agent, float speed);
    float Speed(NavAgentHandle agent) const;
    // Moves the agent to `position` at once, dropping its destination; false (and it stays put)
    // when `position` is off the mesh.
    bool Warp(NavAgentHandle agent, glm::vec3 position);

    // Where the agent stands and how fast it moves after the last Update.
    glm::vec3 Position(NavAgentHandle agent) const;
    glm::vec3 Velocity(NavAgentHandle agent) const;

    // True when the last Update moved the agent; then `position` and `velocity` are set to
    // where it stands and how fast it moves.
    bool Moved(NavAgentHandle agent, glm::vec3& position, glm::vec3& velocity) const;

    // Moves every agent by `deltaTime` seconds. Path followers move every call; the crowd
    // (paths, avoidance, separation) steps at kCrowdRate and its agents are interpolated in
    // between. Allocates nothing.
    void Update(float deltaTime);

    // Steps of the crowd per second of game time.
    static constexpr float kCrowdRate = 30.0f;

private:
    struct Agent;
    struct Mesh;
    // Corners of a planned path; a longer path is walked in pieces.
    static constexpr int kMaxCorners = 24;

    Agent* Find(NavAgentHandle agent);
    const Agent* Find(NavAgentHandle agent) const;
    void Place(Agent& agent, glm::vec3 position);
    void ApplyParams(Agent& agent);
    void RequestMove(Agent& agent);
    bool JoinCrowd(Agent& agent);
    void LeaveCrowd(Agent& agent);
    void PlanPath(Agent& agent);
    void FollowPath(Agent& agent, float deltaTime);
    void StepCrowd(float deltaTime);

    std::unique_ptr<Mesh> mesh_;
    NavBuildSettings settings_;
    std::vector<Agent> agents_;
    std::vector<std::uint32_t> freeAgents_;
    double crowdCarry_ = 0;  // game time owed to the crowd
    int crowdMembers_ = 0;
};

}  // namespace engine
