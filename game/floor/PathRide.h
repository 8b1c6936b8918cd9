// Sending a good along a spline path at its follower's speed.
#pragma once

#include "engine/spline/PathFollower.h"
#include "engine/spline/SplinePathComponent.h"

namespace PathRide {

// Puts `good` on the first point of `path` and starts its PathFollower there; returns the
// seconds the ride takes (path length / follower speed), 0 without a path or follower.
inline float Start(engine::Transform& good, engine::SplinePathComponent* path) {
    auto* follower = good.sceneObject().GetComponent<engine::PathFollower>();
    if (!path || !follower) return 0.0f;
    good.sceneObject().SetParent(nullptr, true);
    good.SetPosition(path->FirstPoint());
    follower->SetPath(path, 0.0f);
    return follower->speed > 0.0f ? path->length() / follower->speed : 0.0f;
}

// Takes the good off its path where it stands.
inline void End(engine::Transform& good) {
    if (auto* follower = good.sceneObject().GetComponent<engine::PathFollower>()) {
        follower->ClearPath();
    }
}

}  // namespace PathRide
