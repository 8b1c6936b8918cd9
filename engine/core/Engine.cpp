/*
 * Drives a frame by alternating registered system callbacks with the scene world's own update
 * passes. Callbacks sit in one listener list per phase, and Tick walks the phases in a fixed order
 * after advancing the clock. Game time collects in a carry that is spent in whole fixed steps, so
 * a frame may run none, one or several of them. The lists and the carry share a single static
 * object that lives across frames.
 */
#include "engine/core/Engine.h"

#include <array>

#include "engine/core/Application.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

using SystemList = ListenerList<void()>;
constexpr auto kPhaseCount = static_cast<Engine::SystemId>(FramePhase::Count);

struct Loop {
    std::array<SystemList, static_cast<std::size_t>(FramePhase::Count)> systems;
    double fixedCarry = 0;
};

Loop& L() {
    static Loop loop;
    return loop;
}

void RunPhase(FramePhase phase) {
    // Catching inside the visitor keeps one failing system from ending the dispatch, so the
    // systems after it still run.
    L().systems[static_cast<std::size_t>(phase)].ForEach([](const SystemList::Listener& system) {
        try {
            system();
        } catch (const ReportedFailure&) {
            // Logged once already, where the run failed.
        } catch (const std::exception& e) {
            Log::Error(std::string("Engine system failed: ") + e.what());
        }
    });
}

}  // namespace

// A system id carries its phase, so RemoveSystem finds the list without a search.
Engine::SystemId Engine::AddSystem(FramePhase phase, std::function<void()> system) {
    const SystemList::Id listId =
        L().systems[static_cast<std::size_t>(phase)].Add(std::move(system));
    // With 8 phases, list id 5 in Animate (3) becomes 5 * 8 + 3 = 43; RemoveSystem gets back 43 %
    // 8 = 3 and 43 / 8 = 5.
    return listId * kPhaseCount + static_cast<SystemId>(phase);
}

void Engine::RemoveSystem(SystemId id) {
    const auto phase = static_cast<std::size_t>(id % kPhaseCount);
    L().systems[phase].Remove(id / kPhaseCount);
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
    // With a step of 0.02, a carry of 0.05 runs two steps and leaves 0.01 for the next frame.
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
