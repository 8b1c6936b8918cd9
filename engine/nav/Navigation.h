// The scene's navigation: the server behind the agent and surface components, advanced once a
// frame before the component updates.
#pragma once

#include "engine/nav/NavWorld.h"

namespace engine {

class NavMeshAgent;

class Navigation {
public:
    // The server. On first use its frame work (move every agent by the frame's game time, then
    // write the agents' positions and facings to their transforms) is hooked into the frame
    // loop's Update phase, before the component updates.
    static NavWorld& World();

    // One frame of navigation: what the frame loop runs in FramePhase::Update.
    static void Update();

private:
    friend class NavMeshAgent;
    static void Register(NavMeshAgent& agent);
    static void Unregister(NavMeshAgent& agent);
};

}  // namespace engine
