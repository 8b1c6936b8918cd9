// The scene's navigation: advances the crowd each frame and moves the agents' transforms.
#include "engine/nav/Navigation.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"

namespace engine {
namespace {

constexpr std::size_t kNotListed = static_cast<std::size_t>(-1);

struct State {
    // Left alive until exit on purpose: agents destroyed during static teardown still
    // unregister from it.
    NavWorld* world = new NavWorld();
    std::vector<NavMeshAgent*> agents;
};

State& S() {
    static State* state = [] {
        auto* s = new State();
        Engine::AddSystem(FramePhase::Update, [] { Navigation::Update(); });
        return s;
    }();
    return *state;
}

}  // namespace

NavWorld& Navigation::World() {
    return *S().world;
}

void Navigation::Update() {
    State& s = S();
    for (NavMeshAgent* agent : s.agents) {
        if (agent->appliedSpeed_ != agent->speed) {
            s.world->SetSpeed(agent->handle_, agent->speed);
            agent->appliedSpeed_ = agent->speed;
        }
    }
    const float dt = Time::deltaTime();
    s.world->Update(dt);
    for (NavMeshAgent* agent : s.agents) agent->Follow(dt);
}

void Navigation::Register(NavMeshAgent& agent) {
    State& s = S();
    agent.listIndex_ = s.agents.size();
    s.agents.push_back(&agent);
}

void Navigation::Unregister(NavMeshAgent& agent) {
    State& s = S();
    const std::size_t i = agent.listIndex_;
    if (i < s.agents.size() && s.agents[i] == &agent) {
        s.agents[i] = s.agents.back();
        s.agents[i]->listIndex_ = i;
        s.agents.pop_back();
    }
    agent.listIndex_ = kNotListed;
}

}  // namespace engine
