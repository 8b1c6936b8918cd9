/*
 * Keeps one process-wide clock that the frame loop advances and other code reads. BeginFrame moves
 * real and game time; BeginFixedStep and EndFixedStep bracket a fixed step, during which deltaTime
 * and time answer with the fixed-step values.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {

struct Clock {
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    // The totals are double because a growing float sum would lose the small deltas.
    double time = 0;
    double fixedTime = 0;
    double unscaledTime = 0;
    std::int64_t frames = 0;
    std::int64_t fixedSteps = 0;
    bool inFixed = false;
    int targetFps = -1;
    float maxDelta = 1.0f / 3.0f;
};

Clock g_clock;

}  // namespace

float Time::deltaTime() {
    return g_clock.inFixed ? kFixedDeltaTime : g_clock.delta;
}
float Time::unscaledDeltaTime() {
    return g_clock.unscaledDelta;
}
float Time::timeScale() {
    return g_clock.scale;
}
void Time::SetTimeScale(float scale) {
    g_clock.scale = std::max(0.0f, scale);
}
double Time::time() {
    return g_clock.inFixed ? g_clock.fixedTime : g_clock.time;
}
double Time::unscaledTime() {
    return g_clock.unscaledTime;
}
std::int64_t Time::frameCount() {
    return g_clock.frames;
}
std::int64_t Time::fixedStepCount() {
    return g_clock.fixedSteps;
}
bool Time::inFixedTimeStep() {
    return g_clock.inFixed;
}
int Time::targetFrameRate() {
    return g_clock.targetFps;
}
void Time::SetTargetFrameRate(int fps) {
    g_clock.targetFps = fps;
}
float Time::maximumDeltaTime() {
    return g_clock.maxDelta;
}
void Time::SetMaximumDeltaTime(float seconds) {
    g_clock.maxDelta = std::max(0.0f, seconds);
}

// A 0.5 s frame at scale 0.5 with the default cap adds 0.5 to unscaledTime but only 1/3 * 0.5,
// about 0.167, to time. A negative delta counts as 0.
void Time::BeginFrame(float unscaledDelta) {
    g_clock.unscaledDelta = std::max(0.0f, unscaledDelta);
    g_clock.delta = std::min(g_clock.unscaledDelta, g_clock.maxDelta) * g_clock.scale;
    g_clock.time += g_clock.delta;
    g_clock.unscaledTime += g_clock.unscaledDelta;
    ++g_clock.frames;
}

void Time::BeginFixedStep() {
    g_clock.inFixed = true;
    // Advanced at the start of the step, so the first step sees 0.02, not 0.
    g_clock.fixedTime += kFixedDeltaTime;
    ++g_clock.fixedSteps;
}

void Time::EndFixedStep() {
    g_clock.inFixed = false;
}

void Time::Reset() {
    // This also puts the time scale, the frame-rate target and the delta cap back to their
    // defaults.
    g_clock = Clock{};
}

}  // namespace engine
