// A smooth change of the global time scale.
#include "Framework/Time/TimeScaleTweenCom.h"

#include <cmath>

#include "Framework/Time/TimeScaleStatic.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

float TimeScaleTweenCom::startTime = 0;
engine::Ref<TimeScaleTweenCom> TimeScaleTweenCom::inst;

void TimeScaleTweenCom::ChangeTimeScale(float tgtScale, float speed, std::function<void()> cb) {
    if (!inst) {
        auto* object = engine::SceneObject::Create("TimeScaleCom");
        inst = object->AddComponent<TimeScaleTweenCom>();
    }
    startTime = static_cast<float>(engine::Time::time());
    inst->targetSpd = tgtScale;
    inst->callback = std::move(cb);
    const float toward = tgtScale - engine::Time::timeScale();
    // The sign comes from the direction, not the caller: from scale 1 to 0.2 at speed 0.1 the step
    // is -0.1.
    inst->scaleSpd = std::copysign(std::fabs(speed), toward);
}

bool TimeScaleTweenCom::IsTimeScaleing() {
    return static_cast<bool>(inst);
}

void TimeScaleTweenCom::Dispose() {
    if (inst) {
        inst->callback = nullptr;
        engine::Destroy(&inst->sceneObject());
    }
    inst.reset();
}

void TimeScaleTweenCom::Step() {
    // A tween that Dispose has let go of must not touch the scale again.
    if (inst != this) return;
    const float current = engine::Time::timeScale();
    const float gap = targetSpd - current;
    // Ends when the step would overshoot: at 0.25 with target 0.2 and step 0.1, the scale lands on
    // 0.2 exactly. A step equal to the gap is still taken, and the end follows on a later call.
    if (std::fabs(scaleSpd) > std::fabs(gap)) {
        engine::Time::SetTimeScale(targetSpd);
        TimeScaleStatic::inst()->SetEnemyTimeScale(targetSpd);
        // The callback runs while the tween still exists, then the tween is disposed.
        auto done = std::move(callback);
        if (done) done();
        Dispose();
        return;
    }
    // The sign is worked out anew, since other code may have moved the global scale past the
    // target between steps.
    scaleSpd = std::copysign(std::fabs(scaleSpd), gap);
    engine::Time::SetTimeScale(current + scaleSpd);
}
