// A smooth change of the global time scale toward a target, one step per frame.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class TimeScaleTweenCom : public engine::Component {
public:
    // Moves the global time scale toward tgtScale by |speed| per frame (not per second), then
    // stores the target as the enemy scale of TimeScaleStatic, calls cb and ends. A running
    // tween is retargeted rather than stacked.
    static void ChangeTimeScale(float tgtScale, float speed, std::function<void()> cb);
    static bool IsTimeScaleing();
    // Destroys the tween's object and forgets it and its callback.
    static void Dispose();

    float targetSpd = 1;
    float scaleSpd = 0;
    std::function<void()> callback;
    static float startTime;

protected:
    void Start() override { Step(); }
    void Update() override { Step(); }

private:
    void Step();
    static engine::Ref<TimeScaleTweenCom> inst;
};
