#include "engine/core/Engine.h"

#include <array>
#include <deque>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct System {
    Engine::SystemId id;
    std::function<void()> run;
    bool removed = false;
};

struct Loop {
    // A deque, so a system that adds systems to its own phase is not moved while it runs.
    std::array<std::deque<System>, static_cast<std::size_t>(FramePhase::Count)> systems;
    Engine::SystemId nextId = 1;
    double fixedCarry = 0;
    int running = 0;  // phases being run right now (a system may run a nested Tick)
};

Loop& L() {
    static Loop loop;
    return loop;
}

void EraseRemoved() {
    for (auto& list : L().systems) std::erase_if(list, [](const System& s) { return s.removed; });
}

void RunPhase(FramePhase phase) {
    auto& list = L().systems[static_cast<std::size_t>(phase)];
    const std::size_t count = list.size();
    ++L().running;
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        if (list[i].removed) continue;
        try {
            list[i].run();
        } catch (const std::exception& e) {
            Log::Error(std::string("Engine system failed: ") + e.what());
        }
    }
    if (--L().running == 0) EraseRemoved();
}

}  // namespace

Engine::SystemId Engine::AddSystem(FramePhase phase, std::function<void()> system) {
    const SystemId id = L().nextId++;
    L().systems[static_cast<std::size_t>(phase)].push_back({id, std::move(system)});
    return id;
}

void Engine::RemoveSystem(SystemId id) {
    // Only marked while a phase runs: erasing would free the running system or shift the ones
    // still to come in this phase.
    for (auto& list : L().systems) {
        for (auto& system : list) {
            if (system.id == id) system.removed = true;
        }
    }
    if (L().running == 0) EraseRemoved();
}

void Engine::ResetClock() {
    L().fixedCarry = 0;
}

void Engine::Tick(float unscaledDelta) {
    World& world = World::Get();
    Time::BeginFrame(unscaledDelta);
    RunPhase(FramePhase::Input);

    // Game time owed to the fixed steps; a tiny tolerance keeps 50 steps per game second exact
    // despite float rounding.
    L().fixedCarry += Time::deltaTime();
    const double step = Time::fixedDeltaTime();
    while (L().fixedCarry >= step - 1e-7) {
        L().fixedCarry -= step;
        Time::BeginFixedStep();
        world.RunFixedUpdate();
        RunPhase(FramePhase::FixedStep);
        world.routines().AfterFixedStep();
        Time::EndFixedStep();
    }

    RunPhase(FramePhase::Update);
    world.RunUpdate();
    world.routines().AfterUpdate();
    RunPhase(FramePhase::Animate);
    world.RunLateUpdate();
    RunPhase(FramePhase::LateUpdate);
    RunPhase(FramePhase::Tweens);
    world.FlushDestroyed();
    RunPhase(FramePhase::EndOfFrame);
    RunPhase(FramePhase::Render);
}

}  // namespace engine
