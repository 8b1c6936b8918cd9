/*
 * Works out where the camera rig must stand to frame a floor point on the current screen shape,
 * and tweens it there. Focus takes the ratio from Screen, Destination adds the ground shift from
 * mark to target, and ScreenRatioOffset supplies the correction for the ratio.
 */
#include "game/camera/CameraFocus.h"

#include "engine/render/Screen.h"

glm::vec3 CameraFocus::ScreenRatioOffset(float r) {
    constexpr float kTall = 20.0f / 9.0f, kPhone = 16.0f / 9.0f;
    if (r >= kTall) return glm::vec3(0.0f);
    if (r >= kPhone) {
        // At a ratio of 2.0, b is 1 - 0.222 / 0.444 = 0.5, so the shift is (-5, 0, 5).
        const float b = 1.0f - (r - kPhone) / (4.0f / 9.0f);
        return {-10.0f * b, 0.0f, 10.0f * b};
    }
    // A 4:3 ratio gives k = 1.333 and a shift of (-20, 0, 20).
    const float k = kPhone / r;
    return {-15.0f * k, 0.0f, 15.0f * k};
}

glm::vec3 CameraFocus::Destination(const engine::SceneObject& rig, const glm::vec3& target,
                                   float heightOverWidth) {
    const glm::vec3 position = rig.transform().position();
    const engine::SceneObject* mark = rig.Find("mark");
    const glm::vec3 markAt = mark ? mark->transform().position() : position;
    return position + glm::vec3(target.x - markAt.x, 0.0f, target.z - markAt.z) +
           ScreenRatioOffset(heightOverWidth);
}

engine::TweenHandle CameraFocus::Focus(engine::SceneObject& rig, const glm::vec3& target) {
    const float r = float(engine::Screen::height()) / float(engine::Screen::width());
    return engine::Tweens::Move(rig.transform(), Destination(rig, target, r), kSeconds);
}
