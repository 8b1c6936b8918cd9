// Flies its object along a quadratic Bezier curve bent to a random side, easing toward the curve
// each frame, and ends the flight once it is within `stopDistance` of the target: it lands
// exactly there, calls `arriveCallback`, and destroys its object (or, without `autoDestroy`,
// only itself).
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <optional>

#include "engine/core/Component.h"
#include "game/util/Bezier.h"

class BezierFlyCom : public engine::Component {
public:
    using ArriveCallback = std::function<void(engine::Transform&)>;

    glm::vec3 targetPos{0.0f};
    std::optional<Bezier> bezier;
    float startTime = 0;  // game seconds
    bool isLocalposition = true;
    float stopDistance = 0;
    float delaySec = 0;
    ArriveCallback arriveCallback;
    bool autoDestroy = true;

    // Flies in the parent's space (local position) after `delay` seconds, over `sec` seconds; with
    // `is2D` the bend stays in the x-y plane.
    void LocalFlyTo(float delay, const glm::vec3& pos, float sec, float stopDis, bool is2D,
                    ArriveCallback onArrive);
    // The same in world space.
    void WorldFlyTo(float delay, const glm::vec3& pos, float sec, float stopDis, bool is2D,
                    ArriveCallback onArrive);
    void Reset();
    // One frame of flight (what Update does).
    void Step();

protected:
    void Update() override { Step(); }

private:
    void FlyTo(float delay, const glm::vec3& pos, float sec, float stopDis, bool is2D,
               ArriveCallback onArrive, bool local);
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& p);
};
