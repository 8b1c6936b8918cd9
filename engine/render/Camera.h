// A camera on a scene object: perspective or orthographic projection looking along the object's
// forward (+Z) with its up (+Y) up and right (+X) to the right of the picture; a layer mask of
// what it draws; a viewport as a fraction of the screen; and a depth that orders several
// cameras (lower draws first, later cameras draw over it).
//
// Screen points are pixels with the origin at the top left, y down, over the camera's viewport
// of the current Screen size.
//
// Content type "Camera": {"orthographic", "fieldOfView", "orthographicSize", "nearClipPlane",
// "farClipPlane", "depth", "cullingMask": [layer names], "clear": "color" | "depth" | "none",
// "backgroundColor": [r, g, b, a], "viewport": [x, y, w, h]}. The main camera is the enabled one
// tagged "MainCamera", else the enabled one of lowest depth.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/GroundProjection.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class Camera : public Component {
public:
    enum class Clear { Color, Depth, None };

    bool orthographic = false;
    float fieldOfView = 60.0f;       // vertical, degrees
    float orthographicSize = 10.0f;  // half the view height, world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    Clear clear = Clear::Color;
    glm::vec4 backgroundColor{0.55f, 0.72f, 0.86f, 1.0f};
    Rect viewport{0, 0, 1, 1};  // fractions of the screen, top-left origin

    // The viewport in pixels of the current Screen.
    Rect PixelRect() const;
    float aspect() const;
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    // x, y: the pixel where `world` appears; z: its distance in front of the camera (negative
    // behind it).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The ray from the camera through the pixel `screen`; its direction is unit length.
    ScreenRay ScreenPointToRay(const glm::vec2& screen) const;
    // The world point at the pixel `screen`, `distance` in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;

    bool Draws(int layer) const { return (cullingMask >> (layer & 31)) & 1u; }

    static Camera* main();
    // Every enabled camera in the loaded scenes, lowest depth first (ties in creation order).
    static std::vector<Camera*> AllByDepth();

    static void RegisterContentType();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
