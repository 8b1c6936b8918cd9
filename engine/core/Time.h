// The game clock: scaled and unscaled frame deltas, the fixed step and the global time scale.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    // Seconds of game time this frame (the unscaled delta, capped at maximumDeltaTime, times the
    // time scale). Inside a fixed step it is the fixed step.
    static float deltaTime();
    // Seconds of real time this frame, not capped and not scaled.
    static float unscaledDeltaTime();
    // Game-time length of one fixed step: 0.02 s.
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    // The global time scale: 1 normally, 0 pauses game time. Takes effect from the next frame.
    static float timeScale();
    static void SetTimeScale(float scale);
    // Game seconds since start (inside a fixed step: the time of that step).
    static double time();
    // Real seconds since start.
    static double unscaledTime();
    static std::int64_t frameCount();
    static std::int64_t fixedStepCount();
    static bool inFixedTimeStep();
    // Frames per second the window loop aims at; 0 or less means as fast as possible.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // The longest real frame that counts as game time (a long hitch does not fast-forward).
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    // Frame loop only.
    static void BeginFrame(float unscaledDelta);
    static void BeginFixedStep();
    static void EndFixedStep();
    static void Reset();

    static constexpr float kFixedDeltaTime = 0.02f;
};

}  // namespace engine
