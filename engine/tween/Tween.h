// Tweens: timed changes of a transform, a colour or a value, run in FramePhase::Tweens.
//
// A tween waits out its delay, takes its start value from the target at that moment, then
// moves toward its end value along its ease over `duration` seconds of game time (or real time
// with SetUpdate(true)). On the frame it reaches the end it applies the end value and runs its
// completion callback once. Killing a tween stops it where it is without completing it. A
// tween whose target is destroyed stops the same way. Tween records are pooled: with enough
// tweens warmed up, starting and running tweens allocates nothing (a completion callback
// small enough for std::function's inline storage, a path of no more points than before).
#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <span>

#include "engine/spline/SplinePath.h"
#include "engine/tween/Ease.h"
#include "engine/tween/IColorTarget.h"

namespace engine {

class SceneObject;
class Transform;

// A handle to one running tween; it reads as inactive once the tween has finished or been
// killed, and its setters then do nothing. Setters take effect from the next update.
class TweenHandle {
public:
    TweenHandle() = default;

    bool IsActive() const;
    TweenHandle& SetEase(Ease ease);
    // Seconds to wait before starting, in the tween's own time (game or real).
    TweenHandle& SetDelay(float seconds);
    // true: counts real seconds, unaffected by the time scale; false (default): game seconds.
    TweenHandle& SetUpdate(bool unscaledTime);
    // The end value is taken as an offset from the start value.
    TweenHandle& SetRelative(bool relative = true);
    // Runs once, when the tween reaches its end (never when killed).
    TweenHandle& OnComplete(std::function<void()> callback);
    // Stops the tween; with `complete` it first jumps to the end and runs its callback.
    void Kill(bool complete = false);

private:
    friend class Tweens;
    friend class TweenFactory;
    TweenHandle(std::uint32_t index, std::uint32_t generation)
        : index_(index), generation_(generation) {}
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;  // 0 never names a live tween
};

class Tweens {
public:
    // World position to `target`.
    static TweenHandle Move(Transform& t, const glm::vec3& target, float duration);
    // Local position to `target`.
    static TweenHandle LocalMove(Transform& t, const glm::vec3& target, float duration);
    // One axis (0 x, 1 y, 2 z) of the local position / local scale to `target`.
    static TweenHandle LocalMoveAxis(Transform& t, int axis, float target, float duration);
    static TweenHandle Scale(Transform& t, const glm::vec3& target, float duration);
    static TweenHandle ScaleAxis(Transform& t, int axis, float target, float duration);
    // World rotation to the Euler angles `degrees` (shortest way round).
    static TweenHandle Rotate(Transform& t, const glm::vec3& degrees, float duration);
    static TweenHandle LocalRotate(Transform& t, const glm::vec3& degrees, float duration);
    // Shakes the local position or scale by `punch` and settles back on the start value:
    // `vibrato` swings over the duration, each `elasticity` (0 to 1) as far back as forward.
    static TweenHandle PunchPosition(Transform& t, const glm::vec3& punch, float duration,
                                     int vibrato = 10, float elasticity = 1.0f);
    static TweenHandle PunchScale(Transform& t, const glm::vec3& punch, float duration,
                                  int vibrato = 10, float elasticity = 1.0f);
    // World position along a path from the current position through `waypoints`, at constant
    // speed along its arc length.
    static TweenHandle Path(Transform& t, std::span<const glm::vec3> waypoints, float duration,
                            PathShape shape = PathShape::CatmullRom);
    // Colour to `target` (RGBA) and alpha to `alpha`.
    static TweenHandle Color(IColorTarget& target, const glm::vec4& rgba, float duration);
    static TweenHandle Fade(IColorTarget& target, float alpha, float duration);
    // A float from `from` to `to`, handed to `apply` each update; `key` (optional) is what
    // Kill(key) finds it by.
    static TweenHandle Value(float from, float to, float duration, std::function<void(float)> apply,
                             const void* key = nullptr);

    // Stops every tween on the object (tweens on its transform) or colour target, without
    // completing them; returns how many.
    static int Kill(const SceneObject* target, bool complete = false);
    static int Kill(const Transform* target, bool complete = false);
    static int Kill(const IColorTarget* target, bool complete = false);
    static int Kill(const void* key, bool complete = false);
    static int KillAll();

    // Tweens running or waiting out their delay.
    static int ActiveCount();
    // Grows the record pool to hold `count` tweens without allocating.
    static void Reserve(std::size_t count);

    // Frame loop: advances every tween by this frame's delta. Registered at FramePhase::Tweens
    // on first use.
    static void Update();
};

}  // namespace engine
