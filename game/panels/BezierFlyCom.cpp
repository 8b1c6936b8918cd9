#include "game/panels/BezierFlyCom.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/util/RandomUtils.h"

namespace {

float Now() {
    return static_cast<float>(engine::Time::time());
}

glm::vec3 RandomInCircle() {
    const float angle = RandomUtils::Range(0.0f, glm::two_pi<float>());
    const float r = std::sqrt(RandomUtils::Value());
    return {std::cos(angle) * r, std::sin(angle) * r, 0.0f};
}

glm::vec3 RandomOnSphere() {
    const float z = RandomUtils::Range(-1.0f, 1.0f);
    const float angle = RandomUtils::Range(0.0f, glm::two_pi<float>());
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {std::cos(angle) * r, std::sin(angle) * r, z};
}

}  // namespace

glm::vec3 BezierFlyCom::Position() const {
    return isLocalposition ? transform().localPosition : transform().position();
}

void BezierFlyCom::SetPosition(const glm::vec3& p) {
    if (isLocalposition) {
        transform().localPosition = p;
    } else {
        transform().SetPosition(p);
    }
}

void BezierFlyCom::FlyTo(float delay, const glm::vec3& pos, float sec, float stopDis, bool is2D,
                         ArriveCallback onArrive, bool local) {
    isLocalposition = local;
    const glm::vec3 from = Position();
    const float d = (is2D ? glm::length(glm::vec2(pos - from)) : glm::length(pos - from)) / 3.0f;
    glm::vec3 control = (from + pos) * 0.5f + d * (is2D ? RandomInCircle() : RandomOnSphere());
    if (is2D) control.z = 0.0f;
    bezier.emplace(from, pos, control, sec);
    targetPos = pos;
    delaySec = delay;
    stopDistance = stopDis;
    startTime = Now();
    arriveCallback = std::move(onArrive);
}

void BezierFlyCom::LocalFlyTo(float delay, const glm::vec3& pos, float sec, float stopDis,
                              bool is2D, ArriveCallback onArrive) {
    FlyTo(delay, pos, sec, stopDis, is2D, std::move(onArrive), true);
}

void BezierFlyCom::WorldFlyTo(float delay, const glm::vec3& pos, float sec, float stopDis,
                              bool is2D, ArriveCallback onArrive) {
    FlyTo(delay, pos, sec, stopDis, is2D, std::move(onArrive), false);
}

void BezierFlyCom::Reset() {
    targetPos = glm::vec3(0.0f);
    bezier.reset();
    startTime = 0;
    delaySec = 0;
    stopDistance = 0;
    arriveCallback = {};
    isLocalposition = true;
    autoDestroy = true;
}

void BezierFlyCom::Step() {
    if (!bezier || IsPendingDestroy()) return;
    const float elapsed = Now() - startTime;
    if (elapsed <= delaySec) return;
    const glm::vec3 onCurve = bezier->GetPointAt(elapsed - delaySec);
    const glm::vec3 here = Position();
    SetPosition(here + (onCurve - here) * 0.3f);
    if (glm::distance(Position(), targetPos) >= stopDistance) return;
    SetPosition(targetPos);
    bezier.reset();
    ArriveCallback done = std::move(arriveCallback);
    arriveCallback = {};
    if (done) done(transform());
    if (autoDestroy) {
        engine::Destroy(&sceneObject());
    } else {
        engine::Destroy(this);
    }
}
