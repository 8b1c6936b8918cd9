// The pointer events the event system delivers, and the interfaces of the components that take
// them. A component gets an event when its object, or the nearest ancestor with a handler of that
// kind, is under the pointer (bubbling, as a press on a button's label reaches the button).
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace engine {

class Graphic;
class SceneObject;

struct PointerEventData {
    std::int64_t pointerId = 0;
    glm::vec2 position{0.0f};       // screen pixels, origin top left
    glm::vec2 pressPosition{0.0f};  // where the press began
    glm::vec2 delta{0.0f};          // movement since the last event of this pointer
    bool dragging = false;
    // Cleared once the press turns into a drag: releasing then clicks nothing.
    bool eligibleForClick = false;
    Ref<SceneObject> pointerPress;  // the object that took the press
    Ref<SceneObject> pointerEnter;  // the object under the pointer
    Ref<Graphic> hitGraphic;        // the topmost graphic under it
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) {}
    virtual void OnDrag(PointerEventData& e) = 0;
    virtual void OnEndDrag(PointerEventData& e) {}
};

}  // namespace engine
