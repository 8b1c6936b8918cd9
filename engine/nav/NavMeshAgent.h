// A walking actor: an agent of the navigation crowd that moves its object's transform.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/nav/NavWorld.h"

namespace engine {

class NavMeshAgent : public Component {
public:
    // Read when the agent is enabled; `speed` is also read every frame.
    float speed = 3.5f;         // units per second
    float acceleration = 8.0f;  // units per second squared
    float radius = 0.5f;        // for keeping apart from other agents
    float height = 2.0f;
    float angularSpeed = 120.0f;  // degrees per second the facing turns towards the walk
    bool updateRotation = true;
    // Off (the default): the agent follows a path planned once per destination and passes
    // through other agents, at a small fraction of the cost. On: it walks in the crowd and
    // steers around the other agents that avoid.
    bool avoidOthers = false;

    // True when the agent stands on the navigation mesh; an agent enabled off it stays off
    // until warped.
    bool isOnNavMesh() const;
    // Walks to the mesh point nearest `target` from the next frame's navigation update on. False
    // (and nothing changes) when the agent is off the mesh or the target is far from it.
    bool SetDestination(glm::vec3 target);
    // Stopping brakes the agent and keeps the destination; resuming walks on to it.
    bool isStopped() const;
    void SetStopped(bool stopped);
    bool hasPath() const;
    glm::vec3 destination() const;
    glm::vec3 velocity() const;
    // Puts the agent (and its transform) at `position` at once, dropping the destination; false
    // when `position` is off the mesh.
    bool Warp(glm::vec3 position);

    NavAgentHandle handle() const { return handle_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;
    // Writes the agent's position and facing after a navigation update of `deltaTime` seconds
    // in which it moved.
    void Follow(float deltaTime);

    NavAgentHandle handle_;
    float appliedSpeed_ = 0.0f;  // the speed last handed to the server
    std::size_t listIndex_ = static_cast<std::size_t>(-1);
};

}  // namespace engine
