// The frame loop: one call of Tick runs one frame of every engine piece in a fixed order.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Phases of a frame, in the order they run. Engine pieces hook in with AddSystem.
enum class FramePhase {
    Input,       // gather input, dispatch it to the UI and gestures
    FixedStep,   // after the fixed updates of each fixed step (trigger notices, fixed waits)
    Update,      // before the component updates (scene loads advance here)
    Animate,     // after updates and routines: animators, clip events
    LateUpdate,  // after the late updates
    Tweens,      // tweens and path followers
    EndOfFrame,  // after deferred destroys
    Render,      // draw the frame
    Count
};

class Engine {
public:
    using SystemId = std::uint64_t;

    // Registers a callback run in `phase` of every frame (or of every fixed step). Systems stay
    // registered across World::Reset.
    static SystemId AddSystem(FramePhase phase, std::function<void()> system);
    static void RemoveSystem(SystemId id);

    // Runs one frame of `unscaledDelta` real seconds:
    // input; as many fixed steps as game time demands (fixed updates, FixedStep systems,
    // fixed-step routine waits); Update systems, component updates and routines; Animate;
    // late updates; Tweens; deferred destroys; EndOfFrame; Render.
    static void Tick(float unscaledDelta);

    // Forgets the part of a fixed step carried over between frames (tests, new runs).
    static void ResetClock();
};

}  // namespace engine
