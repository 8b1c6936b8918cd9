// Rectangle layout of a UI object over its Transform: anchors in the parent's rectangle, a pivot,
// a size and a position relative to the anchors.
//
// UI world space is screen pixels with the origin at the bottom left and y up (a root canvas
// puts its centre at the centre of the screen). The anchored position is kept through changes
// of the parent's size: Layout moves the transform by the change of the anchor reference. Code
// or tweens that move the transform's local position move the anchored position with it.
#pragma once

#include <array>
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: the lower-left corner
    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    bool Contains(const glm::vec2& p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
};

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
    // Size minus the part the anchors span: the size itself when both anchors meet.
    glm::vec2 sizeDelta{100.0f, 100.0f};

    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(const glm::vec2& position);
    // Corners relative to the anchors (lower left and upper right).
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;
    void SetOffsetMin(const glm::vec2& offset);
    void SetOffsetMax(const glm::vec2& offset);
    // Stretches over the parent with the given insets (left, bottom) and (right, top).
    void Stretch(const glm::vec2& insetMin = {0, 0}, const glm::vec2& insetMax = {0, 0});

    // The rectangle in local space: the pivot is at the origin.
    UiRect rect() const;
    glm::vec2 size() const { return rect().size(); }
    // Makes the size along `axis` (0 x, 1 y) `size`, keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // Moves the transform to where the anchors put it in the parent's current rectangle.
    void Layout();
    // Layout of this object and every descendant, parents first.
    static void LayoutTree(SceneObject& root);
    // Layout of each ancestor with a rectangle, root first, then this one: enough for this
    // object's world placement to be current.
    void LayoutPath();

    // World corners: lower left, upper left, upper right, lower right.
    std::array<glm::vec3, 4> WorldCorners();
    // Screen pixels (origin top left) of the rectangle's centre.
    glm::vec2 ScreenCenter();
    // True when the screen point (origin top left) falls inside the rectangle.
    bool ContainsScreenPoint(const glm::vec2& screen);
    // A screen point (origin top left) in this rectangle's local space, and back.
    glm::vec2 ScreenToLocal(const glm::vec2& screen);
    glm::vec2 LocalToScreen(const glm::vec2& local);

    // Screen pixels (origin top left) <-> UI world space (origin bottom left).
    static glm::vec3 ScreenToWorld(const glm::vec2& screen);
    static glm::vec2 WorldToScreen(const glm::vec3& world);

    static void RegisterContentType();

private:
    glm::vec2 AnchorReference() const;
    glm::vec2 ParentSize(glm::vec2* parentPivot) const;

    glm::vec2 anchored_{0.0f};
    glm::vec2 written_{0.0f};    // the local position Layout last wrote
    glm::vec2 reference_{0.0f};  // the anchor reference it was written with
};

}  // namespace engine
