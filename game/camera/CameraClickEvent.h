// Turns a tap on the floor into a call on the tapped object: the ray from the camera through the
// tap point, cast against the tap layer, and ColliderCB of the Click on the nearest object hit.
// Taps that begin over a UI graphic that catches touches are the UI's and never reach the floor;
// a TouchCameraController on the same object is told the same, so drags on the UI do not pan.
//
// Content type "CameraClickEvent": {"layers": [layer names]} (default: the Click layer). It goes
// on the object with the Camera (the camera rig); without one the main camera is used.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/input/GroundProjection.h"
#include "engine/physics/Physics.h"

namespace engine {
class IUiHitTest;
class TapGesture;
class Transform;
}  // namespace engine

class CameraClickEvent : public engine::Component {
public:
    // While false, OnPickItem passes nothing on (a tutorial holds the floor).
    static inline bool ShowTutorial = true;

    // The last tap's ray and what it hit.
    engine::ScreenRay ray;
    std::optional<engine::RaycastHit> otherHit;
    // The layers the ray is cast against; 0 until Awake picks the Click layer.
    std::uint32_t m_Layer = 0;

    CameraClickEvent();
    ~CameraClickEvent() override;

    // A tap at `screen` (pixels, origin top left): casts the ray and calls the hit Click.
    void OnTap(const glm::vec2& screen);
    // The other pick entry: nothing while the pointer at `screen` is over the UI, else (while
    // ShowTutorial) the Click on the hit object.
    void OnPickItem(const engine::RaycastHit& hit, const glm::vec2& screen);

    // Moves this rig so that its child "mark" lands on `target` (CameraFocus::Focus).
    void CameraFocus(engine::Transform& target);

    // Where taps are tested against the UI; the event system unless a test gives another.
    void SetUi(const engine::IUiHitTest* ui);

    static void RegisterContentType();

protected:
    void Awake() override;
    // Taps are listened to while enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ScreenRay RayAt(const glm::vec2& screen) const;
    std::unique_ptr<engine::TapGesture> tap_;
};
