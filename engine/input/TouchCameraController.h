// Touch camera on the camera's object: drag to pan, wheel or pinch to zoom, focus on a point.
//
// The camera keeps the rotation its transform has (a fixed look-down rotation; the controller
// never turns it) and moves only its position. The ground is the plane y = 0. Screen pixels map
// to the ground by a perspective model: a vertical field of view `fieldOfView` over a screen of
// `screenSize` pixels, from the transform's position and axes; SetRaySource plugs in another
// camera's screen-to-ray instead, and a Camera component on the same object is used when present.
// Zoom is the camera's height above the ground (position.y), kept within [minHeight, maxHeight];
// the centre of the view (the ground point on the ray through the screen centre) is kept inside the
// rectangle [boundsMin, boundsMax] of ground (x, z), which may shrink as the camera rises
// (zoomedOutBoundsMin, zoomedOutBoundsMax).
//
// Pointer input arrives in FramePhase::Input; the wheel is read in Update. One finger (or the
// mouse) drags the ground under it; two fingers pinch to zoom about their midpoint and pan with
// it; further fingers are tracked but unused. Presses begun over a UI graphic that catches
// touches do nothing for their whole life. Input is ignored while locked and while a focus move
// runs; a press held through either goes on from where the finger is when it ends.
//
// Content type "TouchCameraController": {"boundsMin": [x, z], "boundsMax": [x, z],
// "zoomedOutBoundsMin": [x, z], "zoomedOutBoundsMax": [x, z], "minHeight", "maxHeight",
// "wheelZoomFactor", "fieldOfView", "locked"}.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/GroundProjection.h"
#include "engine/input/IUiHitTest.h"
#include "engine/input/Pointer.h"
#include "engine/tween/Tween.h"

namespace engine {

class TouchCameraController : public Component {
public:
    using RaySource = std::function<ScreenRay(const glm::vec2& screen)>;

    // Ground rectangle (world x, z) that the centre of the view stays inside.
    glm::vec2 boundsMin{-50.0f, -50.0f};
    glm::vec2 boundsMax{50.0f, 50.0f};
    // The rectangle at maxHeight when it differs from the one above, which then holds at
    // minHeight: a view from higher up sees further around its centre, so its centre need not go
    // as far to show an edge of the ground. Between the zoom limits the rectangle moves linearly
    // with the height. Unset: the same rectangle at every height.
    std::optional<glm::vec2> zoomedOutBoundsMin, zoomedOutBoundsMax;
    // Zoom limits: the camera's height above the ground, in world units.
    float minHeight = 10.0f;
    float maxHeight = 60.0f;
    // Each wheel step away from the user divides the height by this factor (zooms in).
    float wheelZoomFactor = 1.15f;
    // The built-in perspective model: vertical field of view in degrees, screen in pixels.
    float fieldOfView = 60.0f;
    glm::vec2 screenSize{720.0f, 1280.0f};

    // `ui` (optional, not owned) is asked when a press begins.
    void SetUi(const IUiHitTest* ui) { ui_ = ui; }
    // Replaces the built-in perspective model; {} restores it.
    void SetRaySource(RaySource source) { raySource_ = std::move(source); }

    // While locked, pointer and wheel input do nothing, so the game can drive the transform
    // (follow a target, its own tweens). Focus moves still run.
    void SetLocked(bool locked) { locked_ = locked; }
    bool locked() const { return locked_; }

    // Moves the camera, at its current height, so that `point` (clamped to the bounds) lands in
    // the centre of the view, over `seconds` of game time; `onArrived` runs once, in the
    // FramePhase::Tweens of the frame it arrives (the next one for 0 seconds). A new focus move
    // or CancelFocus stops the running one where it is without calling its callback, as does
    // disabling the controller.
    void FocusOn(const glm::vec3& point, float seconds, std::function<void()> onArrived = {});
    void CancelFocus();
    bool isFocusing() const { return focus_.IsActive(); }

    // The ground point seen at `screen` (pixels, origin top left); none above the horizon.
    std::optional<glm::vec3> ScreenToGround(const glm::vec2& screen) const;
    // The ground point in the centre of the view; none if the camera does not look down.
    std::optional<glm::vec3> FocusPoint() const;
    // The camera position that shows `point` (clamped to the bounds) in the centre of the view
    // at the current height.
    glm::vec3 PositionFor(const glm::vec3& point) const;
    // The camera's height above the ground.
    float height() const;
    // The rectangle (min, max) the centre of the view stays inside at `height`.
    std::pair<glm::vec2, glm::vec2> BoundsAt(float height) const;
    // Moves along the centre ray to `height` (clamped to the zoom limits), keeping the centre.
    void SetHeight(float height);
    // Brings the height within the zoom limits and the centre within the bounds.
    void ClampToLimits();

    static void RegisterContentType();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct Touch {
        std::int64_t id;
        glm::vec2 position;
    };

    void OnPointer(const PointerEvent& e);
    void OnMove(std::size_t index, const glm::vec2& to);
    bool AcceptsInput() const { return !locked_ && !isFocusing(); }
    ScreenRay RayAt(const glm::vec2& screen) const;
    // Shifts the camera so that the ground point seen at `from` is seen at `to`.
    void Drag(const glm::vec2& from, const glm::vec2& to);
    void ScaleHeight(float factor);

    const IUiHitTest* ui_ = nullptr;
    RaySource raySource_;
    bool locked_ = false;
    std::uint64_t listener_ = 0;
    std::vector<Touch> touches_;           // presses that may drive the camera, oldest first
    std::vector<std::int64_t> uiPresses_;  // presses begun over the UI
    TweenHandle focus_;
    std::function<void()> onArrived_;
};

}  // namespace engine
