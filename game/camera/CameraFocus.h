// Moves the camera rig so that its child "mark" (the ground point the view is framed around)
// lands on a target, shifted on tall or wide screens so the target sits where the HUD leaves it
// visible.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"

class CameraFocus {
public:
    static constexpr float kSeconds = 0.2f;

    // The shift for a screen `heightOverWidth` tall: none at 20:9 and taller; from 16:9 to
    // 20:9, (-10 b, 0, 10 b) with b = 1 - (r - 16/9) / (4/9); below 16:9, (-15 k, 0, 15 k) with
    // k = (16/9) / r.
    static glm::vec3 ScreenRatioOffset(float heightOverWidth);
    // Where the rig goes: its position plus (target - mark) on x and z, its height kept, plus the
    // offset for the screen. Without a "mark" child the rig's own position stands in for it.
    static glm::vec3 Destination(const engine::SceneObject& rig, const glm::vec3& target,
                                 float heightOverWidth);
    // Tweens the rig to Destination over 0.2 s of game time (the current Screen's ratio).
    static engine::TweenHandle Focus(engine::SceneObject& rig, const glm::vec3& target);
};
